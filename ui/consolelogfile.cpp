/*
 * Appends console lines to a file, each stamped with the current time by consoleLogLine and
 * flushed at once; any failed write closes the file, so isLogging turns false.
 */
#include <ui/consolelogfile.h>

#include <core/console/consolelog.h>

#include <QDateTime>

bool ConsoleLogFile::start(const QString& path) {
    // A second start closes the file being written before it opens the new path.
    stop();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        errorText_ = file_.errorString();
        return false;
    }
    errorText_.clear();
    return true;
}

void ConsoleLogFile::stop() {
    if (file_.isOpen())
        file_.close();
}

bool ConsoleLogFile::write(const QString& line) {
    if (!file_.isOpen())
        return false;
    const QByteArray bytes = consoleLogLine(QDateTime::currentDateTime(), line);
    // Checks for a short write as well as a failed flush; either closes the file, so later writes
    // return false until start is called again.
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        errorText_ = file_.errorString();
        file_.close();
        return false;
    }
    return true;
}
