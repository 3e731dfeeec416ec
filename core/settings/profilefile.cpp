/*
 * Reads a profile file's bytes into a list of lines and writes the list back line for line. Each
 * line is classed as a section header, an entry or other text. parse decodes the bytes, splits
 * them at CR, LF or CR LF and classifies each piece with parseLine. value and writeString find a
 * section with findSection and scan its lines up to the next header. A write replaces a matching
 * entry in place, inserts at sectionEnd, or appends a new section, so every untouched line keeps
 * its text.
 */
#include <core/settings/profilefile.h>

#include <core/text/ansicodepage.h>
#include <core/text/textfile.h>

#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Only spaces and tabs are cut, unlike QString::trimmed, so other whitespace in a name or value
// stays.
QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin).toString();
}

std::optional<QString> decodeUtf16(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // A file cut short after half a unit still has all the units before it.
    QString text = decoder.decode(bytes.left(bytes.size() & ~qsizetype(1)));
    // A NUL in the decoded text shows the zero bytes were not UTF-16 of ordinary text, so the
    // bytes are not read as a profile.
    if (decoder.hasError() || text.contains(QChar(u'\0')))
        return std::nullopt;
    return text;
}

// The order decides the reading: a byte-order mark wins first, and bytes holding any zero byte are
// tried only as unmarked UTF-16. Then comes UTF-8, and only bytes that fail as UTF-8 go to the
// ANSI code page.
std::optional<QString> decodeProfileText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    if (bytes.contains('\0')) {
        const std::optional<TextEncoding> utf16 = unmarkedUtf16Encoding(bytes);
        if (!utf16)
            return std::nullopt;
        return decodeUtf16(bytes, *utf16 == TextEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                  : QStringConverter::Utf16BE);
    }
    // The mark is cut before both decoders, so the ANSI fallback never reads it as three code-page
    // bytes.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // The Shift_JIS bytes 82 A0, for instance, begin with a UTF-8 continuation byte, so the
    // decoder errs and the code page reads them.
    return fromAnsi(body);
}

} // namespace

ProfileFile::Line ProfileFile::parseLine(const QString& text) {
    Line line;
    line.text = text;
    const QString trimmed = trimBlanks(text);
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        // Text after ']' is ignored, so "[ Form ] x" names the section "Form". A line with '[' and
        // no ']' stays Other, even when it holds '='.
        if (close > 0) {
            line.kind = Line::Kind::Section;
            line.name = trimBlanks(QStringView(trimmed).mid(1, close - 1));
        }
        return line;
    }
    if (trimmed.startsWith(u';'))
        return line;
    const qsizetype eq = trimmed.indexOf(u'=');
    // eq must be above 0, so "=5" stays Other. "  Top = 10 " gives the name "Top" and the value
    // "10".
    if (eq > 0) {
        line.kind = Line::Kind::Entry;
        line.name = trimBlanks(QStringView(trimmed).left(eq));
        line.value = trimBlanks(QStringView(trimmed).mid(eq + 1));
    }
    return line;
}

std::optional<ProfileFile> ProfileFile::parse(const QByteArray& bytes) {
    const std::optional<QString> text = decodeProfileText(bytes);
    if (!text)
        return std::nullopt;
    ProfileFile profile;
    QStringView rest(*text);
    // CR LF counts as one break, and a lone CR or LF counts as one each. "a\r\n\r\nb" gives "a",
    // "" and "b", and a final break adds no empty line, as the loop ends on an empty rest.
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != u'\r' && rest[end] != u'\n')
            ++end;
        profile.lines_.push_back(parseLine(rest.left(end).toString()));
        if (end < rest.size() && rest[end] == u'\r' && end + 1 < rest.size() &&
            rest[end + 1] == u'\n')
            ++end;
        // qMin keeps the slice inside the text when the last line has no break.
        rest = rest.mid(qMin(end + 1, rest.size()));
    }
    return profile;
}

ProfileFile ProfileFile::fromBytes(const QByteArray& bytes) {
    // Undecodable bytes give an empty profile, so a following write starts a fresh file.
    return parse(bytes).value_or(ProfileFile());
}

// Lines are written from their stored text, so comments and spacing survive, but every break
// becomes CR LF: "a\nb" writes as "a\r\nb\r\n".
QByteArray ProfileFile::toBytes() const {
    QString text;
    for (const Line& line : lines_) {
        text += line.text;
        text += u"\r\n"_s;
    }
    // A NUL read from a damaged file is no part of any setting, and written back it would make
    // the file unreadable at the next start.
    text.remove(QChar(u'\0'));
    return text.toUtf8();
}

// The first header with the name wins, and a later section of the same name is never read or
// written.
qsizetype ProfileFile::findSection(const QString& section) const {
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const Line& line = lines_[size_t(i)];
        if (line.kind == Line::Kind::Section && sameName(line.name, section))
            return i;
    }
    return -1;
}

// The index just after the section's last key (blank lines and comments after it stay with the
// next section).
qsizetype ProfileFile::sectionEnd(qsizetype sectionIndex) const {
    // A section with no entries ends just after its header, so its first key goes right under it.
    qsizetype end = sectionIndex + 1;
    for (qsizetype i = sectionIndex + 1; i < qsizetype(lines_.size()); ++i) {
        const Line& line = lines_[size_t(i)];
        if (line.kind == Line::Kind::Section)
            break;
        if (line.kind == Line::Kind::Entry)
            end = i + 1;
    }
    return end;
}

std::optional<QString> ProfileFile::value(const QString& section, const QString& key) const {
    const qsizetype start = findSection(section);
    if (start < 0)
        return std::nullopt;
    for (qsizetype i = start + 1; i < qsizetype(lines_.size()); ++i) {
        const Line& line = lines_[size_t(i)];
        if (line.kind == Line::Kind::Section)
            break;
        // The scan stops at the next header, and the first matching key wins over later
        // duplicates.
        if (line.kind == Line::Kind::Entry && sameName(line.name, key))
            return line.value;
    }
    return std::nullopt;
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    return value(section, key).value_or(defaultValue);
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value) {
    // A line break inside a value would split it into lines of its own on the next reading.
    QString oneLine = value;
    // "a\r\nb" is stored as "a  b". The value is not trimmed here, but reading trims it, so " x "
    // reads back as "x".
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');

    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.name = key;
    entry.value = oneLine;
    // A written entry has no blanks around '=', whatever spacing its neighbours use.
    entry.text = key + u'=' + oneLine;

    const qsizetype start = findSection(section);
    // A section not yet in the file is appended at its end, with the key under it.
    if (start < 0) {
        Line header;
        header.kind = Line::Kind::Section;
        header.name = section;
        header.text = u'[' + section + u']';
        lines_.push_back(header);
        lines_.push_back(entry);
        return;
    }
    for (qsizetype i = start + 1; i < qsizetype(lines_.size()); ++i) {
        Line& line = lines_[size_t(i)];
        if (line.kind == Line::Kind::Section)
            break;
        if (line.kind == Line::Kind::Entry && sameName(line.name, key)) {
            entry.name = line.name; // the file keeps the spelling it already has
            entry.text = line.name + u'=' + oneLine;
            // The whole old line is replaced, so any spacing it had is lost.
            line = entry;
            return;
        }
    }
    // A new key goes after the section's last key, ahead of the blank lines and comments before
    // the next header.
    lines_.insert(lines_.begin() + sectionEnd(start), entry);
}
