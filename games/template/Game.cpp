#include "games/template/Game.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "games/template/scene/LightsKeys.h"
#include "games/template/scene/Scenes.h"

namespace lights {

namespace {
constexpr std::string_view kHelpPages[] = {
    "Tap a lamp to switch it and the lamps beside it.\n\nSwitch every lamp off to win, in as "
    "few moves as you can.",
    "Keys: the arrow keys move the ring, Space or Enter presses the lamp under it, R deals a "
    "new board and Escape goes back to the menu.",
};

// The card's picture: a three by three board of lamps, the centre cross lit.
void DrawLightsIcon(engine::GameObject* box, float size, engine::Color ink, engine::Color) {
    const float cell = size / 3.6f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* g = engine::GameObject::CreateUI("Lamp", box);
            g->transform()->Anchor({0.5f, 0.5f}, {(c - 1) * cell * 1.15f, (1 - r) * cell * 1.15f},
                                   {cell, cell});
            auto* img = g->AddComponent<engine::Image>();
            img->sprite = engine::Sprite::Rounded(cell * 0.2f);
            const bool lit = r == 1 || c == 1;
            img->color = lit ? ink : ink.WithAlpha(0.35f);
            img->raycastTarget = false;
        }
}

constexpr tovani::StatInfo kStats[] = {
    {keys::kBestMoves, tovani::StatPolicy::BestLow},
    {keys::kSolved, tovani::StatPolicy::Counter},
};

// A copy of the template sets its own id, title, blurb and an order after
// the last card (140 and up).
constexpr tovani::GameCard kCards[] = {
    {"Lights", "Lights", "Switch every lamp off", kLightsScene, 0, &DrawLightsIcon, 140},
};

}  // namespace

const tovani::GameInfo& Game() {
    static const tovani::GameInfo info{
        .name = "Lights",
        .scenes = &Scenes,
        .help = &kTutorialInfo,
        .stats = kStats,
        .cards = kCards,
        .listed = false,  // a copy says true
        .helpPages = kHelpPages,
    };
    return info;
}

}  // namespace lights
