#pragma once

#include <QString>

// What a box says when a file cannot be opened, read or written: what went wrong, the file, and
// the system's reason, one to a line.

namespace FileProblemTexts {

inline const QString kNotOpened = QStringLiteral("ファイルを開けませんでした．");
inline const QString kNotRead = QStringLiteral("ファイルを読み込めませんでした．");
inline const QString kNotSaved = QStringLiteral("ファイルを保存できませんでした．");
inline const QString kNotWritten = QStringLiteral("ファイルに書き込めませんでした．");
inline const QString kLogNotOpened = QStringLiteral("ログファイルを開けませんでした．");
inline const QString kLogNotWritten =
    QStringLiteral("ログファイルに書き込めませんでした．記録を停止しました．");
inline const QString kSettingsNotRead = QStringLiteral("設定ファイルを読み込めませんでした．");
inline const QString kSettingsNotSaved = QStringLiteral("設定ファイルを保存できませんでした．");
inline const QString kCommandListNotRead =
    QStringLiteral("コマンドリストファイルを読み込めませんでした．");

} // namespace FileProblemTexts

// The box text: what, path and reason on lines of their own ("ファイルを開けませんでした．\r
// C:\prog.bas\rNo such file"). Whatever else the box says follows on a line of its own.
QString fileProblemMessage(const QString& what, const QString& path, const QString& reason);
