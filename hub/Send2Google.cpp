/*
 * Runs the feedback form from key press to reported outcome. Send copies the fields, posts them
 * and sets sending_; Update then polls the HTTP client until the callback hands the result to
 * Finished, which clears the flag and shows an alert. An empty BASE_URL switches the panel to its
 * e-mail notice and makes Send stop before posting.
 */
#include "hub/Send2Google.h"

#include "engine/core/Log.h"
#include "engine/dialogs/DialogLayer.h"
#include "engine/input/Input.h"
#include "engine/services/Alert.h"
#include "engine/services/AppSettings.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Url.h"
#include "kit/MenuAnimation.h"

namespace tovani {

using namespace engine;

namespace {
constexpr double kPostTimeoutSeconds = 15;
constexpr std::size_t kReplyLimitBytes = 256 * 1024;
}  // namespace

HttpFields Send2Google::Form(const std::string& name, const std::string& mail,
                             const std::string& ph) {
    return {{"entry.1479644366", name},
            {"entry.1840115437", mail},
            {"entry.1891078045", "Device: ANDROID: " + ph}};
}

// Fills the address only when it is empty, so a value set before Awake takes precedence over the
// settings.
void Send2Google::Awake() {
    if (BASE_URL.empty()) BASE_URL = AppSettings::Current().feedbackUrl;
}

void Send2Google::Update() {
    // Moves the post along even where no main loop polls the client; a
    // second poll in the same frame does no harm.
    if (sending_) Http::Current().Poll();
    // Keys count only while the panel is really visible and no alert is waiting, so the Return
    // that answers an alert does not also send the form.
    if (!feedbackPanel || !feedbackPanel->activeInHierarchy() || Alert::Pending()) return;
    if (Input::GetKeyDown(KeyCode::Tab)) {
        FocusNextField(Input::GetKey(KeyCode::LeftShift));
    } else if (Input::GetKeyDown(KeyCode::Return) && !DialogLayer::TookKeyThisFrame()) {
        if (isSetUp())
            Send();
        else
            EmailInstead();
    }
}

// Tries each field once, starting after the focused one, and skips missing or hidden fields.
void Send2Google::FocusNextField(bool backwards) {
    InputField* fields[] = {username.get(), email.get(), phone.get()};
    constexpr int kCount = 3;
    int focused = -1;
    for (int i = 0; i < kCount; ++i)
        if (fields[i] && fields[i]->isFocused()) focused = i;
    for (int step = 1; step <= kCount; ++step) {
        // Adding kCount - step walks backwards without a negative remainder: from field 0, step 1
        // gives (0 + 2) % 3 = 2, the phone field. With nothing focused, the walk starts at 0 going
        // forwards or at 2 going backwards.
        int i = focused < 0 ? (backwards ? kCount - step : step - 1)
                            : (focused + (backwards ? kCount - step : step)) % kCount;
        InputField* f = fields[i];
        if (f && f->gameObject()->activeInHierarchy()) {
            f->ActivateInputField();
            return;
        }
    }
}

void Send2Google::EmailInstead() {
    OpenUrl(kMailLink);
}

void Send2Google::openFeedbackPanel() {
    if (!feedbackPanel) return;
    if (formPanel) formPanel->SetActive(isSetUp());
    if (notSetUpPanel) notSetUpPanel->SetActive(!isSetUp());
    feedbackPanel->SetActive(true);
    if (auto* anim = feedbackPanel->GetComponent<MenuAnimation>()) anim->RunAnimation();
}

void Send2Google::closeFeedbackPanel() {
    if (feedbackPanel) feedbackPanel->SetActive(false);
}

void Send2Google::Send() {
    if (sending_) {
        Log::Info("[Send2Google] A message is already on its way.");
        return;
    }
    Name = username ? username->text() : std::string();
    Email = email ? email->text() : std::string();
    Phone = phone ? phone->text() : std::string();

    if (BASE_URL.empty()) {
        Log::Error(
            "[Send2Google] No valid feedback address is configured; the message was not sent.");
        Alert::Show("FEEDBACK STATUS", kNotSetUpMessage, "OK");
        return;
    }
    HttpOptions options;
    options.requireHttps = true;
    options.timeoutSeconds = kPostTimeoutSeconds;
    options.maxBytes = kReplyLimitBytes;
    // Set before the post, so that a callback run from inside PostForm would still leave the flag
    // cleared.
    sending_ = true;
    // The reply can arrive after this component is destroyed, so the callback holds a Ref to test
    // and its own copy of the loggable address.
    Ref<Send2Google> self = this;
    std::string where = UrlForLog(BASE_URL);
    Http::Current().PostForm(
        BASE_URL, Form(Name, Email, Phone),
        [self, where](const HttpResponse& r) {
            if (!r.ok)
                Log::Warning("[Send2Google] Feedback post to " + where + " failed: " + r.error);
            if (self) {
                self->Finished(r.ok);
            } else {
                // The menu is gone; still tell the player how it went.
                Alert::Show("FEEDBACK STATUS", r.ok ? kSentMessage : kFailedMessage, "OK");
            }
        },
        options);
}

void Send2Google::Finished(bool ok) {
    sending_ = false;
    if (ok) {
        // The alert's handler captures the panel, not this component, and checks that it still
        // exists when the player presses OK.
        Ref<GameObject> panel = feedbackPanel;
        Alert::Show("FEEDBACK STATUS", kSentMessage, "OK", [panel] {
            if (panel) panel->SetActive(false);
        });
    } else {
        Alert::Show("FEEDBACK STATUS", kFailedMessage, "OK");
    }
}

}  // namespace tovani
