/*
 * Reads and writes program files and other saved files, stopping at the first step that fails and
 * showing the user a message built from what failed, the path and the file object's reason.
 * Reading opens the file, reads all its bytes and hands them to readProgramFileBytes, and a
 * reading marked notText is rejected with its own message. Both writers go through QSaveFile, so
 * the file on disk changes only when commit() succeeds.
 */
#include <ui/programfileio.h>

#include <core/files/fileproblem.h>
#include <core/files/programfiletexts.h>

#include <ui/messageboxes.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every failure except the not-text one goes through here, so those messages share one form.
void report(const QString& what, const QString& path, const QString& reason) {
    messageBoxes().showMessage(fileProblemMessage(what, path, reason));
}

} // namespace

std::optional<ProgramFileReading> readProgramFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(FileProblemTexts::kNotOpened, path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll can stop on an error and still return some bytes; checking the error keeps a partial
    // read from passing as the whole file.
    if (file.error() != QFileDevice::NoError) {
        report(FileProblemTexts::kNotRead, path, file.errorString());
        return std::nullopt;
    }
    ProgramFileReading reading = readProgramFileBytes(bytes);
    if (reading.notText) {
        messageBoxes().showMessage(notProgramTextMessage(path, reading));
        return std::nullopt;
    }
    return reading;
}

bool mayOverwrite(QWidget* owner, const QString& path) {
    // A path with no file needs no question; any answer other than Yes refuses the save.
    return !QFileInfo::exists(path) ||
           messageBoxes().ask(
               owner,
               QCoreApplication::translate("ProgramFileIo",
                                           "すでに同名のファイルが存在します．\r上書きしますか？"),
               MessageBoxes::Buttons::YesNo) == MessageBoxes::Answer::Yes;
}

bool writeProgramFile(const QString& path, const QStringList& lines,
                      const ProgramFileFormat& format) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(encodeProgramFile(lines, format));
        // QSaveFile remembers a failed write and then refuses to commit, so only a complete write
        // replaces the file.
        if (file.commit())
            return true;
    }
    report(FileProblemTexts::kNotSaved, path, file.errorString());
    return false;
}

bool writeFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    // A callback that returns false skips commit, and QSaveFile then discards its temporary file,
    // leaving the old file as it was.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit())
        return true;
    report(FileProblemTexts::kNotWritten, path, file.errorString());
    return false;
}
