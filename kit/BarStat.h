// A figure shown under the top bar: a muted caption ("TIME") over its value,
// both centred on `x`. The caption is named `name` + "Caption" unless the
// design names it.
#pragma once

#include <string>

#include "kit/Chrome.h"
#include "kit/Theme.h"

namespace tovani::kit {

struct BarStatDesign {
    std::string name;     // the value's object name
    std::string caption;  // shown over it
    float x = 0;          // centre, from the screen's centre line
    float width = 340;
    int valueSize = 84;
    std::string value = {};        // shown until the game writes its own
    std::string captionName = {};  // empty: `name` + "Caption"
    bool accent = false;           // the value in the theme's accent (a best) instead of its text
};

// `rowTop`: the first row under the bar (TopBar::belowFirstRow).
inline Text* PlaceBarStat(GameObject* canvas, const Theme& theme, float rowTop,
                          const BarStatDesign& d) {
    constexpr float kCaption = 56, kValue = 100, kGap = 50;
    PlaceLabel(d.captionName.empty() ? d.name + "Caption" : d.captionName, canvas, d.caption, 40,
               theme.textMuted, kTop, Below(rowTop + kCaption / 2, kCaption, d.x),
               {d.width, kCaption});
    return PlaceLabel(d.name, canvas, d.value, d.valueSize, d.accent ? theme.accent : theme.text,
                      kTop, Below(rowTop + kCaption + kGap, kValue, d.x), {d.width, kValue}, true);
}

}  // namespace tovani::kit
