// PauseOnFocusLoss: a game's clock stops while the player is away. When the
// app is paused (the window lost focus or was minimised, as a phone app goes
// to the background) it runs the game's own pause, `pause`, which shows the
// game's pause panel; the game then stays paused until the player resumes
// it. A game without a pause of its own leaves `pause` empty: its game time
// is frozen (time scale 0) while the app is away and runs on when it is back.
//
// The top bar adds one for every game whose bar has a pause button.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tovani::kit {

class PauseOnFocusLoss : public engine::Component {
  public:
    std::function<void()> pause;

    // Adds one to `host`, pausing with `pause` (or freezing the clock).
    static PauseOnFocusLoss* Add(engine::GameObject* host, std::function<void()> pause = {});

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    bool froze_ = false;
    float frozenFrom_ = 1;  // the time scale to give back
};

}  // namespace tovani::kit
