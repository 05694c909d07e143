/*
 * Keeps three things in step: the title's two toggles, the flags in GameData, and the stored
 * settings. Start brings the flags to the toggles, and OnToggle carries a change back to the flags
 * and the stores. Music is driven by polling: EnergyMusic compares its flag with the audio source
 * every frame, so OnToggle never touches the source itself. Effects go through SoundManagerMS
 * instead.
 */
#include "games/energylink/scene/PanelMain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "games/energylink/scene/EnergyKeys.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Localization.h"
#include "games/energylink/scene/ScreenFade.h"
#include "kit/BackToStartMenu.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/SoundSetting.h"

namespace energylink {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

void PanelMain::Start() {
    GameManager2::init();
    GameData& d = GameData::getInstance();
    d.cLevel = -1;
    if (fade) fade->fadeOut();
    // Set without notifying, so that showing the current value does not count as a change made by
    // the player.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(d.isSoundOn == 1);
    // The toggle shows effects on unless the app's sound setting is off.
    d.isSfxOn = kit::ReadSoundSetting() == kit::SoundSetting::Off ? 0 : 1;
    if (toggleSFX) toggleSFX->SetIsOnWithoutNotify(d.isSfxOn == 1);
    for (const char* name : {"btnStart", "btnMore", "btnReview"})
        if (GameObject* b = GameObject::Find(name))
            if (Text* t = b->GetComponentInChildren<Text>(true)) t->text = Localization::Get(name);
}

void PanelMain::Update() {
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))
        OnClick("btnStart");
}

// A second press during the fade clicks again, but ScreenFade drops the repeated request, so the
// level menu loads once.
void PanelMain::OnClick(const std::string& button) {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (button == "btnStart") {
        if (fade)
            fade->fadeIn("LevelMenu");
        else
            SceneManager::LoadScene("LevelMenu");
    } else if (button == "btnMore") {
        tovani::LoadStartMenu();
    }
}

void PanelMain::OnToggle(const std::string& toggle, bool on) {
    GameData& d = GameData::getInstance();
    if (toggle == "ToggleMusic") {
        kit::Play(&SoundManagerMS::MakeClickSound);
        d.isSoundOn = on ? 1 : 0;
        kit::StatsStore().SetInt(keys::kSound, d.isSoundOn);
    } else if (toggle == "ToggleSfx") {
        d.isSfxOn = on ? 1 : 0;
        kit::StatsStore().SetInt(keys::kSfx, d.isSfxOn);
        // Switching on clicks once the sound is back; switching off is silent.
        if (SoundManagerMS* sm = SoundManagerMS::Instance()) {
            if (on)
                sm->EnableSound();
            else
                sm->DisableSound();
        } else {
            // With no sound manager to switch, the setting is written directly, so the next Start
            // still reads the player's choice.
            kit::WriteSoundSetting(on);
        }
    }
}

void EnergyMusic::Update() {
    AudioSource* s = source.get();
    if (!s) return;
    const bool wanted = GameData::getInstance().isSoundOn == 1;
    // Play is called only while the source is silent; calling it on every frame would keep asking
    // for a loop that already runs.
    if (wanted && !s->isPlaying()) {
        s->Play();
    } else if (!wanted && s->isPlaying()) {
        s->Stop();
    }
}

}  // namespace energylink
