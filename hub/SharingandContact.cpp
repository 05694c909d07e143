/*
 * Acts on the start menu's buttons: each handler switches panels, changes a setting, opens an
 * address or asks for confirmation, then logs an analytics event. Panel switches mostly go through
 * ShowOnly, which keeps one of the four panels active and plays its entrance. The sound buttons
 * mirror the stored sound setting, which is read when the menu starts and again after the scores
 * are cleared. Addresses come from the app settings at the moment of use, and an empty one leads
 * to a notice instead of a browser.
 */
#include "hub/SharingandContact.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/Alert.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppSettings.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Prefs.h"
#include "engine/services/RatePrompt.h"
#include "kit/MenuAnimation.h"
#include "kit/PrefKeys.h"
#include "kit/ResumeFile.h"
#include "kit/SoundSetting.h"

namespace tovani {

using namespace engine;

namespace {

// Already percent-encoded, so text added to it must be encoded too. It ends in two encoded spaces,
// which separate it from the website sentence that InvitationLink may append.
constexpr const char* kEmailBody =
    "Hey%2C%20%0A%0ACheck%20out%20this%20new%20app%20I%20found%20called%20Tovani.%20%20It's%20a%"
    "20free%"
    "20collection%20of%20classic%20games%20like%20memory%2C%20word%20search%2C%20minesweeper%2C%"
    "20sudoku%"
    "2C%20slide%20puzzles%2C%20plus%20many%20more.%20%20There's%20no%20signup%20or%20registration.%"
    "20%"
    "20It's%20great.%20%20";

// Encodes like the stored body: everything but letters, digits, "-._~" and
// apostrophes is percent-encoded.
std::string EncodeLikeBody(const std::string& text) {
    // Each other byte becomes a percent sign and two hex digits: '/' is 0x2F, so c >> 4 is 2 and c
    // & 15 is 15, giving "%2F". The loop variable is unsigned because a negative char, as in UTF-8
    // text, would index outside the digit table.
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.' || c == '_' || c == '~' || c == '\'';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void RunEntrance(GameObject* panel) {
    if (!panel) return;
    if (auto* anim = panel->GetComponent<MenuAnimation>()) anim->RunAnimation();
}

}  // namespace

// Returns false when nothing is configured, otherwise the result of OpenUrl. When the address is
// not empty, `then` is dropped without being called.
bool OpenConfiguredAddress(const std::string& url, const char* what, const char* key,
                           std::function<void()> then) {
    if (url.empty()) {
        Log::Error(std::string("[SharingandContact] No valid ") + what +
                   " address is configured; nothing was opened.");
        Alert::Show(AppSettings::kNotSetUpTitle,
                    AppSettings::NotSetUpMessage(std::string("its ") + what + " page", key), "OK",
                    std::move(then));
        return false;
    }
    return OpenUrl(url);
}

std::string SharingandContact::InvitationLink(const std::string& websiteUrl) {
    std::string body = kEmailBody;
    if (!websiteUrl.empty()) body += EncodeLikeBody("For more information, visit " + websiteUrl);
    return "mailto:?subject=Tovani&body=" + body;
}

// The launch is registered before TryShow, so the prompt decides with this launch already
// registered. The panels are then put into their first state whatever the scene builder left
// active.
void SharingandContact::Start() {
    RatePrompt& rate = RatePrompt::Current();
    rate.RegisterLaunch();
    rate.TryShow();
    if (TovaniGamesMenu) TovaniGamesMenu->SetActive(true);
    if (TovaniShareMenu) TovaniShareMenu->SetActive(false);
    if (TovaniSettingsMenu) TovaniSettingsMenu->SetActive(false);
    if (TwoOFourRight) TwoOFourRight->SetActive(false);
    ShowSoundState();
}

// A setting that is neither Off nor On leaves both buttons as they were.
void SharingandContact::ShowSoundState() {
    const kit::SoundSetting sound = kit::ReadSoundSetting();
    if (sound == kit::SoundSetting::Off) {
        if (TovaniMSoundOFFBTN) TovaniMSoundOFFBTN->SetActive(true);
        if (TovaniMSoundONBTN) TovaniMSoundONBTN->SetActive(false);
    } else if (sound == kit::SoundSetting::On) {
        if (TovaniMSoundOFFBTN) TovaniMSoundOFFBTN->SetActive(false);
        if (TovaniMSoundONBTN) TovaniMSoundONBTN->SetActive(true);
    }
}

void SharingandContact::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

// Hides the other panels before showing the chosen one, which is left active if it already was.
// The entrance runs either way, so pressing the current tab plays it again.
void SharingandContact::ShowOnly(GameObject* panel) {
    for (GameObject* p : {TovaniGamesMenu.get(), TovaniShareMenu.get(), TovaniSettingsMenu.get(),
                          TwoOFourRight.get()})
        if (p && p != panel) p->SetActive(false);
    if (panel) panel->SetActive(true);
    RunEntrance(panel);
}

void SharingandContact::ShareMenuTovani() {
    ShowOnly(TovaniShareMenu);
    Analytics::Log("share_button");
}

void SharingandContact::SettingsMenuTovani() {
    ShowOnly(TovaniSettingsMenu);
    Analytics::Log("setting_menu_button");
}

void SharingandContact::BacktoTovaniGames() {
    ShowOnly(TovaniGamesMenu);
    Analytics::Log("back_tohome_button");
}

// Leaves the share and settings panels alone, because this is pressed from a card on the games
// panel, where they are hidden already. No entrance is played.
void SharingandContact::MoreTwoOFourEightGames() {
    if (TovaniGamesMenu) TovaniGamesMenu->SetActive(false);
    if (TwoOFourRight) TwoOFourRight->SetActive(true);
    Analytics::Log("204_menu_button");
}

void SharingandContact::TovaniSoundOFF() {
    if (TovaniMSoundOFFBTN) TovaniMSoundOFFBTN->SetActive(true);
    if (TovaniMSoundONBTN) TovaniMSoundONBTN->SetActive(false);
    kit::WriteSoundSetting(false);
}

void SharingandContact::TovaniSoundON() {
    if (TovaniMSoundOFFBTN) TovaniMSoundOFFBTN->SetActive(false);
    if (TovaniMSoundONBTN) TovaniMSoundONBTN->SetActive(true);
    kit::WriteSoundSetting(true);
}

// Force is called only when a rating address is set; otherwise the notice names the setting to
// fill in. The event is logged in both cases.
void SharingandContact::RateBoxOnButtonForceShow() {
    if (RatePrompt::Current().HasAddress())
        RatePrompt::Current().Force();
    else
        Alert::Show(AppSettings::kNotSetUpTitle,
                    AppSettings::NotSetUpMessage("a page to rate it on", "ratingUrl"), "OK");
    Analytics::Log("rate_box");
}

void SharingandContact::TovaniWebsite() {
    OpenConfiguredAddress(AppSettings::Current().websiteUrl, "website", "websiteUrl");
    // Logged whether or not an address was opened, so the event counts presses rather than visits.
    Analytics::Log("website_button");
}

void SharingandContact::PrivatePolicyBTNTovaniForm() {
    OpenConfiguredAddress(AppSettings::Current().privacyPolicyUrl, "privacy-policy",
                          "privacyPolicyUrl");
    Analytics::Log("private_policy_button");
}

// The link is built when OK is pressed, not when the alert is shown, so it uses the website
// address configured at that moment.
void SharingandContact::EmailFriendTovani() {
    Alert::Show(
        "EMAIL A FRIEND",
        "Thank you for sharing Tovani with your friends.  To share, just enter your friend's "
        "email into the TO: field. ",
        "OK", [] { OpenUrl(InvitationLink(AppSettings::Current().websiteUrl)); });
    Analytics::Log("email_friend_button");
}

// Nothing is deleted until OK is pressed; Cancel has no handler. The deletion does not depend on
// this component, so it completes even if the menu is gone by then, and only the refresh of the
// sound buttons is skipped.
void SharingandContact::DeleteAllScores() {
    Ref<SharingandContact> self = this;
    Alert::Show(
        "CLEAR SCORES",
        "WARNING:  You are about to clear all game score data and sound settings for Tovani.  You "
        "will NOT be able to retreive them after.  Are you sure you want to continue?",
        "OK",
        [self] {
            Prefs::Current().DeleteAll();
            kit::ClearAllResumeFiles();
            Log::Info("[SharingandContact] Every stored score and setting was cleared.");
            // The sound setting is back to on: let the switch say so.
            if (self) self->ShowSoundState();
        },
        "Cancel");
    Analytics::Log("clear_scores_button");
}

}  // namespace tovani
