/*
 * Turns a line of code points into embedding levels, and levels into a left-to-right drawing
 * order. BidiLevels() sorts characters into four kinds, finds the line's direction, folds numbers
 * and neutrals into their surroundings and maps the rest to levels 0 to 2. VisualOrder() needs
 * nothing but those levels and reverses nested stretches. Neither keeps state between calls.
 */
#include "engine/backend/sdl/Bidi.h"

#include <algorithm>

namespace engine::sdl {
namespace {

enum class Kind : uint8_t { Left, Right, Number, Neutral };

bool IsNumber(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Spaces, punctuation and symbols: they take the direction around them.
bool IsNeutral(char32_t c) {
    if (c < 0x80) return !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
    if (c >= 0x00A0 && c <= 0x00BF) return c != 0x00AA && c != 0x00B5 && c != 0x00BA;
    return c == 0x00D7 || c == 0x00F7 || (c >= 0x2000 && c <= 0x206F) ||
           (c >= 0x2190 && c <= 0x23FF) || (c >= 0x3000 && c <= 0x303F);
}

}  // namespace

bool JoinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C ||
           c == 0x200D || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsRightToLeftLetter(char32_t c) {
    // The Arabic-Indic digits from 0x0660 lie inside the first range below yet run left to right,
    // so they are ruled out before it.
    if (IsNumber(c)) return false;
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

std::vector<uint8_t> BidiLevels(std::u32string_view text) {
    const size_t n = text.size();
    std::vector<Kind> kinds(n);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        // The order of the tests matters: the joiners 0x200C and 0x200D also lie in a neutral
        // range, so marks are tested before neutrals. A mark copies the kind already given to its
        // predecessor, if there is one.
        kinds[i] = IsRightToLeftLetter(c) ? Kind::Right
                   : IsNumber(c)          ? Kind::Number
                   : JoinsPrevious(c)     ? (i > 0 ? kinds[i - 1] : Kind::Neutral)
                   : IsNeutral(c)         ? Kind::Neutral
                                          : Kind::Left;
    }
    Kind base = Kind::Left;
    for (Kind k : kinds)
        if (k == Kind::Left || k == Kind::Right) {
            base = k;
            break;
        }
    // A number after left-to-right letters (or opening a left-to-right
    // line) is part of their text; after right-to-left ones it keeps its
    // own left-to-right order inside theirs.
    Kind strong = base;
    for (Kind& k : kinds) {
        if (k == Kind::Left || k == Kind::Right) strong = k;
        if (k == Kind::Number && strong == Kind::Left) k = Kind::Left;
    }
    // Neutrals between two of one direction (numbers count as right to left
    // there) take it; others take the line's.
    auto direction = [](Kind k) { return k == Kind::Left ? Kind::Left : Kind::Right; };
    for (size_t i = 0; i < n;) {
        if (kinds[i] != Kind::Neutral) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && kinds[j] == Kind::Neutral) ++j;
        // The edges of the line count as its own direction. In a left-to-right line, a space
        // between a Hebrew letter and a number sees right to left on both sides and becomes Right;
        // between a Hebrew and a Latin letter it becomes Left.
        const Kind before = i > 0 ? direction(kinds[i - 1]) : base;
        const Kind after = j < n ? direction(kinds[j]) : base;
        std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i),
                  kinds.begin() + static_cast<std::ptrdiff_t>(j), before == after ? before : base);
        i = j;
    }
    std::vector<uint8_t> levels(n);
    const bool rtlLine = base == Kind::Right;
    for (size_t i = 0; i < n; ++i) {
        switch (kinds[i]) {
            case Kind::Left:
                // In a right-to-left line this text sits one level deeper, so VisualOrder() turns
                // it twice and it reads forwards.
                levels[i] = rtlLine ? 2 : 0;
                break;
            case Kind::Right:
                levels[i] = 1;
                break;
            default:
                levels[i] = 2;
                break;  // a number among right-to-left letters
        }
    }
    return levels;
}

// Levels 0 1 1 2 2 show the steps: level 2 turns indices 3 4 into 4 3, then level 1 turns 1 2 4 3
// into 3 4 2 1. The result 0 3 4 2 1 has the number forwards again.
std::vector<size_t> VisualOrder(const std::vector<uint8_t>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (levels.empty()) return order;
    const uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t l : levels)
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    // With no odd level the bound goes one above the highest, 3 for levels 2 2, so the loop below
    // does not run and the order stays as it is.
    if (lowestOdd == 255) lowestOdd = highest % 2 == 1 ? highest : highest + 1;
    // From the highest level down to the lowest odd one, every stretch at
    // that level or above turns round.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace engine::sdl
