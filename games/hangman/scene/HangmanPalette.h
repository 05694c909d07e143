// The colours of hangman: a chalkboard green board under the kit's chrome.
#pragma once

#include "games/hangman/rules/HangmanContent.h"
#include "kit/Theme.h"

namespace hangman::palette {

using engine::Color;

// Serves as both card and cardHigh, so raised cards look the same as plain ones.
inline constexpr Color kCard = Color::Hex(0x2A4A39);
// Designated initializers must follow the order in which Theme declares its members. Members not
// named here, such as the win and lose colours the scene reads, keep Theme's defaults.
inline constexpr tovani::kit::Theme kTheme{.background = Color::Hex(0x14241D),
                                           .bar = Color::Hex(0x1E3529),
                                           .card = kCard,
                                           .cardHigh = kCard,
                                           .accent = Color::Hex(0xC9A66B),
                                           .accentText = Color::Hex(0x241705)};

inline constexpr Color kBoard = Color::Hex(0x1B3127);
inline constexpr Color kKey = Color::Hex(0xEFE6D2);
inline constexpr Color kKeyText = Color::Hex(0x1F2A24);
// The scene sets this as each key's disabled colour, so a used key shows it unless the wrong
// colour replaces it.
inline constexpr Color kKeyRight = Color::Hex(0x5FBF7A);  // a used key the word has
inline constexpr Color kKeyWrong = Color::Hex(0xD9534F);  // a used key it lacks
inline constexpr Color kWord = Color::Hex(0xF7F3E8);

inline constexpr Color kWood = Color::Hex(0xB9874F);
inline constexpr Color kRope = Color::Hex(0xE3C77A);
inline constexpr Color kFigure = Color::Hex(0xF4F1EA);
inline constexpr Color kFace = Color::Hex(0xFF6B6B);
inline constexpr Color kGround = Color::Hex(0x4F8A5B);

// Has no default case, so a compiler can warn when a new Paint lacks a colour.
inline constexpr Color PaintColor(Paint p) {
    switch (p) {
        case Paint::Wood:
            return kWood;
        case Paint::Rope:
            return kRope;
        case Paint::Figure:
            return kFigure;
        case Paint::Face:
            return kFace;
        case Paint::Ground:
            return kGround;
    }
    // Reached only by a value outside the enumerators.
    return kFigure;
}

}  // namespace hangman::palette
