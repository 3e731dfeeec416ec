/*
 * Checks a transferred program against the module's listing. Both sides become maps from line
 * number to stored text, and the two maps are walked together. Editor lines go through
 * transferLineToSend and asListed first, while listing lines are stored as they came.
 * readbackReport turns the result into translated console lines.
 */
#include <core/device/readback.h>

#include <core/basic/linenumbers.h>
#include <core/text/moduletext.h>

#include <algorithm>
#include <map>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// One stored program line: the normalised text and, for an editor line, the index of the editor
// line that last set this number.
struct StoredLine {
    QString text; // "120 PRINT A"
    std::optional<int> editorLine;
};

using StoredProgram = std::map<qint64, StoredLine>;

// A line as the module stores it: number, one blank, the text without blanks at its end. A
// number alone deletes the line.
void store(StoredProgram& program, const QString& line, std::optional<int> editorLine) {
    const std::optional<NumberedText> numbered = splitLineNumber(line);
    if (!numbered)
        return;
    QStringView text = numbered->text;
    // Drops every trailing character at or below U+0020, so trailing tabs and control characters
    // go the same way as blanks.
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    // A number with nothing after it removes any line stored earlier under that number on the same
    // side.
    if (text.isEmpty()) {
        program.erase(numbered->number);
        return;
    }
    // Assignment overwrites an earlier line of the same number, editor index included.
    // QString::number rewrites the number without leading zeros, so "010 X" is stored as "10 X".
    program[numbered->number] = {QString::number(numbered->number) + u' ' + text.toString(),
                                 editorLine};
}

// The line as the module will list it back: the bytes that went out, read the way the console
// reads every line, so both sides of the comparison pass through the same decoding.
QString asListed(const QString& sent, bool allInUtf8) {
    // Pure ASCII text comes back untouched; only text holding other characters is encoded and
    // decoded again.
    if (std::all_of(sent.begin(), sent.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return sent;
    return moduleLineText(programLineBytes(sent, allInUtf8));
}

} // namespace

QList<ReadbackDifference> readbackDifferences(const QStringList& editorLines,
                                              const QStringList& listing, TransferChoices choices,
                                              qsizetype limit) {
    StoredProgram sent;
    for (int index = 0; index < editorLines.size(); ++index) {
        const QString text =
            transferLineToSend(editorLines[index], choices.leaveCommentsOut, choices.testMode);
        if (!text.isEmpty())
            store(sent, asListed(text, choices.allInUtf8), index);
    }
    StoredProgram module;
    for (const QString& line : listing)
        store(module, line, std::nullopt);

    // Both in line number order: each number where they part is a difference.
    QList<ReadbackDifference> differences;
    // Both maps are in number order, so a single pass in step finds every difference. The side
    // with the lower current number is the one whose line the other lacks.
    auto s = sent.begin();
    auto m = module.begin();
    // The walk stops as soon as limit differences are found, so any later lines are never visited.
    while ((s != sent.end() || m != module.end()) && differences.size() < limit) {
        if (m == module.end() || (s != sent.end() && s->first < m->first)) {
            differences.append({ReadbackDifferenceKind::MissingOnModule, s->first,
                                s->second.editorLine, s->second.text, QString()});
            ++s;
        } else if (s == sent.end() || m->first < s->first) {
            differences.append({ReadbackDifferenceKind::ExtraOnModule, m->first, std::nullopt,
                                QString(), m->second.text});
            ++m;
        } else {
            if (s->second.text != m->second.text)
                differences.append({ReadbackDifferenceKind::Changed, s->first, s->second.editorLine,
                                    s->second.text, m->second.text});
            ++s;
            ++m;
        }
    }
    return differences;
}

std::optional<ReadbackDifference> firstReadbackDifference(const QStringList& editorLines,
                                                          const QStringList& listing,
                                                          TransferChoices choices) {
    // A limit of one lets the walk stop at the first difference.
    const QList<ReadbackDifference> differences =
        readbackDifferences(editorLines, listing, choices, 1);
    if (differences.isEmpty())
        return std::nullopt;
    return differences.first();
}

QStringList readbackReport(const std::optional<ReadbackDifference>& difference) {
    // A single difference is reported with a total of 1, and none with 0, so no extra count line
    // is added.
    return readbackReport(difference ? QList<ReadbackDifference>{*difference}
                                     : QList<ReadbackDifference>(),
                          difference ? 1 : 0);
}

QStringList readbackReport(const QList<ReadbackDifference>& differences, qsizetype total) {
    if (differences.isEmpty())
        return {QCoreApplication::translate("Readback", "照合 OK")};
    // A side with no line is shown as a translated placeholder instead of a blank.
    const auto shown = [](const QString& line) {
        return line.isEmpty() ? QCoreApplication::translate("Readback", "(なし)") : line;
    };
    QStringList report;
    for (const ReadbackDifference& difference : differences) {
        const QString number = QString::number(difference.lineNumber);
        QString headline;
        switch (difference.kind) {
        case ReadbackDifferenceKind::MissingOnModule:
            headline =
                QCoreApplication::translate("Readback", "行 %1 が本体にありません").arg(number);
            break;
        case ReadbackDifferenceKind::Changed:
            headline = QCoreApplication::translate("Readback", "行 %1 が違います").arg(number);
            break;
        case ReadbackDifferenceKind::ExtraOnModule:
            headline =
                QCoreApplication::translate("Readback", "行 %1 は送信していません").arg(number);
            break;
        }
        report << QCoreApplication::translate("Readback", "照合 NG: %1").arg(headline)
               << QCoreApplication::translate("Readback", "送信: %1").arg(shown(difference.sent))
               << QCoreApplication::translate("Readback", "本体: %1").arg(shown(difference.module));
    }
    // Differences beyond those shown are counted on one line: a total of 25 with 20 shown adds a
    // line counting 5.
    if (total > differences.size())
        report << QCoreApplication::translate("Readback", "照合 NG: ほか %1 行が違います")
                      .arg(total - differences.size());
    return report;
}
