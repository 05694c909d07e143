// Tile styles of falling 2048; see TileLook2048.h.
#include "games/2048falling/rules/TileLook2048.h"

#include <array>
#include <utility>

namespace _2048FALLING {

namespace {
// Value → style index. The doubles come first (0..11); the triples and the
// marker took the later indices when they were added.
constexpr std::array<std::pair<int, int>, 17> kStyles{{{-1, 16},
                                                       {2, 0},
                                                       {4, 1},
                                                       {6, 12},
                                                       {8, 2},
                                                       {12, 13},
                                                       {16, 3},
                                                       {24, 14},
                                                       {32, 4},
                                                       {48, 15},
                                                       {64, 5},
                                                       {128, 6},
                                                       {256, 7},
                                                       {512, 8},
                                                       {1024, 9},
                                                       {2048, 10},
                                                       {4096, 11}}};
}  // namespace

// Scans the table for an exact match. The argument -1 is itself an entry and yields 16, whereas a
// returned -1 means that the value has no entry, so the two must not be confused.
int StyleIndexOf(int value) {
    for (const auto& [v, index] : kStyles)
        if (v == value) return index;
    return -1;
}

TileLook LookOf(int value) {
    TileLook look;
    const int index = StyleIndexOf(value);
    // This test has to precede the general one below, which returns without clearing ownNumber.
    if (index == kMarkerStyle) {
        look.style = kMarkerStyle;
        look.ownNumber = false;  // the marker shows no number
        return look;
    }
    // A listed value needs only its index: 48 gives style 15, and ownNumber and text keep their
    // defaults.
    if (index >= 0) {
        look.style = index;
        return look;
    }
    // Reached by values without an entry, such as 96 or 8192. They share one fallback style, so
    // the number itself travels in text: 96 gives "96", with ownNumber false.
    look.style = kFallbackStyle;
    look.ownNumber = false;
    look.text = std::to_string(value);
    return look;
}

}  // namespace _2048FALLING
