#include "hub/TovaniConsent.h"

#include "engine/services/Alert.h"
#include "engine/services/AppSettings.h"
#include "engine/services/Prefs.h"
#include "hub/SharingandContact.h"
#include "kit/PrefKeys.h"

namespace tovani {

using namespace engine;

std::string TovaniConsent::Message() {
    return "We do not sell personal information to third party vendors.\n\n"
           "For performance monitoring, Tovani keeps its own usage log: events such as which game "
           "was opened are kept in a file on this device and never sent. Nothing else leaves "
           "this device either, unless Tovani's settings file names a feedback address (then "
           "the feedback form sends what you type into it when you press SEND) or a trivia "
           "question-set address (then the quiz downloads its questions from there).\n\n"
           "More information can be found in our Privacy Policy.\n\n"
           "To continue playing,  you need to confirm that you have read and agree to our Privacy "
           "Policy. \n ";
}

void TovaniConsent::Start() {
    if (Prefs::Current().GetInt(keys::kTovaniConsent, 0) != 0) return;
    // The notice may still be up from an earlier start of the scene.
    if (const AlertData* pending = Alert::Pending(); pending && pending->title == kTitle) return;
    Show();
}

void TovaniConsent::Show() {
    Alert::Show(
        kTitle, Message(), "ACCEPT", [] { Prefs::Current().SetInt(keys::kTovaniConsent, 1); },
        "PRIVACY POLICY",
        [] {
            // Without a policy page the notice comes back once the player has
            // read why, so it can still be accepted in this run.
            OpenConfiguredAddress(AppSettings::Current().privacyPolicyUrl, "privacy-policy",
                                  "privacyPolicyUrl", [] { Show(); });
        });
}

}  // namespace tovani
