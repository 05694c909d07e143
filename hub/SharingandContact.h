// SharingandContact: the start menu's controller. It switches between the
// games, share and settings panels (and the 2048 sub-panel), holds the start
// menu's own sound switch, quits the app on the back key, and carries the
// share and settings actions: rating, the website, the privacy policy, the
// e-mail invitation and clearing every stored score and setting.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace tovani {

class SharingandContact : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TovaniGamesMenu;
    engine::Ref<engine::GameObject> TovaniShareMenu;
    engine::Ref<engine::GameObject> TovaniSettingsMenu;
    engine::Ref<engine::GameObject> TwoOFourRight;
    engine::Ref<engine::GameObject> TovaniMSoundOFFBTN;  // shown while sound is off
    engine::Ref<engine::GameObject> TovaniMSoundONBTN;   // shown while sound is on

    // Panels.
    void ShareMenuTovani();
    void SettingsMenuTovani();
    void BacktoTovaniGames();
    void MoreTwoOFourEightGames();
    // Sound switch.
    void TovaniSoundOFF();
    void TovaniSoundON();
    // Share and settings actions.
    void RateBoxOnButtonForceShow();
    void TovaniWebsite();
    void PrivatePolicyBTNTovaniForm();
    void EmailFriendTovani();
    void DeleteAllScores();

    void Start() override;
    void Update() override;

    // The invitation link: "mailto:?subject=Tovani&body=" and the encoded
    // body, which ends by pointing to `websiteUrl` (left out when empty).
    static std::string InvitationLink(const std::string& websiteUrl);

  private:
    void ShowOnly(engine::GameObject* panel);
    void ShowSoundState();
};

// Opens a configured address. When the setting is empty (none named, or a
// malformed one left empty when read) it logs an error and tells the player
// that the address is not set up, naming the setting `key`; `then` runs when
// that notice is closed.
bool OpenConfiguredAddress(const std::string& url, const char* what, const char* key,
                           std::function<void()> then = {});

}  // namespace tovani
