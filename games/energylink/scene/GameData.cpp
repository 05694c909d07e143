/*
 * Keeps one shared state object alive for the whole run and fills it from the stored progress.
 * init reads scores, stars, the unlocked level and the sound switches on each call, while
 * resetData clears the flags of one attempt and reads the tips again. Numbers from storage are
 * read with a range.
 */
#include "games/energylink/scene/GameData.h"

#include <algorithm>

#include "games/energylink/rules/Level.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/scene/EnergyKeys.h"
#include "kit/Stored.h"

namespace energylink {

using tovani::kit::ReadClamped;

GameData& GameData::getInstance() {
    static GameData data;
    return data;
}

void GameData::resetData() {
    FailLink = false;
    isWin = false;
    isLock = false;
    isfail = false;
    tipRemain = ReadClamped(keys::kTipRemain, 0, kStartTips, kStartTips);
    tickStartTime = tovani::kit::StatsStore().GetString(keys::kTipStart, "0");
}

int GameData::PlayLevel() const {
    return ClampLevelIndex(cLevel);
}

int GameData::SumOfScores() {
    int sum = 0;
    for (int n = 0; n < totalLevel; ++n) sum += ReadClamped(keys::LevelScore(n), 0, kStartTime);
    return sum;
}

void GameManager2::init() {
    GameData& d = GameData::getInstance();
    d.lvStar.clear();
    d.lvStar.reserve(GameData::totalLevel);
    int sum = 0;
    for (int n = 0; n < GameData::totalLevel; ++n) {
        sum += ReadClamped(keys::LevelScore(n), 0, kStartTime);
        d.lvStar.push_back(ReadClamped(keys::LevelStar(n), 0, kMaxStars));
    }
    d.bestScore = sum;
    d.levelPassed = ReadClamped(keys::kLevelPassed, 0, GameData::totalLevel - 1);
    d.isSoundOn = ReadClamped(keys::kSound, 0, 1);
    d.isSfxOn = ReadClamped(keys::kSfx, 0, 1);
    // Only the first call sets cLevel; later calls leave it, so a level picked in the menu
    // survives the play scene's own init.
    if (!inited) {
        inited = true;
        d.cLevel = d.levelPassed;
    }
}

}  // namespace energylink
