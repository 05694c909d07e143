// Right-to-left text on a line: the embedding level of each character and
// the visual order of runs, after the Unicode bidirectional algorithm in a
// reduced form that covers what players type and content holds: Hebrew and
// Arabic words, numbers among them, punctuation and spaces between (no
// explicit embeddings or isolates). A line's direction is that of its first
// letter; odd levels run right to left.
//
//   std::vector<uint8_t> levels = BidiLevels(U"Score: \u05D0\u05D1 12");
//   // levels: 0 for "Score: ", 1 for the Hebrew letters, 2 for "12"
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::sdl {

// One level per code point.
std::vector<uint8_t> BidiLevels(std::u32string_view text);

// The order in which runs of the given levels appear from left to right
// (indices into `levels`).
std::vector<size_t> VisualOrder(const std::vector<uint8_t>& levels);

// Characters drawn together with the one before them (combining marks,
// variation selectors, joiners): they take its face and its direction.
bool JoinsPrevious(char32_t c);

// True for letters of right-to-left scripts (Hebrew, Arabic, Syriac, Thaana,
// N'Ko and their presentation forms).
bool IsRightToLeftLetter(char32_t c);

}  // namespace engine::sdl
