// Datas: the level file "datas/datas", read once per scene and checked line
// by line. A line that fails the check is logged once and reads as no level,
// so the menu shows it locked and the play scene never builds it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/energylink/rules/Level.h"
#include "kit/Singleton.h"

namespace energylink {

class Datas : public tovani::Singleton<Datas> {
  public:
    // The resource read (the shipped one unless a test points elsewhere).
    std::string resourceName = "datas/datas";

    // The file's lines; empty when the file is missing.
    const std::vector<std::string>& getData();
    // Level n checked, or nullptr when it is missing or fails the check.
    const Level* level(int n);
    bool IsPlayable(int n) { return level(n) != nullptr; }

  private:
    void Load();
    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::vector<std::optional<Level>> levels_;
};

}  // namespace energylink
