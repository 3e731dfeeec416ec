#include <core/basic/usedvariables.h>

#include <core/text/textrules.h>

#include <QCoreApplication>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The names in the order the list shows them: the signs before the letters, as the system's
// sorting puts them, whatever locale the program runs under.
constexpr std::array<char16_t, 28> kNameOrder = {
    u'.', u'^', u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L',
    u'M', u'N', u'O', u'P', u'Q', u'R', u'S', u'T', u'U', u'V', u'W', u'X', u'Y', u'Z',
};

// The place of c in kNameOrder, or -1 when c is not a name.
int nameIndex(QChar c) {
    const char16_t u = c.unicode();
    if (u == u'.')
        return 0;
    if (u == u'^')
        return 1;
    if (u >= u'A' && u <= u'Z')
        return 2 + (u - u'A');
    return -1;
}

// The name that the text before an "=" ends in, as an index into kNameOrder, or -1.
int assignedName(const QString& beforeEquals) {
    const QString left = trimText(beforeEquals);
    if (left.isEmpty())
        return -1;
    const int index = nameIndex(left.back());
    if (index < 0)
        return -1;
    if (left.size() == 1)
        return index;
    const QChar before = left[left.size() - 2];
    return before == u' ' || before == u'\t' ? index : -1;
}

} // namespace

QStringList usedVariableLines(const QStringList& lines) {
    std::array<bool, kNameOrder.size()> used{};
    bool any = false;
    for (const QString& line : lines) {
        QString text = upperAscii(trimText(line));
        const qsizetype comment = text.indexOf(u'\'');
        if (comment >= 0)
            text.truncate(comment);
        qsizetype from = 0;
        for (qsizetype equals; (equals = text.indexOf(u'=', from)) >= 0; from = equals + 1) {
            const int index = assignedName(text.sliced(from, equals - from));
            if (index >= 0) {
                used[index] = true;
                any = true;
            }
        }
    }
    if (!any)
        return {};
    QStringList names;
    for (std::size_t i = 0; i < kNameOrder.size(); ++i) {
        if (used[i])
            names.append(QString(QChar(kNameOrder[i])));
    }
    return {QCoreApplication::translate("UsedVariables", "使用変数 = %1").arg(names.join(u", "_s))};
}
