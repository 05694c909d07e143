#include "games/energylink/scene/Datas.h"

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace energylink {

void Datas::Load() {
    loaded_ = true;
    lines_.clear();
    levels_.clear();
    std::optional<std::string> text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Log::Error("[Datas] The level file " + resourceName +
                           " is missing; no level can be played.");
        return;
    }
    for (std::string_view line : SplitLevelFile(*text)) lines_.emplace_back(line);
    if (lines_.size() != static_cast<std::size_t>(kTotalLevels))
        engine::Log::Warning("[Datas] The level file holds " + std::to_string(lines_.size()) +
                             " lines, not " + std::to_string(kTotalLevels) + ".");
    levels_.resize(kTotalLevels);
    for (int n = 0; n < kTotalLevels && n < static_cast<int>(lines_.size()); ++n) {
        LevelRead r = ReadLevel(lines_[n]);
        if (r.level)
            levels_[n] = std::move(r.level);
        else
            engine::Log::Warning("[Datas] Level " + std::to_string(n + 1) + " is damaged (" +
                                 r.error + ") and stays locked.");
    }
}

const std::vector<std::string>& Datas::getData() {
    if (!loaded_) Load();
    return lines_;
}

const Level* Datas::level(int n) {
    if (!loaded_) Load();
    if (n < 0 || n >= static_cast<int>(levels_.size()) || !levels_[n]) return nullptr;
    return &*levels_[n];
}

}  // namespace energylink
