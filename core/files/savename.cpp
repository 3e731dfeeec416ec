#include <core/files/savename.h>

#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A file name's extension, dot included: from its last dot on, looked for only after the last
// folder separator so that a dotted folder does not lend one to the name.
QString extensionOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.sliced(dot) : QString();
}

} // namespace

QString withExtension(const QString& chosen, const QString& extension) {
    return extensionOf(chosen).isEmpty() ? chosen + extension : chosen;
}

QString savedFileName(const QString& chosen, ProgramFilter filter) {
    return withExtension(chosen, filter == ProgramFilter::Bas ? u".bas"_s : u".txt"_s);
}

std::optional<SaveProposal> saveProposal(const QString& title) {
    const QString extension = upperAscii(extensionOf(title));
    ProgramFilter filter;
    if (extension == u".BAS"_s)
        filter = ProgramFilter::Bas;
    else if (extension == u".TXT"_s)
        filter = ProgramFilter::Txt;
    else
        return std::nullopt;
    const qsizetype slash = title.lastIndexOf(u'/');
    // The root keeps its separator: it is the folder's whole name.
    const QString folder = slash < 0 ? QString() : title.first(slash == 0 ? 1 : slash);
    return SaveProposal{folder, title.sliced(slash + 1), filter};
}
