#pragma once

#include <core/text/uitext.h>

#include <QString>

// What a box says when a file cannot be opened, read or written: what went wrong, the file, and
// the system's reason, one to a line.

namespace FileProblemTexts {

inline constexpr char kContext[] = "FileProblemTexts";

inline constexpr UiText kNotOpened{kContext, QT_TR_NOOP("ファイルを開けませんでした．")};
inline constexpr UiText kNotRead{kContext, QT_TR_NOOP("ファイルを読み込めませんでした．")};
inline constexpr UiText kNotSaved{kContext, QT_TR_NOOP("ファイルを保存できませんでした．")};
inline constexpr UiText kNotWritten{kContext, QT_TR_NOOP("ファイルに書き込めませんでした．")};
inline constexpr UiText kLogNotOpened{kContext, QT_TR_NOOP("ログファイルを開けませんでした．")};
inline constexpr UiText kLogNotWritten{
    kContext, QT_TR_NOOP("ログファイルに書き込めませんでした．記録を停止しました．")};
inline constexpr UiText kSettingsNotRead{kContext,
                                         QT_TR_NOOP("設定ファイルを読み込めませんでした．")};
inline constexpr UiText kSettingsNotSaved{kContext,
                                          QT_TR_NOOP("設定ファイルを保存できませんでした．")};
inline constexpr UiText kCommandListNotRead{
    kContext, QT_TR_NOOP("コマンドリストファイルを読み込めませんでした．")};
// A recent-list entry whose file has gone.
inline constexpr UiText kMissing{kContext, QT_TR_NOOP("ファイルが存在しません.")};
inline constexpr UiText kNotCommandList{
    kContext, QT_TR_NOOP("4 MiB を超えていて、コマンドリストではありません．")};
inline constexpr UiText kBuiltInCommandsUsed{kContext,
                                             QT_TR_NOOP("組み込みのコマンドを使います．")};

} // namespace FileProblemTexts

// The box text: what, path and reason on lines of their own ("ファイルを開けませんでした．\r
// C:\prog.bas\rNo such file"). Whatever else the box says follows on a line of its own.
QString fileProblemMessage(const QString& what, const QString& path, const QString& reason);
