/*
 * Plays each effect by putting its clip into one shared audio source and starting it, and switches
 * sound through that source's volume. Start applies the stored setting to the volume and the
 * button pair. After that, EnableSound and DisableSound change volume, setting and pair together,
 * so the three stay in agreement.
 */
#include "kit/SoundManagerMS.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/services/Prefs.h"
#include "kit/PrefKeys.h"
#include "kit/SoundSetting.h"

namespace tovani {

using engine::Prefs;

void SoundManagerMS::SingletonAwake() {
    // A source that is already assigned is kept; the lookup only fills an empty reference.
    if (!mySources) mySources = GetComponent<engine::AudioSource>();
}

void SoundManagerMS::Start() {
    // Two separate reads, so a value other than 0 or 1 leaves the volume and
    // both buttons as the scene designed them.
    if (kit::ReadSoundSetting() == kit::SoundSetting::On) {
        if (mySources) mySources->volume = 1;
        ShowPair(true);
    }
    if (kit::ReadSoundSetting() == kit::SoundSetting::Off) {
        if (mySources) mySources->volume = 0;
        ShowPair(false);
    }
}

void SoundManagerMS::MakeClickSound() {
    PlayClip(clickSound);
}
void SoundManagerMS::MakeBingoSound() {
    PlayClip(bingoSound);
}
void SoundManagerMS::MakeGameClearSound() {
    PlayClip(gameClearSound);
}
void SoundManagerMS::MakeGameOverSound() {
    PlayClip(gameOverSound);
}
void SoundManagerMS::clearRoundGameOverMusic() {
    PlayClip(gameOverMenuSound);
}

void SoundManagerMS::PlayClip(const engine::AudioClipPtr& clip) {
    if (!mySources) return;
    mySources->clip = clip;
    MakeSound();
}

void SoundManagerMS::MakeSound() {
    if (mySources) mySources->Play();
}

void SoundManagerMS::EnableSound() {
    // The click starts first and the volume rises after, so the click is heard.
    MakeClickSound();
    if (mySources) mySources->volume = 1;
    kit::WriteSoundSetting(true);
    ShowPair(true);
}

void SoundManagerMS::DisableSound() {
    // The volume belongs to the shared source, so an effect still in progress falls silent too.
    if (mySources) mySources->volume = 0;
    kit::WriteSoundSetting(false);
    ShowPair(false);
}

void SoundManagerMS::ShowPair(bool soundOn) {
    // One flag drives both objects in opposite directions, so the two are never shown together. A
    // scene that sets no pair leaves both references empty, and sound still switches.
    if (MSSoundOnButton) MSSoundOnButton->SetActive(soundOn);
    if (MSSoundOffButton) MSSoundOffButton->SetActive(!soundOn);
}

SoundManagerMS* PlaceSoundManagerMS(engine::GameObject* parent) {
    auto* g = engine::GameObject::Create("SoundManagerMS", parent);
    // The source is added before the manager, so the lookup in SingletonAwake can find it even if
    // it runs before mySources is assigned below.
    auto* source = g->AddComponent<engine::AudioSource>();
    auto* sm = g->AddComponent<SoundManagerMS>();
    sm->mySources = source;
    sm->clickSound = engine::ClipLibrary::Get("click");
    sm->bingoSound = engine::ClipLibrary::Get("bingo");
    sm->gameClearSound = engine::ClipLibrary::Get("win");
    sm->gameOverSound = engine::ClipLibrary::Get("game_over");
    sm->gameOverMenuSound = engine::ClipLibrary::Get("game_over_menu");
    return sm;
}

}  // namespace tovani
