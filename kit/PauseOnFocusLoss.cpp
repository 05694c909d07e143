#include "kit/PauseOnFocusLoss.h"

#include "engine/core/Time.h"

namespace tovani::kit {

using engine::Time;

PauseOnFocusLoss* PauseOnFocusLoss::Add(engine::GameObject* host, std::function<void()> pause) {
    auto* p = host->AddComponent<PauseOnFocusLoss>();
    p->pause = std::move(pause);
    return p;
}

void PauseOnFocusLoss::OnApplicationPause(bool paused) {
    if (pause) {
        if (paused) pause();
        return;
    }
    if (paused && !froze_) {
        froze_ = true;
        frozenFrom_ = Time::timeScale();
        Time::SetTimeScale(0);
    } else if (!paused && froze_) {
        froze_ = false;
        // Only where nothing else changed it meanwhile.
        if (Time::timeScale() == 0) Time::SetTimeScale(frozenFrom_);
    }
}

void PauseOnFocusLoss::OnDestroy() {
    // A scene left while the app was away does not hand a frozen clock on.
    if (froze_ && Time::timeScale() == 0) Time::SetTimeScale(frozenFrom_);
    froze_ = false;
}

}  // namespace tovani::kit
