/*
 * Shows the privacy notice at each start of the scene until its acceptance is stored in the
 * preferences.
 */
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
           "was opened are kept in a file on this device, and nothing is sent anywhere.\n\n"
           "More information can be found in our Privacy Policy.\n\n"
           "To continue playing,  you need to confirm that you have read and agree to our Privacy "
           "Policy. \n ";
}

void TovaniConsent::Start() {
    // A missing entry reads as 0, which means not accepted; any other value ends the matter.
    if (Prefs::Current().GetInt(keys::kTovaniConsent, 0) != 0) return;
    // The notice may still be up from an earlier start of the scene.
    if (const AlertData* pending = Alert::Pending(); pending && pending->title == kTitle) return;
    // Only "ACCEPT" stores anything. "PRIVACY POLICY" opens the page and leaves the setting at 0,
    // so reading the policy does not count as agreeing to it.
    Alert::Show(
        kTitle, Message(), "ACCEPT", [] { Prefs::Current().SetInt(keys::kTovaniConsent, 1); },
        "PRIVACY POLICY",
        [] { OpenConfiguredAddress(AppSettings::Current().privacyPolicyUrl, "privacy-policy"); });
}

}  // namespace tovani
