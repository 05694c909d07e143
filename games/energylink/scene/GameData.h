// GameData: the energy-link state shared by its three scenes for the whole
// run of the app (the chosen level, progress, tips, the attempt flags), and
// GameManager2::init, the read of the stored progress.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace energylink {

class MainScript;

class GameData {
  public:
    static GameData& getInstance();

    int nLink = 0;
    int levelPassed = 0;
    int cLevel = 0;
    int bestScore = 0;
    int isSoundOn = 0;
    int isSfxOn = 0;
    int tipRemain = 3;
    std::string tickStartTime = "0";
    engine::Ref<MainScript> main;
    bool FailLink = false;
    bool isWin = false;
    bool isLock = false;
    bool isfail = false;
    std::vector<int> lvStar;
    static constexpr int totalLevel = 260;

    // Clears the attempt flags and reads the tip supply again.
    void resetData();
    // The level to play: cLevel brought into 0..259 (it is -1 on the title).
    int PlayLevel() const;
    // The sum of the stored best scores of all levels.
    static int SumOfScores();

  private:
    GameData() = default;
};

class GameManager2 {
  public:
    // Reads the stored progress into GameData. Every scene calls it when it
    // starts, so progress cleared on the start menu is never shown stale; the
    // first call of the run also resumes at the highest unlocked level.
    static void init();
    static inline bool inited = false;
};

}  // namespace energylink
