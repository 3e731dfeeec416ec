// Whole-window figure: a 300-line program sent with "送信" to dalvo1-sim on a pseudo-terminal,
// the module pacing its bytes at a baud rate, against the wire time of the program's bytes at
// that rate (10 bit times a byte), with the longest stall of the event loop during the upload.
// Asserts nothing.
//   build/bench/upload_time [MODE@BAUD ...]
// MODE is a send-timer interval in ms, or "device" for device-paced sending (at 50 ms ticks);
// a run ending in "/sim" goes to the simulated module inside the program instead, opened at that
// baud rate. The default runs device@115200 50@115200 device@9600 50@9600 device@115200/sim.
// VESSIK_UPLOAD_LINES sets another length; VESSIK_STALL_DETAIL=1 says when the longest stall was.
#include "windowonport.h"

#include <vessik/mainform.h>

#include <ui/codeeditor.h>
#include <ui/messageboxes.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every question with Yes and keeps messages, so nothing waits on a person.
class QuietBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& text) override { messages << text; }
    Answer ask(QWidget*, const QString&, Buttons) override { return Answer::Yes; }
    QStringList messages;
};

QStringList program(int lines) {
    QStringList text;
    for (int n = 1; n <= lines; ++n)
        text << u"%1 IF A>%1 THEN PRINT \"値\";A ' 行 %1"_s.arg(n * 10);
    return text;
}

} // namespace

// Counts paint events per widget, to see what a transfer redraws (VESSIK_PAINT_COUNT=1).
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QString name = watched->objectName();
            if (name.isEmpty())
                name = QString::fromLatin1(watched->metaObject()->className());
            ++counts[name];
        }
        return false;
    }
    QMap<QString, int> counts;
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList runs;
    for (int i = 1; i < argc; ++i)
        runs << QString::fromLocal8Bit(argv[i]);
    if (runs.isEmpty())
        runs = {u"device@115200"_s, u"50@115200"_s, u"device@9600"_s, u"50@9600"_s,
                u"device@115200/sim"_s};

    PaintCounter paints;
    if (qEnvironmentVariableIsSet("VESSIK_PAINT_COUNT"))
        app.installEventFilter(&paints);
    QuietBoxes boxes;
    setMessageBoxes(&boxes);
    const QStringList lines = program(qEnvironmentVariableIntValue("VESSIK_UPLOAD_LINES") > 0
                                          ? qEnvironmentVariableIntValue("VESSIK_UPLOAD_LINES")
                                          : 300);
    const qsizetype bytes = lines.join(u"\r\n"_s).toUtf8().size() + 2;

    for (const QString& given : runs) {
        const bool inProgram = given.endsWith(u"/sim"_s);
        const QString run = given.section(u'/', 0, 0);
        const bool paced = run.section(u'@', 0, 0) == u"device"_s;
        const int interval = paced ? 50 : run.section(u'@', 0, 0).toInt();
        const int baud = run.contains(u'@') ? run.section(u'@', 1).toInt() : 115200;
        const double wireSeconds = double(bytes) * 10.0 / double(baud);
        QProcess sim;
        QString path = u"SIM"_s;
        if (!inProgram) {
            sim.start(QStringLiteral(VESSIK_BIN_DIR "/dalvo1-sim"),
                      {u"--baud"_s, QString::number(baud)});
            if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000))
                return 1;
            path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        }

        QTemporaryDir folder;
        // The port opens at the run's baud rate, which the simulated module inside follows.
        QFile settings(folder.filePath(u"Vessik.ini"_s));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Comport]\r\nbaud=" + QByteArray::number(baud) + "\r\n");
        settings.close();
        const std::unique_ptr<TVessik_MainForm> window = windowOnPort(folder, path);
        TVessik_MainForm& form = *window;
        form.findChild<QAction*>(u"N%1msec1"_s.arg(interval))->trigger();
        if (paced)
            form.findChild<QAction*>(u"DevicePaced"_s)->trigger();
        form.findChild<CodeEditor*>(u"SynEdit1"_s)->setText(lines.join(u"\r\n"_s));
        auto* send = form.findChild<QPushButton*>(u"SpeedButton4"_s);

        QElapsedTimer gap;
        QElapsedTimer clock;
        qint64 longestStall = 0;
        QTimer beat;
        beat.setInterval(1);
        qint64 stallAt = 0;
        bool stallInDialogue = false;
        beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 g = gap.restart();
            if (g > longestStall) {
                longestStall = g;
                stallAt = clock.elapsed();
                stallInDialogue = form.session().dialogueUnderWay();
            }
        });
        clock.start();
        gap.start();
        beat.start();
        send->click();
        while (form.session().dialogueUnderWay() || send->text() != u"送信"_s) {
            app.processEvents(QEventLoop::WaitForMoreEvents);
            if (clock.elapsed() > 600000)
                return 2;
        }
        if (qEnvironmentVariableIsSet("VESSIK_STALL_DETAIL"))
            std::printf("longest stall ended at %lld ms %s\n", static_cast<long long>(stallAt),
                        stallInDialogue ? "with a dialogue under way" : "between dialogues");
        const double seconds = double(clock.elapsed()) / 1000.0;
        std::printf("%lld lines (%lld bytes) %s at %d baud%s: %.2f s, wire time %.3f s, ratio "
                    "%.2f, longest stall %lld ms%s\n",
                    static_cast<long long>(lines.size()), static_cast<long long>(bytes),
                    qPrintable(paced ? u"device-paced"_s : u"at %1 ms ticks"_s.arg(interval)), baud,
                    inProgram ? " to the module inside the program" : "", seconds, wireSeconds,
                    seconds / wireSeconds, static_cast<long long>(longestStall),
                    boxes.messages.isEmpty() ? "" : " (a message was shown)");
        for (auto it = paints.counts.cbegin(); it != paints.counts.cend(); ++it)
            std::printf("  %s painted %d times\n", qPrintable(it.key()), it.value());
        paints.counts.clear();
        boxes.messages.clear();
        sim.kill();
        sim.waitForFinished(5000);
    }
    return 0;
}
