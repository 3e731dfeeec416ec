#pragma once

#include <core/text/uitext.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

enum class TransferQuestion;
struct TransferAsk;
struct TransferOutcome;

// The words of the dialogues with the module ("SN>", "Load LIST", "送信") and the rules by which
// they read the console and prepare a program line.

namespace TransferTexts {

inline constexpr char kContext[] = "TransferTexts";

inline constexpr UiText kSendCaption{kContext, QT_TR_NOOP("送信")};
inline constexpr UiText kAbortCaption{kContext, QT_TR_NOOP("送信を中止")};
// Below an error line that stopped program lines going out.
inline constexpr UiText kSendStopped{kContext, QT_TR_NOOP("送信を中止しました．")};
inline constexpr UiText kNotOpen{kContext, QT_TR_NOOP("OPEN されていません．")};
inline constexpr UiText kNoAnswer{
    kContext,
    QT_TR_NOOP(
        "Dalvo1 から反応がありません．\rRUN 中であれば、[BREAK] で中断後、再度実行して下さい．")};
// The same on the command line, which has no BREAK button: in term, Ctrl+C goes to the module
// and breaks the program.
inline constexpr UiText kNoAnswerOnCommandLine{
    kContext, QT_TR_NOOP("Dalvo1 から反応がありません．\rRUN 中であれば、term で Ctrl+C を押して"
                         "中断後、再度実行して下さい．")};
inline constexpr UiText kNoLineNumbers{
    kContext, QT_TR_NOOP("行番号が見つかりません．\r\r[はい  (Y)] ＝ 追加して送信\r[いいえ(N)] ＝ "
                         "そのまま送信\r[キャンセル] ＝ 中止")};
inline constexpr UiText kLoadListing{kContext, QT_TR_NOOP("LIST を編集エリアにロードしますか？")};
inline constexpr UiText kNoListingForVerification{
    kContext, QT_TR_NOOP("照合 NG: 本体から LIST が返りませんでした")};

// What goes to the module: never translated.
inline const QString kSerialNumberRequest = QStringLiteral("? SN");
inline const QString kListRequest = QStringLiteral("LIST");
inline const QString kEditRequest = QStringLiteral("EDIT 1");
inline const QString kNewRequest = QStringLiteral("NEW");

} // namespace TransferTexts

// The module echoes a request on a line of its own, possibly behind the prompt it was typed at:
// the line is exactly the request, or ">" and the request begin at its first, second or third
// character (">LIST", ">>LIST", " >? SN").
bool isEchoOf(const QString& line, const QString& request);

// A listing ends with a line such as "[124 bytes]": "[" first and "bytes" somewhere after it.
bool isListingMarker(const QString& line);

// The choices by which a transfer turns editor lines into what goes out: "コメントを送信しない",
// test mode and "文字列を UTF-8 で送る".
struct TransferChoices {
    bool leaveCommentsOut = false;
    bool testMode = false;
    // Every line goes in UTF-8, not only those with a comment, so a string reaches the module in
    // one encoding whichever line it is on.
    bool allInUtf8 = false;

    friend bool operator==(const TransferChoices&, const TransferChoices&) = default;
};

// What goes out for an editor line during a transfer: trimmed; with comments left out, the text
// before the first apostrophe (one inside a string constant counts as well), trimmed again; in
// test mode with tokens decoded. Empty when the line sends nothing.
QString transferLineToSend(const QString& editorLine, bool leaveCommentsOut, bool testMode);

// A line that still holds an apostrophe carries a comment, which the module keeps in UTF-8; with
// allInUtf8 every line goes so.
bool sendsInUtf8(const QString& text, bool allInUtf8 = false);

// The bytes a program line goes out as, without the line end: UTF-8 when it carries a comment
// (or every line goes in it), the module's code page otherwise.
QByteArray programLineBytes(const QString& text, bool allInUtf8 = false);

// The longest line the module takes, in bytes as it goes out (sentByteCount), without the line
// end. The module drops whatever a line holds beyond it.
inline constexpr qsizetype kModuleLineBytes = 255;

// How many bytes a text to send takes on the line, without the line end: UTF-8 when it carries a
// comment, the module's code page otherwise.
qsizetype sentByteCount(const QString& text, bool allInUtf8 = false);

// What the single-line items send for an editor line: trimmed, tokens decoded in test mode.
QString lineAsItIs(const QString& editorLine, bool testMode);

// The progress of a transfer, "12 / 40", for the line at index sendIdx (from 0).
QString transferProgress(int sendIdx, int lineCount);

// A question of the dialogues as its box shows it (a CR breaks the line); the checks' question
// lists the findings. Whether the box offers Cancel besides Yes and No.
QString transferQuestionText(const TransferAsk& ask);
bool transferQuestionOffersCancel(TransferQuestion question);

// The message box a dialogue's outcome shows, if it shows one: the port not open, no answer,
// the module's error report.
std::optional<QString> transferOutcomeMessage(const TransferOutcome& outcome);
