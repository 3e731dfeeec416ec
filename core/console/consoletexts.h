#pragma once

#include <core/text/uitext.h>

// What the console says about the lines it keeps: how many it shows, and the session file that
// keeps the rest.
namespace ConsoleTexts {

inline constexpr char kContext[] = "ConsoleTexts";

inline constexpr UiText kHeldLinesItem{kContext, QT_TR_NOOP("表示する行数...")};
inline constexpr UiText kHeldLinesCaption{kContext, QT_TR_NOOP("表示する行数")};
// %1 and %2: the fewest and the most lines.
inline constexpr UiText kHeldLinesPrompt{
    kContext, QT_TR_NOOP("コンソールに表示する行数 "
                         "(%1〜%2)．\n古い行はファイルに残り，保存と検索の対象になります．")};
// %1: why the file took no more.
inline constexpr UiText kSpillStopped{
    kContext,
    QT_TR_NOOP(
        "表示しきれない行をファイルに残せなくなりました．これより古い行は保存されません: %1")};
inline constexpr UiText kSpillFolderMissing{kContext, QT_TR_NOOP("フォルダを作れません")};
// %1: the time the line came, %2: the line.
inline constexpr UiText kFoundBefore{kContext,
                                     QT_TR_NOOP("表示されている行より前で見つかりました (%1): %2")};

} // namespace ConsoleTexts
