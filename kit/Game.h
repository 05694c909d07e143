// What a game is to the collection: its name, scenes, first-launch help, sound
// family, stored statistics and start-menu cards. Each game fills in one
// GameInfo in its own games/<g>/Game.cpp; the build gathers them into the
// registry (kit/GameRegistry.h) that the start menu, clear-scores and the
// contract tests read, so adding a game touches nothing outside its folder.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "kit/SceneEntry.h"
#include "kit/TutorialTable.h"

namespace tovani {

// Which sound manager a game plays through.
enum class SoundFamily {
    OneChannel,  // kit's SoundManagerMS, one effect channel
    RunWide,     // kit's run-wide manager that survives scene loads
    Own,         // a manager of the game's own
};

// How a stored statistic compares and clamps.
enum class StatPolicy {
    BestHigh,  // int, higher is better; 0 or absent is none (a score)
    BestLow,   // int, lower is better; 0 or absent is none (fewest moves)
    BestTime,  // float seconds, lower is better; absent is none
    Counter,   // int that only grows, clamped to [0, max]
    // float, higher is better; 0 or absent is none (points with fractions)
    BestScore,
};

struct StatInfo {
    std::string_view key;
    StatPolicy policy;
};

// Draws a card's picture inside a square `box` (see kit/GameIcons.h): `ink`
// draws the picture, `accent` is the card's colour.
using IconDrawer = void (*)(engine::GameObject* box, float size, engine::Color ink,
                            engine::Color accent);

// One card of the start menu. A card with an empty `scene` is a group: it
// opens a panel listing the cards whose `group` is its id. `order` places
// the card among its siblings (lower first).
struct GameCard {
    std::string_view id;  // object name of its card: id + "Card"
    std::string_view title;
    std::string_view blurb;
    std::string_view scene;  // empty: a group card
    int colorIndex;          // into palette::kGameColors
    IconDrawer icon;
    int order;
    std::string_view group = {};  // the group card's id, or empty: top level
};

struct GameInfo {
    std::string_view name;     // shown in logs and test names
    SceneList (*scenes)();     // its scenes; the first is the one its card opens
    const TutorialInfo* help;  // its first-launch help row, or null (keeps its own flag)
    SoundFamily sound = SoundFamily::OneChannel;  // most games play through the kit's one channel
    std::span<const StatInfo> stats;
    std::span<const GameCard> cards;
    bool listed = true;  // false: built and tested but not on the start menu
    // The scene that shows the first-launch help, when it is not the first
    // one (the help belongs to the board, past a title or a menu).
    std::string_view helpScene = {};
    // The pages of its first-launch help and the icon drawn over them
    // (kit/GameHelp.h turns them into the help panel's content).
    std::span<const std::string_view> helpPages = {};
    std::string_view helpIcon = "lightbulb";
    // Keys that make a sound once the game is open and its help closed, for a
    // game whose sounds come only from its own keys (a digit on an empty cell).
    std::span<const engine::KeyCode> soundKeys = {};
    // Objects to tap in turn (path names, from its first scene) when the
    // game's sounds need more than its help's close button and a few keys
    // (hangman's letter keys, the crossword's section buttons): the contract's
    // sound check then hears them, and silences them.
    std::span<const std::string_view> soundTaps = {};
};

}  // namespace tovani
