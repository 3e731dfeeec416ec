#include <ui/drivenmode.h>

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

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
    Answer answer = buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    static const char* const names[] = {"ok", "yes", "no", "cancel"};
    reportLine(u"question "_s + text + u" -> "_s + QLatin1StringView(names[int(answer)]));
    return answer;
}

StdinCommands::StdinCommands(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler))
    , notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &StdinCommands::readCommands);
}

void StdinCommands::readCommands() {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
        // The driving test went away: nothing more will come.
        notifier_->setEnabled(false);
        return;
    }
    pending_.append(buffer, got);
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        const qsizetype blank = line.indexOf(u' ');
        handler_(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1));
    }
}
