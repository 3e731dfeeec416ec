#pragma once

#include <QString>

// The words of the plot window and of the console items that go with it.
namespace PlotTexts {

inline const QString kWindowCaption = QStringLiteral("グラフ");
inline const QString kShowItem = QStringLiteral("グラフ表示...");
inline const QString kArrivalTimesItem = QStringLiteral("時刻を表示");
inline const QString kPause = QStringLiteral("一時停止");
inline const QString kResume = QStringLiteral("再開");
inline const QString kClear = QStringLiteral("クリア");
inline const QString kSavePicture = QStringLiteral("PNG 保存...");
inline const QString kSaveTable = QStringLiteral("CSV 保存...");
inline const QString kAxisLabel = QStringLiteral("横軸:");
inline const QString kAxisSeconds = QStringLiteral("時間 (秒)");
inline const QString kAxisSamples = QStringLiteral("サンプル番号");
// The plot's state below the buttons: lines counted and points kept.
inline const QString kLineCount = QStringLiteral("%1 行");
inline const QString kPausedLineCount = QStringLiteral("%1 行 (一時停止中)");
inline const QString kNoReadings = QStringLiteral("数値を含む行を待っています");
inline const QString kFollowHint =
    QStringLiteral("ホイール: 拡大縮小　ドラッグ: 移動　ダブルクリック: 最新を追う");

} // namespace PlotTexts
