/*
 * Keeps TransferCut records in a single JSON object in the cache folder, keyed by port name. load,
 * save and forget each read the whole file; save and forget write it back whole through QSaveFile,
 * so the file is replaced only when the write succeeds. A missing file or one that does not parse
 * reads as having no records.
 */
#include <cli/cutrecords.h>

#include <session/portlinks.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

QString recordsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           u"/cut-transfers.json"_s;
}

QJsonObject readAll() {
    QFile file(recordsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Content that does not parse gives a null document whose object() is empty, so a damaged file
    // counts as no records.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A failed write only loses the chance to go on later, so it is not reported.
void writeAll(const QJsonObject& records) {
    // The cache folder may not exist before the first save.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QSaveFile file(recordsPath());
    if (file.open(QIODevice::WriteOnly) &&
        file.write(QJsonDocument(records).toJson(QJsonDocument::Compact)) >= 0)
        file.commit();
}

} // namespace

namespace CutRecords {

std::optional<TransferCut> load(const QString& port) {
    const QJsonObject record = readAll().value(port).toObject();
    // A port with no entry, or an entry that is not an object, means there is nothing to resume.
    if (record.isEmpty())
        return std::nullopt;
    TransferCut cut;
    for (const QJsonValue& line : record.value(u"lines"_s).toArray())
        cut.lines << line.toString();
    // Missing fields read as 0 or false.
    cut.acknowledged = record.value(u"acknowledged"_s).toInt();
    cut.choices.leaveCommentsOut = record.value(u"leaveCommentsOut"_s).toBool();
    cut.choices.allInUtf8 = record.value(u"allInUtf8"_s).toBool();
    return cut;
}

void save(const QString& port, const TransferCut& cut) {
    // The in-process simulated module is switched on afresh for each run.
    if (port == simulatedModuleEntry().portName)
        return;
    QJsonObject records = readAll();
    QJsonObject record;
    record.insert(u"lines"_s, QJsonArray::fromStringList(cut.lines));
    record.insert(u"acknowledged"_s, cut.acknowledged);
    record.insert(u"leaveCommentsOut"_s, cut.choices.leaveCommentsOut);
    record.insert(u"allInUtf8"_s, cut.choices.allInUtf8);
    // Replaces any earlier record for the same port, so each port keeps only its latest cut.
    records.insert(port, record);
    writeAll(records);
}

void forget(const QString& port) {
    QJsonObject records = readAll();
    // Nothing is rewritten when there is nothing to remove.
    if (!records.contains(port))
        return;
    records.remove(port);
    writeAll(records);
}

} // namespace CutRecords
