// The colours of the word search: a paper board with dark ink under the kit's chrome.
#pragma once

#include "kit/Theme.h"

namespace wordsearch::palette {

using engine::Color;

inline constexpr tovani::kit::Theme MakeTheme() {
    tovani::kit::Theme t = tovani::kit::Theme::Hub();
    t.accent = Color::Hex(0x3DDC97);
    t.accentText = Color::Hex(0x06281A);
    return t;
}
inline constexpr tovani::kit::Theme kTheme = MakeTheme();

inline constexpr Color kBoard = Color::Hex(0xFBF6EA);
inline constexpr Color kInk = Color::Hex(0x1E2437);
inline constexpr Color kOverlay = Color::Hex(0x222C4D);
inline constexpr Color kWordText = Color::Hex(0xF4F6FF);
inline constexpr Color kCursor = Color::Hex(0x4C8DFF);
inline constexpr Color kCheck = Color::Hex(0x3DDC97);
inline constexpr Color kCategoryFace = Color::Hex(0x2D3A63);
inline constexpr Color kCategoryName = Color::Hex(0xF4F6FF);

}  // namespace wordsearch::palette
