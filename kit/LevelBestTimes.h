// Best times per difficulty, as the timed picture games (Memory, the sliding
// puzzle) keep them: one stored float per difficulty (base::BestTimeStat over
// the app's store), the strip of "Best: 12.3" labels with the difficulty
// being played marked, and the seconds text those games show to a tenth.
#pragma once

#include <cstdio>
#include <span>
#include <vector>

#include "base/Stats.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "kit/PrefsStore.h"

namespace tovani::kit {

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

}  // namespace tovani::kit
