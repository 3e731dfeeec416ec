/*
 * Builds the user-facing strings about program files from the ProgramFileTexts templates and a
 * ProgramFileReading. Encoding and line-end names fill the %1 placeholders, and messages of
 * several lines are joined with CR, as the file-problem boxes are.
 */
#include <core/files/programfiletexts.h>

using namespace Qt::Literals::StringLiterals;

// Ansi falls out of the switch to the name after it, as would any value the cases do not list.
QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return u"UTF-8"_s;
    case TextEncoding::Utf16LE:
        return u"UTF-16 LE"_s;
    case TextEncoding::Utf16BE:
        return u"UTF-16 BE"_s;
    case TextEncoding::Ansi:
        break;
    }
    return u"Shift_JIS (CP932)"_s;
}

QString lineEndName(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::Lf:
        return u"LF"_s;
    case LineEndStyle::Cr:
        return u"CR"_s;
    case LineEndStyle::LineSeparator:
        return u"U+2028"_s;
    case LineEndStyle::CrLf:
        break;
    }
    return u"CR+LF"_s;
}

QString notProgramTextMessage(const QString& path, const ProgramFileReading& reading) {
    QString why;
    // A reading without notText is treated as Binary, so the message always names a reason.
    switch (reading.notText.value_or(NotProgramText::Binary)) {
    case NotProgramText::Binary:
        why = ProgramFileTexts::kBinary;
        break;
    case NotProgramText::ControlCharacters:
        why = ProgramFileTexts::kControlCharacters;
        break;
    case NotProgramText::Undecodable:
        // The name is that of the encoding the file was read in, the one whose bytes failed.
        why = ProgramFileTexts::kUndecodable.text().arg(
            encodingName(reading.program.format.encoding));
        break;
    }
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the path is not replaced
    // in turn.
    return ProgramFileTexts::kNotProgramText.text().arg(path, why);
}

QString loadChangesNote(const QString& path, const ProgramFileReading& reading) {
    if (reading.savesBackUnchanged())
        return {};
    // The path comes first, then one line per difference, then the closing sentence. A file that
    // is both replaced and mixed gives four lines.
    QStringList lines{path};
    const ProgramFileFormat& format = reading.program.format;
    if (reading.replaced)
        lines << ProgramFileTexts::kReplaced.text().arg(encodingName(format.encoding));
    if (reading.lineEndsMixed)
        lines << ProgramFileTexts::kLineEndsMixed.text().arg(lineEndName(format.lineEnd));
    lines << ProgramFileTexts::kSaveChangesTheFile;
    return lines.join(u'\r');
}

QString overwriteChangedQuestion(const QString& path) {
    return path + u'\r' + ProgramFileTexts::kOverwriteChanged;
}

QString recoveredWithoutQuestionMessage(const QStringList& paths) {
    // The heading sentence comes first, then each path on a line of its own.
    return (QStringList{ProgramFileTexts::kRecoveredWithoutQuestion} + paths).join(u'\r');
}
