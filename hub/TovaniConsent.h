// TovaniConsent: the privacy notice. When its scene starts and the notice
// has not been accepted ("TovaniConsent" is 0 or absent), it shows an alert
// with "ACCEPT" (stores the acceptance) and "PRIVACY POLICY" (opens the
// policy, or says that no policy page is set up and shows the notice again).
// Without acceptance it comes back at the next start of its scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tovani {

class TovaniConsent : public engine::Component {
  public:
    static constexpr const char* kTitle = "WE VALUE YOUR PRIVACY ";
    static std::string Message();

    void Start() override;

  private:
    static void Show();
};

}  // namespace tovani
