// OrbLockLevelButton: keeps a button locked, with a message on it, until the
// float stored under `recordKey` reaches `valueToUnlock`.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Orbet {

class OrbLockLevelButton : public engine::Component {
  public:
    std::string recordKey = "CS_GameHighScore";
    float valueToUnlock = 1000;
    std::string lockedMessage = "Get 1000 points in Single Player";

    // True while the stored value is below the threshold.
    bool CheckLockState() const;
    void LockLevel();
    void Awake() override;
};

}  // namespace Orbet
