// The yardstick for a device-paced upload: the bare write-and-wait loop a script would be, with
// nothing of the workbench in it. It wakes the module, sends "EDIT 1" and "NEW", then each line
// of the program file as a transfer sends it, each time waiting until the module has echoed it
// and shown its prompt. Timed from outside, like the program it is the yardstick for.
//   build/bench/bare_upload PORT BAUD PROGRAM
#include <core/device/transfertexts.h>
#include <core/files/programfile.h>

#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>

#include <cstdio>

namespace {

constexpr int kAnswerLimitMs = 5000;

// Writes the bytes and a CR LF, then reads until the answer has a line end and ends with the
// prompt.
bool sendAndWait(QSerialPort& port, const QByteArray& bytes) {
    if (port.write(bytes + "\r\n") != bytes.size() + 2)
        return false;
    QByteArray answer;
    while (!(answer.contains("\r\n") && answer.endsWith('>'))) {
        if (!port.waitForReadyRead(kAnswerLimitMs))
            return false;
        answer += port.readAll();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_upload PORT BAUD PROGRAM\n");
        return 3;
    }
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    const QStringList lines = decodeProgramFile(file.readAll()).lines;

    QSerialPort port(QString::fromLocal8Bit(argv[1]));
    port.setBaudRate(QByteArray(argv[2]).toInt());
    if (!port.open(QIODevice::ReadWrite))
        return 2;
    for (const QByteArray& request : {QByteArray(), QByteArray("EDIT 1"), QByteArray("NEW")}) {
        if (!sendAndWait(port, request))
            return 2;
    }
    for (const QString& line : lines) {
        const QString text = transferLineToSend(line, false, false);
        if (!text.isEmpty() && !sendAndWait(port, programLineBytes(text)))
            return 2;
    }
    return 0;
}
