#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The sample manual delivered beside the programs, which the viewer and the popup read.
inline const QString kSampleManualName =
    QStringLiteral("Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt");

// Puts a copy into a folder, as if delivered there; false when it could not be copied.
inline bool copySampleManual(const QString& folder) {
    return QFile::copy(QStringLiteral(VESSIK_BIN_DIR "/") + kSampleManualName,
                       QDir(folder).filePath(kSampleManualName));
}
