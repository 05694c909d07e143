/*
 * Plays the chimp test's one-shot clips and builds the button pair that turns them on and off. The
 * player consults only the game's own setting before a clip, while the pair treats the shared
 * setting as the master and copies it over the own one in Update. A change made to the own setting
 * alone therefore lasts only until the pair's next Update. The two Place functions create the
 * objects and connect clips, audio source and button actions.
 */
#include "games/chimptest/scene/SoundManagerLumen.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/services/Prefs.h"
#include "games/chimptest/scene/ChimpKeys.h"
#include "kit/PrefKeys.h"
#include "kit/Widgets.h"

namespace chimp {

using engine::Prefs;

bool SoundManagerLumen::SoundIsOn() {
    // A missing key counts as on, but any stored value other than 1 counts as off.
    return Prefs::Current().GetInt(keys::kSoundOn, 1) == 1;
}
void SoundManagerLumen::SetSoundOn() {
    Prefs::Current().SetInt(keys::kSoundOn, 1);
}
void SoundManagerLumen::SetSoundOff() {
    Prefs::Current().SetInt(keys::kSoundOn, 0);
}

void SoundManagerLumen::PlaySoundClick() {
    PlayOnce(clickSound);
}
void SoundManagerLumen::PlaySoundFail() {
    PlayOnce(failSound);
}
void SoundManagerLumen::PlaySoundFinish() {
    PlayOnce(finishSound);
}

// The setting is checked when a clip starts, so switching sound off does not stop one already
// playing. A missing source or clip just means silence.
void SoundManagerLumen::PlayOnce(const engine::AudioClipPtr& clip) {
    if (!SoundIsOn() || !audioSource || !clip) return;
    audioSource->PlayOneShot(clip);
}

// The own key is written only when it differs, not on every frame. A shared value that is neither
// constant changes no setting and no button.
void SoundButtonLumen::Update() {
    const int shared = Prefs::Current().GetInt(tovani::keys::kTovaniSound, tovani::keys::kSoundOn);
    if (shared == tovani::keys::kSoundOn) {
        if (!SoundManagerLumen::SoundIsOn()) SoundManagerLumen::SetSoundOn();
        Show(true);
    } else if (shared == tovani::keys::kSoundOff) {
        if (SoundManagerLumen::SoundIsOn()) SoundManagerLumen::SetSoundOff();
        Show(false);
    }
}

void SoundButtonLumen::SoundOff() {
    SoundManagerLumen::SetSoundOff();
    Prefs::Current().SetInt(tovani::keys::kTovaniSound, tovani::keys::kSoundOff);
    // Swaps the buttons at once instead of leaving it to the next Update.
    Show(false);
}

void SoundButtonLumen::SoundOn() {
    SoundManagerLumen::SetSoundOn();
    Prefs::Current().SetInt(tovani::keys::kTovaniSound, tovani::keys::kSoundOn);
    Show(true);
}

void SoundButtonLumen::Show(bool on) {
    if (soundOnButton && soundOnButton->activeSelf() != on) soundOnButton->SetActive(on);
    // The off button wants the opposite state, so it needs a change when its flag equals `on`:
    // with on true and the button active, it is switched off.
    if (soundOffButton && soundOffButton->activeSelf() == on) soundOffButton->SetActive(!on);
}

SoundManagerLumen* PlaceSoundManagerLumen() {
    auto* g = engine::GameObject::Create("SoundManagerLumen");
    auto* sm = g->AddComponent<SoundManagerLumen>();
    sm->audioSource = g->AddComponent<engine::AudioSource>();
    sm->clickSound = engine::ClipLibrary::Get("click");
    sm->failSound = engine::ClipLibrary::Get("wrong");
    sm->finishSound = engine::ClipLibrary::Get("correct");
    return sm;
}

SoundButtonLumen* PlaceSoundButtonLumen(engine::GameObject* parent, engine::Vector2 anchor,
                                        engine::Vector2 pos, float diameter, engine::Color face,
                                        engine::Color iconColor) {
    namespace kit = tovani::kit;
    engine::GameObject* holder =
        kit::Rect("SoundButtonLumen", parent, anchor, pos, {diameter, diameter});
    auto* pair = holder->AddComponent<SoundButtonLumen>();
    // The fields are named after the state in which the button shows, the objects after what a
    // press does, hence "SoundOff" here.
    pair->soundOnButton =
        kit::IconButton("SoundOff", holder, {0.5f, 0.5f}, {0, 0}, diameter, "sound_on", face,
                        iconColor, kit::Bind(pair, &SoundButtonLumen::SoundOff))
            ->gameObject();
    pair->soundOffButton =
        kit::IconButton("SoundOn", holder, {0.5f, 0.5f}, {0, 0}, diameter, "sound_off", face,
                        iconColor, kit::Bind(pair, &SoundButtonLumen::SoundOn))
            ->gameObject();
    // Both buttons share one spot, so one starts hidden; the first Update then applies the stored
    // setting.
    pair->soundOffButton->SetActive(false);
    return pair;
}

}  // namespace chimp
