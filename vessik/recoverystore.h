#pragma once

#include <core/files/programfile.h>

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// Where text that was about to be discarded unsaved is kept: a folder of time-stamped files in
// the user's data folder, the newest ones kept. Returns the file written, empty when writing
// failed (the folder cannot be made, the disk is full).
QString keepRecoveredText(const QStringList& lines, const ProgramFileFormat& programFormat);

// The folder recovered texts go to.
QString recoveryFolder();

// The copy of the editor's unsaved text kept while the program runs. It goes when the text is
// saved or the program ends; one left behind is a crash's, which the next start turns into a
// recovery file (takeUntoldRecoveries).
class UnsavedCopy {
public:
    UnsavedCopy();
    ~UnsavedCopy();
    UnsavedCopy(const UnsavedCopy&) = delete;
    UnsavedCopy& operator=(const UnsavedCopy&) = delete;

    void write(const QStringList& lines, const ProgramFileFormat& programFormat);
    void remove();

private:
    QString path_;
    // Held while the copy exists, so another program's start knows it is not a crash's.
    std::unique_ptr<QLockFile> lock_;
};

// Notes a recovery file written without the user being asked, for the next start to name.
void noteUntoldRecovery(const QString& path);

// The recovery files written without a question since they were last named: those noted, and the
// copies of programs that crashed, which become recovery files now. Each is named only once.
QStringList takeUntoldRecoveries();
