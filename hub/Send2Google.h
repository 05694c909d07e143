// Send2Google: the feedback form. `Send` posts the three fields as a web
// form to the configured feedback address, over https only (plain http
// only to a loopback address, for tests), and tells the player the outcome:
// "Your message has been sent.  Thank you." only when the address answered
// with a 2xx status; otherwise an alert that the message could not be sent,
// with the panel and its fields left as they were so the player can try
// again. The field values are never written to the log.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Http.h"
#include "engine/ui/Controls.h"

namespace tovani {

class Send2Google : public engine::Component {
  public:
    engine::Ref<engine::InputField> username;
    engine::Ref<engine::InputField> email;
    engine::Ref<engine::InputField> phone;
    engine::Ref<engine::GameObject> feedbackPanel;

    std::string Name;
    std::string Email;
    std::string Phone;
    std::string BASE_URL;  // empty: the feedback address of the settings

    static constexpr const char* kSentMessage = "Your message has been sent.  Thank you.";
    static constexpr const char* kFailedMessage =
        "Your message could not be sent.  Please check your connection and try again.";

    void openFeedbackPanel();
    void closeFeedbackPanel();
    void Send();

    // The form in posting order.
    static engine::HttpFields Form(const std::string& name, const std::string& email,
                                   const std::string& phone);

    bool isSending() const { return sending_; }

    void Awake() override;
    void Update() override;

  private:
    void Finished(bool ok);
    bool sending_ = false;
};

}  // namespace tovani
