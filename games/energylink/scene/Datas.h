// Datas: the level file "datas/datas", read once per scene and checked line
// by line. A line that fails the check is logged once per scene and reads as
// no level, so the menu shows it locked and the play scene never builds it.
//
// Checking all 260 lines takes a few milliseconds, so the checked file is
// kept for the run (keyed by its text: a changed file is checked again), and
// ReadAhead checks the shipped one on a worker before any scene needs it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/energylink/rules/Level.h"
#include "kit/Singleton.h"

namespace energylink {

// A level file checked line by line, with the warnings it gives, in order.
struct CheckedLevels {
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::optional<Level>> levels;
    std::vector<std::string> warnings;

    static CheckedLevels Check(std::string text);
};

class Datas : public tovani::Singleton<Datas> {
  public:
    static constexpr const char* kShippedResource = "datas/datas";
    // The resource read (the shipped one unless a test points elsewhere).
    std::string resourceName = kShippedResource;

    // The file's lines; empty when the file is missing.
    const std::vector<std::string>& getData();
    // Level n checked, or nullptr when it is missing or fails the check.
    const Level* level(int n);
    bool IsPlayable(int n) { return level(n) != nullptr; }

    // Reads the shipped file now and checks it on a low-priority worker, so
    // the first menu or play scene finds it checked; false if a check was
    // started already, the file is missing, or no thread could be had.
    static bool ReadAhead();
    // Whether the run-wide copy holds this text checked, without waiting.
    static bool IsChecked(const std::string& text);

  private:
    void Load();
    bool loaded_ = false;
    std::shared_ptr<const CheckedLevels> checked_;
};

// The level a win of `level` leads to and unlocks: the next one the scene's
// level file can build (damaged ones are passed over and stay locked).
int NextPlayable(int level);

}  // namespace energylink
