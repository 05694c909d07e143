// What the games timed per difficulty (Memory, the sliding puzzle) share:
// one stored best time per difficulty (base::BestTimeStat over the app's
// store), the strip of "Best: 12.3" labels with the difficulty being played
// marked, the difficulty buttons' labels and mark, the seconds text shown to
// a tenth, and their GameInfo.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "base/Stats.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "kit/Chrome.h"
#include "kit/Game.h"
#include "kit/Widgets.h"
#include "kit/PrefsStore.h"
#include "kit/Theme.h"

namespace tovani::kit {

// The four difficulties, easiest first.
inline constexpr int kDifficultyCount = 4;
inline constexpr const char* kDifficultyTitles[kDifficultyCount] = {"EASY", "MEDIUM", "HARD",
                                                                    "EXPERT"};

// The statistics of a game's GameInfo: one best time per difficulty.
constexpr std::array<StatInfo, kDifficultyCount> BestTimeStats(
    const std::array<const char*, kDifficultyCount>& keys) {
    std::array<StatInfo, kDifficultyCount> stats{};
    for (size_t d = 0; d < stats.size(); ++d) stats[d] = {keys[d], StatPolicy::BestTime};
    return stats;
}

// The same table for the keys `Keys`, with the static storage a GameInfo's
// span needs.
template <const std::array<const char*, kDifficultyCount>& Keys>
inline constexpr std::array<StatInfo, kDifficultyCount> kBestTimeStats = BestTimeStats(Keys);

// What Memory and the sliding puzzle share as games: one screen, the
// one-channel sound, a best time per difficulty as their statistics, and a
// question mark over their help.
struct DifficultyTimedGame {
    std::string_view name;
    SceneList (*scenes)();
    const TutorialInfo* help;
    std::span<const StatInfo> bestTimes;
    std::span<const GameCard> cards;
    std::span<const std::string_view> helpPages;
};

constexpr GameInfo InfoOf(const DifficultyTimedGame& g) {
    return {.name = g.name,
            .scenes = g.scenes,
            .help = g.help,
            .stats = g.bestTimes,
            .cards = g.cards,
            .helpPages = g.helpPages,
            .helpIcon = "question"};
}

// "EASY   3 × 4": the label of difficulty `d`'s button with its grid.
inline std::string DifficultyLabel(int d, int columns, int rows) {
    return std::string(kDifficultyTitles[d % kDifficultyCount]) + "   " + std::to_string(columns) +
           " \xC3\x97 " + std::to_string(rows);
}

// Shows button `index` of `panel` (the difficulty being played) in the
// accent colours, so it stands out among the others.
inline void MarkPlayedButton(const ResultPanel& panel, size_t index, const Theme& theme) {
    if (index >= panel.buttons.size() || !panel.buttons[index]) return;
    engine::GameObject* b = panel.buttons[index]->gameObject();
    if (auto* face = b->GetComponent<engine::Image>()) face->color = theme.accent;
    if (engine::GameObject* label = b->FindChild("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) t->color = theme.accentText;
}

// Writes "<prefix><seconds to a tenth>" into `text`, only when it changes,
// and without a new allocation once the string has grown to size.
inline void ShowSeconds(engine::Text* text, const char* prefix, float seconds) {
    if (!text) return;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.1f", prefix, static_cast<double>(seconds));
    if (text->text != buf) text->text.assign(buf);
}

class LevelBestTimes {
  public:
    // One key per difficulty, easiest first.
    explicit LevelBestTimes(std::span<const char* const> keys) : keys_(keys) {}

    base::BestTimeStat At(int level) const {
        return {StatsStore(), keys_[static_cast<size_t>(level)]};
    }
    // Records a finish of `level` when it beats the stored best; says so.
    bool Offer(int level, float seconds) const { return At(level).Offer(seconds); }
    // The best of `level` as a label shows it: 0 when there is none.
    float Shown(int level) const { return At(level).Shown(); }

    // "Best: <time>" in each difficulty's label (null labels are skipped).
    void Show(std::span<engine::Text* const> labels) const {
        for (size_t d = 0; d < labels.size() && d < keys_.size(); ++d)
            ShowSeconds(labels[d], "Best: ", Shown(static_cast<int>(d)));
    }
    void Show(const std::vector<engine::Ref<engine::Text>>& labels) const {
        for (size_t d = 0; d < labels.size() && d < keys_.size(); ++d)
            ShowSeconds(labels[d].get(), "Best: ", Shown(static_cast<int>(d)));
    }

    // Colours the caption over the difficulty being played.
    static void MarkPlayed(const std::vector<engine::Ref<engine::Text>>& captions, int played,
                           engine::Color color) {
        if (played < 0 || played >= static_cast<int>(captions.size())) return;
        if (engine::Text* t = captions[static_cast<size_t>(played)].get()) t->color = color;
    }

  private:
    std::span<const char* const> keys_;
};

// The strip of best times whose top edge is `top` below the screen's top: a
// panel "BestTimes" in the bar's colour and, per difficulty, its title over
// "Best: 0.0". Label d is named names[d] and its title names[d] + "Caption";
// the titles are appended to `captions`, the labels written to `labels`.
inline void BuildBestTimeStrip(GameObject* canvas, const Theme& theme, float top,
                               std::span<const char* const> names,
                               std::vector<engine::Ref<engine::Text>>& captions,
                               std::span<engine::Text*> labels) {
    Panel("BestTimes", canvas, kTop, Below(top + 75, 150), {1040, 150}, theme.bar, 36);
    for (size_t d = 0; d < names.size() && d < labels.size(); ++d) {
        const float x = -390 + 260.f * static_cast<float>(d);
        captions.push_back(PlaceLabel(std::string(names[d]) + "Caption", canvas,
                                      kDifficultyTitles[d % kDifficultyCount], 36, theme.textMuted,
                                      kTop, Below(top + 45, 50, x), {250, 50}, true));
        labels[d] = PlaceLabel(names[d], canvas, "Best: 0.0", 38, theme.accent, kTop,
                               Below(top + 105, 64, x), {250, 64}, true);
    }
}

}  // namespace tovani::kit
