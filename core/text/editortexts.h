#pragma once

#include <core/text/uitext.h>

// What the program editor asks before it throws text away.
namespace EditorTexts {

inline constexpr char kContext[] = "EditorTexts";

inline constexpr UiText kClearQuestion{kContext,
                                       QT_TR_NOOP("編集エリアをクリアします．よろしいですか？")};
// Before text that differs from its file is replaced or the window closes; はい saves it first.
inline constexpr UiText kSaveChangesQuestion{kContext, QT_TR_NOOP("変更を保存しますか？")};

} // namespace EditorTexts
