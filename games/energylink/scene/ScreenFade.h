// ScreenFade: the full-screen black mask over an energy-link scene. A scene
// fades in from black when it starts and fades to black before the next
// scene loads. Both fades take a second of real time. The mask takes presses
// only while fading to black, so the scene beneath stays playable while it
// clears.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace energylink {

class ScreenFade : public engine::Component {
  public:
    static constexpr float kSeconds = 1.f;
    engine::Ref<engine::Image> mask;

    // Opaque to clear, then hidden.
    void fadeOut();
    // Clear to opaque, then loads `sceneName`. Dropped while another fade to
    // black runs, so one press never loads two scenes.
    void fadeIn(const std::string& sceneName);
    bool Showing() const;
    bool FadingIn() const;
    // The fade of the scene (there is one per scene), or nullptr.
    static ScreenFade* Find();

  private:
    engine::RoutineHandle running_;
    bool fadingIn_ = false;
};

}  // namespace energylink
