#pragma once

#include <core/text/uitext.h>

// What the program editor asks before it throws text away.
namespace EditorTexts {

inline constexpr char kContext[] = "EditorTexts";

inline constexpr UiText kClearQuestion{kContext,
                                       QT_TR_NOOP("編集エリアをクリアします．よろしいですか？")};

} // namespace EditorTexts
