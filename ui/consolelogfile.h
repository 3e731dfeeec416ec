#pragma once

#include <QFile>
#include <QString>

// The console's log on disk: opened for appending, each line written and handed to the system at
// once, so a crash of the program loses no line that was shown.
class ConsoleLogFile {
public:
    // Starts logging to path (appending when it exists); false with errorText() when it cannot.
    bool start(const QString& path);
    void stop();
    bool isLogging() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }
    QString errorText() const { return errorText_; }

    // Writes one console line with the time now; false (and logging stopped) when the disk
    // refused it.
    bool write(const QString& line);

private:
    QFile file_;
    QString errorText_;
};
