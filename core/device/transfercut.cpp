/*
 * Turns a cut transfer into the console note and the resume question, and decides where a new
 * transfer may go on. Numbered lines are looked up in the cut's own lines; when none is found, the
 * texts count lines by position instead.
 */
#include <core/device/transfercut.h>

#include <core/basic/linenumbers.h>
#include <core/text/textrules.h>

#include <QCoreApplication>

namespace {

// The program line number an editor line sends, if it begins with one.
std::optional<qint64> numberOf(const QString& editorLine) {
    const std::optional<NumberedText> numbered = splitLineNumber(trimText(editorLine));
    if (!numbered)
        return std::nullopt;
    return numbered->number;
}

// The last numbered line before index end, for naming how far a transfer got.
std::optional<qint64> lastNumberBefore(const QStringList& lines, int end) {
    for (int i = end - 1; i >= 0; --i) {
        if (const std::optional<qint64> number = numberOf(lines[i]))
            return number;
    }
    return std::nullopt;
}

std::optional<qint64> firstNumberFrom(const QStringList& lines, int start) {
    for (int i = start; i < lines.size(); ++i) {
        if (const std::optional<qint64> number = numberOf(lines[i]))
            return number;
    }
    return std::nullopt;
}

QString countText(const TransferCut& cut) {
    return QCoreApplication::translate("TransferTexts", "(%1 / %2 行)")
        .arg(cut.acknowledged)
        .arg(cut.lines.size());
}

} // namespace

QString transferCutNote(const TransferCut& cut) {
    // Zero or fewer taken means nothing went, and the count still shows how many lines were due.
    if (cut.acknowledged <= 0)
        return QCoreApplication::translate("TransferTexts",
                                           "送信を中断しました: 本体が受け取った行はありません %1")
            .arg(countText(cut));
    if (const std::optional<qint64> number = lastNumberBefore(cut.lines, cut.acknowledged))
        return QCoreApplication::translate("TransferTexts", "送信を中断しました: %1 行まで %2")
            .arg(*number)
            .arg(countText(cut));
    // No line the module took carries a number, so acknowledged, the count taken, names the last
    // one by its 1-based position.
    return QCoreApplication::translate("TransferTexts", "送信を中断しました: %1 行目まで %2")
        .arg(cut.acknowledged)
        .arg(countText(cut));
}

std::optional<int> resumeIndex(const TransferCut& cut, const QStringList& editorLines,
                               TransferChoices choices) {
    const int from = cut.acknowledged;
    // from >= editorLines.size() means no editor line is left to send, and from > cut.lines.size()
    // keeps the loop below inside cut.lines. Test mode never resumes.
    if (from <= 0 || from >= editorLines.size() || from > cut.lines.size() ||
        !(choices == cut.choices) || choices.testMode)
        return std::nullopt;
    // Every line before the resume point must equal the cut's line exactly, or the module's copy
    // no longer matches the editor.
    for (int i = 0; i < from; ++i) {
        if (editorLines[i] != cut.lines[i])
            return std::nullopt;
    }
    return from;
}

QString resumeQuestionText(const TransferCut& cut) {
    const std::optional<qint64> last = lastNumberBefore(cut.lines, cut.acknowledged);
    const QString stopped =
        last ? QCoreApplication::translate("TransferTexts",
                                           "前回の送信は %1 行までで中断しました %2．")
                   .arg(*last)
                   .arg(countText(cut))
             : QCoreApplication::translate("TransferTexts",
                                           "前回の送信は %1 行目までで中断しました %2．")
                   .arg(cut.acknowledged)
                   .arg(countText(cut));
    // Index acknowledged is the first line not taken. Without a number it is named acknowledged +
    // 1, its 1-based position.
    const std::optional<qint64> next = firstNumberFrom(cut.lines, cut.acknowledged);
    const QString goOn =
        next ? QCoreApplication::translate("TransferTexts", "%1 行から続けて送信").arg(*next)
             : QCoreApplication::translate("TransferTexts", "%1 行目から続けて送信")
                   .arg(cut.acknowledged + 1);
    return QCoreApplication::translate(
               "TransferTexts",
               "%1\r\r[はい  (Y)] ＝ %2\r[いいえ(N)] ＝ 最初から送信\r[キャンセル] ＝ 中止")
        .arg(stopped, goOn);
}
