/*
 * Freezes engine time on show; closing sets scale 1, whatever it was before.
 */
#include "kit/Tutorials.h"

#include "engine/core/Time.h"

namespace tovani {

void Tutorial2048Falling::OnPanelShown() {
    engine::Time::SetTimeScale(0);
}
void Tutorial2048Falling::OnPanelClosed() {
    engine::Time::SetTimeScale(1);
}

}  // namespace tovani
