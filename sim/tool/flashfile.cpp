/*
 * Keeps the module's flash in a file. read treats a missing file as an empty flash, and a file
 * that cannot be opened or does not parse as nullopt with a message. write goes through QSaveFile,
 * so the file on disk is replaced only when commit succeeds.
 */
#include <sim/tool/flashfile.h>

#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace FlashFile {

std::optional<FlashContents> read(const QString& path, QString& error) {
    QFile file(path);
    if (!file.exists()) {
        return FlashContents{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"cannot read %1: %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    std::optional<FlashContents> flash = FlashContents::fromBytes(file.readAll());
    if (!flash) {
        error = u"%1 holds no flash memory of a simulated module"_s.arg(path);
    }
    return flash;
}

bool write(const QString& path, const FlashContents& flash, QString& error) {
    QSaveFile file(path);
    // Each of the three steps reports its failure in the same message, from the QSaveFile's
    // errorString; an uncommitted QSaveFile throws its temporary away.
    if (!file.open(QIODevice::WriteOnly) || file.write(flash.toBytes()) < 0 || !file.commit()) {
        error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace FlashFile
