// Send2Google: the feedback form. `Send` posts the three fields as a web
// form to the configured feedback address, over https only (plain http
// only to a loopback address, for tests), and tells the player the outcome:
// "Your message has been sent.  Thank you." only when the address answered
// with a 2xx status; otherwise an alert that the message could not be sent,
// with the panel and its fields left as they were so the player can try
// again. The field values are never written to the log.
//
// With no feedback address set up (none in the settings file), nothing is
// posted anywhere: the panel shows `notSetUpPanel` (which says so and offers
// an e-mail link, `EmailInstead`) in place of `formPanel`.
//
// Keys while the panel is open: Tab and Shift+Tab move between the fields,
// Return sends.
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
    engine::Ref<engine::GameObject> formPanel;      // the fields and SEND
    engine::Ref<engine::GameObject> notSetUpPanel;  // the notice and the e-mail link

    std::string Name;
    std::string Email;
    std::string Phone;
    std::string BASE_URL;  // empty: the feedback address of the settings

    static constexpr const char* kSentMessage = "Your message has been sent.  Thank you.";
    static constexpr const char* kFailedMessage =
        "Your message could not be sent.  Please check your connection and try again.";
    static constexpr const char* kNotSetUpMessage =
        "Feedback is not set up in this copy of Tovani, so this form sends nothing. E-MAIL "
        "opens a new message about Tovani in your mail program instead, for you to address.";
    // A message with no recipient, as the invitation to a friend is: the
    // player's own mail program asks whom to write to.
    static constexpr const char* kMailLink = "mailto:?subject=Tovani%20feedback";

    void openFeedbackPanel();
    void closeFeedbackPanel();
    void Send();
    void EmailInstead();
    bool isSetUp() const { return !BASE_URL.empty(); }

    // The form in posting order.
    static engine::HttpFields Form(const std::string& name, const std::string& email,
                                   const std::string& phone);

    bool isSending() const { return sending_; }

    void Awake() override;
    void Update() override;

  private:
    void Finished(bool ok);
    void FocusNextField(bool backwards);
    bool sending_ = false;
};

}  // namespace tovani
