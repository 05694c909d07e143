// The colours of the trivia quiz: the kit's theme with the quiz's violet as
// the accent, the answer states, and the players' name colours. Every text
// reads at 4.5 : 1 or better on what it is drawn on.
#pragma once

#include "kit/Theme.h"

namespace Orbet::palette {

using engine::Color;

// Dark letters on the violet: white read at 3.2 : 1.
inline constexpr tovani::kit::Theme kTheme{.accent = Color::Hex(0xCC99FF),
                                           .accentText = Color::Hex(0x1A0033)};

inline constexpr Color kAnswer = Color::Hex(0x2D3A63);
inline constexpr Color kAnswerText = Color::Hex(0xF4F6FF);
inline constexpr Color kCorrect = Color::Hex(0x2FB67C);
inline constexpr Color kWrong = Color::Hex(0xE0485A);
inline constexpr Color kTab = Color::Hex(0x3A4262);
inline constexpr Color kFocus = Color::Hex(0xFFD166);
inline constexpr Color kQuestionPanel = Color::Hex(0x222C4D);
inline constexpr Color kLockedColor = Color::Hex(0x4A5070);
inline constexpr Color kTimerBar = Color::Hex(0xFFB547);
inline constexpr Color kLives = Color::Hex(0xFF5D6C);
inline constexpr Color kPlayerColors[] = {Color::Hex(0x6FD3FF), Color::Hex(0xFFB547),
                                          Color::Hex(0x3DDC97), Color::Hex(0xFF7BAC)};

}  // namespace Orbet::palette
