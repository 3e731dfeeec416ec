#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// A line for the console, cut from the module's byte stream.
struct ReceivedLine {
    QString text;
    // The line reports an error that stops any request or transfer.
    bool stopsWork = false;
};

// Cuts the bytes the module sends into console lines. CR and LF each end a line and are never
// stored; empty lines give nothing. A line shows as the characters it was written as
// (moduleLineText: a comment in UTF-8, the rest in UTF-8, the code page or byte for byte). A line
// without a comment that is an error report (isErrorLine) gets the time appended; one that stops
// work says so.
//
// The pending line keeps at most kRawCapacity bytes: a longer line without a line end is cut into
// console lines of that many bytes, so memory stays bounded and no byte is lost.
class ReceiveAssembler {
public:
    static constexpr qsizetype kRawCapacity = 4096;
    using Clock = std::function<QDateTime()>;

    // The clock stamps error reports; the default is the local time now.
    explicit ReceiveAssembler(Clock clock = {});

    // Consumes bytes up to and including the first one that finishes a line that shows, or all of
    // them; empty lines show nothing and are passed over. Returns how many were consumed (at least
    // one when size is above 0); *finished holds the line when one was finished. The caller stops
    // there when the line stops work, before the rest of the block is handled.
    qsizetype feed(const char* data, qsizetype size, std::optional<ReceivedLine>* finished);

    // At the end of a block: a pending ">" prompt, or ">>" while no program lines are being sent,
    // is taken as a console line of its own. Anything else stays pending.
    std::optional<QString> takePrompt(bool sendFlag);

    // Drops the pending line (every send does, and "クリア").
    void clear();

    // The pending line as shown, one character per byte (rxLine).
    QString rxLine() const;
    qsizetype rxByteCount() const { return count_; }
    QByteArray rxBytes() const;

private:
    ReceivedLine finishLine();

    Clock clock_;
    std::array<char, kRawCapacity> bytes_{};
    qsizetype count_ = 0;
};

// A console line that is the module's prompt as takePrompt shows it: ">" or ">>" alone.
bool isShownPrompt(const QString& line);

// The stamp appended to an error report: " (yyyy/MM/dd hh:mm:ss.zzz)".
QString errorStamp(const QDateTime& when);

// The message of an error stop: the line, and while program lines were being sent, a CR and
// "送信を中止しました．".
QString errorStopMessage(const QString& line, bool sendFlag);
