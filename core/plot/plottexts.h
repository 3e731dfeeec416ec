#pragma once

#include <core/text/uitext.h>

#include <QString>

// The words of the plot window and of the console items that go with it.
namespace PlotTexts {

inline constexpr char kContext[] = "PlotTexts";

inline constexpr UiText kWindowCaption{kContext, QT_TR_NOOP("グラフ")};
inline constexpr UiText kShowItem{kContext, QT_TR_NOOP("グラフ表示...")};
inline constexpr UiText kArrivalTimesItem{kContext, QT_TR_NOOP("時刻を表示")};
inline constexpr UiText kPause{kContext, QT_TR_NOOP("一時停止")};
inline constexpr UiText kResume{kContext, QT_TR_NOOP("再開")};
inline constexpr UiText kClear{kContext, QT_TR_NOOP("クリア")};
inline constexpr UiText kSavePicture{kContext, QT_TR_NOOP("PNG 保存...")};
inline constexpr UiText kSaveTable{kContext, QT_TR_NOOP("CSV 保存...")};
inline constexpr UiText kNewOnRun{kContext, QT_TR_NOOP("RUN で新しく開始")};
inline constexpr UiText kNewOnRunHint{
    kContext, QT_TR_NOOP("RUN を送るたびに前の実行の数値を消し、新しいグラフを始めます")};
inline constexpr UiText kAxisLabel{kContext, QT_TR_NOOP("横軸:")};
inline constexpr UiText kAxisSeconds{kContext, QT_TR_NOOP("時間 (秒)")};
inline constexpr UiText kAxisSamples{kContext, QT_TR_NOOP("サンプル番号")};
// The plot's state below the buttons: lines counted and points kept.
inline constexpr UiText kLineCount{kContext, QT_TR_NOOP("%1 行")};
inline constexpr UiText kPausedLineCount{kContext, QT_TR_NOOP("%1 行 (一時停止中)")};
inline constexpr UiText kNoReadings{kContext, QT_TR_NOOP("数値を含む行を待っています")};
inline constexpr UiText kFollowHint{
    kContext, QT_TR_NOOP("ホイール: 拡大縮小　ドラッグ: 移動　ダブルクリック: 最新を追う")};

} // namespace PlotTexts
