// The colours of one game's screens. Each game fills a Theme from its own
// palette (games/<name>/scene/*Palette.h); the kit's builders take their
// colours only from it, so a game never repeats a hub colour by hand. Every
// field starts as the start menu's colour, so a palette names only the ones
// it changes: `Theme{.background = kNight, .accent = kGold, .accentText = kInk}`.
#pragma once

#include "engine/core/Math.h"
#include "kit/Palette.h"

namespace tovani::kit {

using engine::Color;

struct Theme {
    Color background = palette::kBackground;  // behind the board
    Color bar = palette::kSurface;            // the top bar
    Color card = palette::kSurfaceHigh;       // round buttons and cards on the bar
    Color cardHigh = palette::kSurfaceHigh;   // the face of a secondary button
    Color panel = palette::kSurface;          // the card of a dimmed panel
    Color text = palette::kText;
    Color textMuted = palette::kTextMuted;
    Color accent = palette::kAccent;  // primary buttons, highlights, best scores
    Color accentText = palette::kAccentText;
    Color dimmer = palette::kDimmer;  // the veil behind a panel
    Color win = palette::kSuccess;
    Color lose = palette::kDanger;
    float buttonRadius = 44;  // corners of panel buttons

    // The start menu's own colours: a game with no palette of its own
    // starts from these.
    static constexpr Theme Hub() { return Theme{}; }
};

}  // namespace tovani::kit
