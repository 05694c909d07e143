// The colours of the word search: a paper board with dark ink under the kit's chrome.
#pragma once

#include "kit/Theme.h"

namespace wordsearch::palette {

using engine::Color;

inline constexpr tovani::kit::Theme kTheme{.accent = Color::Hex(0x3DDC97),
                                           .accentText = Color::Hex(0x06281A)};

inline constexpr Color kBoard = Color::Hex(0xFBF6EA);
inline constexpr Color kInk = Color::Hex(0x1E2437);
inline constexpr Color kOverlay = Color::Hex(0x222C4D);
inline constexpr Color kWordText = Color::Hex(0xF4F6FF);
inline constexpr Color kCursor = Color::Hex(0x4C8DFF);
inline constexpr Color kCheck = Color::Hex(0x3DDC97);
inline constexpr Color kCategoryFace = Color::Hex(0x2D3A63);
inline constexpr Color kCategoryName = Color::Hex(0xF4F6FF);

// The category names, one colour each in turn.
inline constexpr Color kCategoryColors[] = {
    Color::Hex(0xFFB547), Color::Hex(0x6FD3FF), Color::Hex(0xFF8A8A), Color::Hex(0x7CF0B0),
    Color::Hex(0xC8A6FF), Color::Hex(0xFFE27A), Color::Hex(0x9EC9FF), Color::Hex(0xFFA3D1),
    Color::Hex(0x5FE0D0), Color::Hex(0xB8E986), Color::Hex(0xFFC29E), Color::Hex(0xA9B8FF),
};

}  // namespace wordsearch::palette
