/*
 * Connects the driven mode to standard input and output. reportLine writes each report as one
 * flushed line. ReportedMessageBoxes turns message and question boxes into such reports and
 * answers questions from its queue. StdinCommands collects input into whole lines and hands each
 * one to its handler as a command word and an argument.
 */
#include <ui/drivenmode.h>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

void reportLine(const QString& line) {
    QString text = line;
    text.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void ReportedMessageBoxes::showMessage(const QString& text) {
    reportLine(u"message "_s + text);
}

MessageBoxes::Answer ReportedMessageBoxes::ask(QWidget*, const QString& text, Buttons buttons) {
    // Queued answers are used in order; once the queue is empty, a question gets No, or Cancel
    // when Cancel is offered.
    Answer answer = buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // The answer's numeric value indexes this list, so the list's order has to match Answer's.
    static const char* const names[] = {"ok", "yes", "no", "cancel"};
    reportLine(u"question "_s + text + u" -> "_s + QLatin1StringView(names[int(answer)]));
    return answer;
}

StdinCommands::StdinCommands(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler)) {
    connect(&input_, &StandardInput::received, this, &StdinCommands::takeCommands);
}

void StdinCommands::takeCommands(const QByteArray& bytes) {
    // Input can arrive split mid-line; the unfinished tail waits in pending_. "open a b.txt" gives
    // "open" and "a b.txt"; a line with no blank becomes the command with an empty argument.
    // Trimming also drops the CR of CR LF.
    pending_.append(bytes);
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        const qsizetype blank = line.indexOf(u' ');
        handler_(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1));
    }
}
