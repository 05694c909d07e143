// The help panel that freezes time, the sound and music switches and how
// they meet "TovaniSound", the limit on overlapping plays, the character
// carousel, and stored values out of range.
#include "FallingFixture.h"
#include "base/Skins.h"
#include "engine/audio/Synth.h"
#include "games/2048falling/rules/Carousel2048.h"
#include "games/2048falling/scene/Character2048.h"

namespace _2048FALLING::test {
namespace {

using engine::KeyCode;
using engine::Time;

TEST_F(FallingFixture, HelpPanelFreezesTimeEvenOnTheFirstFrame) {
    Load(/*tutorialSeen=*/false);
    EXPECT_TRUE(Shown("Falling048Tutorial"));
    EXPECT_EQ(Time::timeScale(), 0);
    // Play waits under the help; closing it leaves the start screen's clock stopped.
    h.Key(KeyCode::Space);
    EXPECT_EQ(state(), GameState2048::Prepare);
    ASSERT_TRUE(h.TapObject("CloseSlidingtutorial"));
    h.Step();
    EXPECT_FALSE(Shown("Falling048Tutorial"));
    EXPECT_EQ(h.prefs().GetInt(tovani::tutorials::kFalling2048.key, 0), 1);
    EXPECT_EQ(Time::timeScale(), 0) << "the start screen holds the clock";
    h.StepSeconds(2);
    EXPECT_EQ(well().isRow, 0);

    // During a game the help stops the tile; closing it lets the tile fall on.
    Play();
    h.StepSeconds(0.7);
    ASSERT_TRUE(h.TapObject("OpenSlidingtutorial"));
    h.Step();
    EXPECT_EQ(Time::timeScale(), 0);
    const int row = well().isRow;
    const Grid frozen = well().AllTiles();
    h.Key(KeyCode::LeftArrow);
    h.StepSeconds(3);
    EXPECT_EQ(well().isRow, row);
    EXPECT_EQ(well().AllTiles(), frozen);
    ASSERT_TRUE(h.TapObject("CloseSlidingtutorial"));
    h.Step();
    EXPECT_EQ(Time::timeScale(), 1);
    h.StepSeconds(0.7);
    EXPECT_NE(well().AllTiles(), frozen);
}

// The app's sound switch wins on entering the scene; the game's own
// switches then follow the buttons.
TEST_F(FallingFixture, SoundSwitchesMeetTovaniSound) {
    struct Case {
        int tovaniSound, soundPref, musicPref;
        bool effectsOn, musicOn;
        int soundPrefAfter;
    };
    const Case cases[] = {
        {0, 0, 1, true, true, 1},    // the app's switch is on: effects on
        {1, 1, 1, false, false, 0},  // off: effects off, music silent this visit
        {0, 1, 0, true, false, 1},   // the music keeps its own switch
        {7, 1, 5, true, true, 1},    // values out of range count as on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("TovaniSound " + std::to_string(c.tovaniSound));
        h.prefs().SetInt(tovani::keys::kTovaniSound, c.tovaniSound);
        h.prefs().SetInt(keys::kSoundPreference, c.soundPref);
        h.prefs().SetInt(keys::kMusicPreference, c.musicPref);
        Load();
        SoundManager2048& sm = *SoundManager2048::Instance();
        EXPECT_EQ(sm.IsSoundOn(), c.effectsOn);
        EXPECT_EQ(sm.IsMusicOn(), c.musicOn);
        EXPECT_EQ(h.prefs().GetInt(keys::kSoundPreference, -1), c.soundPrefAfter);
        EXPECT_EQ(h.prefs().GetInt(keys::kMusicPreference, -1), c.musicPref) << "untouched";
        EXPECT_EQ(Shown("musicOnBTN"), c.musicOn);
        EXPECT_EQ(Shown("musicOffBTN"), !c.musicOn);
        if (c.tovaniSound == 0 || c.tovaniSound == 1) {
            EXPECT_EQ(Shown("soundOnBTN"), c.tovaniSound == 0);
            EXPECT_EQ(Shown("soundOffBTN"), c.tovaniSound == 1);
        }
    }

    // Toggling writes the game's and the app's switch together.
    h.prefs().SetInt(tovani::keys::kTovaniSound, 0);
    Load();
    ASSERT_TRUE(h.TapObject("soundOnBTN"));
    h.Step();
    EXPECT_EQ(h.prefs().GetInt(tovani::keys::kTovaniSound, -1), 1);
    EXPECT_EQ(h.prefs().GetInt(keys::kSoundPreference, -1), 0);
    EXPECT_TRUE(Shown("soundOffBTN"));
    sounds.clear();
    Play();
    h.StepSeconds(2);
    EXPECT_EQ(Count("audioClipCol"), 0) << "effects off: no fall steps heard";
    ASSERT_TRUE(h.TapObject("soundOffBTN"));
    h.Step();
    EXPECT_EQ(h.prefs().GetInt(tovani::keys::kTovaniSound, -1), 0);
    EXPECT_EQ(h.prefs().GetInt(keys::kSoundPreference, -1), 1);
    EXPECT_EQ(Count("button"), 1) << "the click is heard once the effects are on";

    SoundManager2048& sm = *SoundManager2048::Instance();
    EXPECT_EQ(sm.musicState, MusicState::Playing);
    ASSERT_TRUE(h.TapObject("musicOnBTN"));
    h.Step();
    EXPECT_EQ(sm.musicState, MusicState::Paused);
    EXPECT_EQ(h.prefs().GetInt(keys::kMusicPreference, -1), 0);
    ASSERT_TRUE(h.TapObject("musicOffBTN"));
    h.Step();
    EXPECT_EQ(sm.musicState, MusicState::Playing);
    EXPECT_EQ(h.prefs().GetInt(keys::kMusicPreference, -1), 1);
}

// A restart is the same visit: music switched on over the app's sound-off
// stays on.
TEST_F(FallingFixture, RestartKeepsTheSwitchesOfTheVisit) {
    h.prefs().SetInt(tovani::keys::kTovaniSound, 1);
    Load();
    ASSERT_FALSE(SoundManager2048::Instance()->IsMusicOn());
    ASSERT_TRUE(h.TapObject("musicOffBTN"));
    h.Step();
    ASSERT_TRUE(SoundManager2048::Instance()->IsMusicOn());
    Play();
    ASSERT_TRUE(h.TapObject("pauseFalling"));
    h.Step();
    ASSERT_TRUE(h.TapObject("mainCanvas/pausePanel/Card/RestartGame"));
    h.StepSeconds(0.8);  // the reload, then the curtain
    ASSERT_EQ(state(), GameState2048::Playing);
    EXPECT_TRUE(SoundManager2048::Instance()->IsMusicOn());
    EXPECT_FALSE(SoundManager2048::Instance()->IsSoundOn());
    EXPECT_TRUE(Shown("musicOnBTN"));
}

TEST_F(FallingFixture, EighthOverlappingPlayOfASoundIsSkipped) {
    Load();
    SoundManager2048& sm = *SoundManager2048::Instance();
    sounds.clear();
    int started = 0;
    for (int i = 0; i < 9; ++i) started += sm.PlaySound(sm.audioClipScore) ? 1 : 0;
    EXPECT_EQ(started, 7);
    EXPECT_EQ(sm.audioClipScore.playing, 7);
    EXPECT_TRUE(sm.PlaySound(sm.tick)) << "each sound counts its own plays";
    // The counts fall after 0.7 of the clip's length, on real time.
    h.StepSeconds(sm.audioClipScore.clip->length() + 0.1);
    EXPECT_EQ(sm.audioClipScore.playing, 0);
    EXPECT_TRUE(sm.PlaySound(sm.audioClipScore));
}

// Without an audio device the music is not synthesized: its silent stand-in
// is the same eight-second loop, and it plays and wraps round on the clock.
TEST_F(FallingFixture, WithoutADeviceTheMusicIsASilentLoopThatStillPlays) {
    Load();
    Play();
    SoundManager2048& sm = *SoundManager2048::Instance();
    ASSERT_TRUE(sm.background.clip);
    EXPECT_TRUE(sm.background.clip->silent());
    EXPECT_EQ(sm.background.clip->name(), "falling_music");
    EXPECT_EQ(sm.background.clip->samples(),
              engine::Synth::Loop(8.f, engine::SynthMode::Silent).Build("x")->samples());
    EXPECT_EQ(sm.musicSource->clip, sm.background.clip);
    EXPECT_TRUE(sm.musicSource->isPlaying());
    const float before = sm.musicSource->time();
    h.StepSeconds(8);
    EXPECT_TRUE(sm.musicSource->isPlaying());
    EXPECT_NEAR(sm.musicSource->time(), before, 0.05f);  // once round the loop
}

TEST_F(FallingFixture, GameOverStopsTheMusic) {
    Load();
    Play();
    SoundManager2048& sm = *SoundManager2048::Instance();
    EXPECT_EQ(sm.musicState, MusicState::Playing);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(sm.musicState, MusicState::Stopped);
    EXPECT_EQ(Count("gameOver"), 1);
}

TEST_F(FallingFixture, CarouselSelectsAndUnlocksCharacters) {
    const auto& designs = FallingCharacters();
    ASSERT_GE(designs.size(), 5u);
    h.prefs().SetInt(keys::kHighScore, designs[1].price);  // enough for the second one only
    Load();
    ASSERT_TRUE(h.TapObject("ShowCharacterSelectionScene"));
    h.Step(2);
    EXPECT_FALSE(Shown("mainCanvas"));
    EXPECT_TRUE(Shown("characterSelectionScreen"));
    EXPECT_EQ(h.TextOf("characterNameText"), designs[0].name);
    EXPECT_TRUE(Shown("SelectCharacter")) << "the first one is free";

    ASSERT_TRUE(h.TapObject("NextCharacter"));
    h.Step();
    EXPECT_EQ(h.TextOf("characterNameText"), designs[1].name);
    EXPECT_TRUE(Shown("UnlockCharacter"));
    EXPECT_FALSE(Shown("SelectCharacter"));
    ASSERT_TRUE(h.TapObject("UnlockCharacter"));
    h.Step();
    EXPECT_EQ(h.prefs().GetInt(tovani::base::SkinKey(designs[1].name), 0), 1);
    EXPECT_TRUE(Shown("SelectCharacter"));
    EXPECT_FALSE(Shown("UnlockCharacter"));
    EXPECT_EQ(Count("unlock"), 1);
    ASSERT_TRUE(h.TapObject("SelectCharacter"));
    h.Step();
    EXPECT_EQ(h.prefs().GetInt(keys::kCurrentCharacter, -1), 1);
    EXPECT_EQ(h.TextOf("SelectCharacter"), "SELECTED");

    // The third one costs more than the best: it stays locked.
    h.Key(KeyCode::RightArrow);
    h.Step();
    EXPECT_EQ(h.TextOf("characterNameText"), designs[2].name);
    ASSERT_TRUE(h.TapObject("UnlockCharacter"));
    h.Step();
    EXPECT_EQ(h.prefs().GetInt(tovani::base::SkinKey(designs[2].name), 0), 0);
    EXPECT_TRUE(Shown("UnlockCharacter"));
    EXPECT_NE(h.TextOf("priceText").find(std::to_string(designs[2].price)), std::string::npos);
    EXPECT_EQ(Count("unlock"), 1);

    // A swipe with no time between press and release is judged by distance.
    h.Down(800, 700);
    h.Up(200, 700);
    h.Step();
    EXPECT_EQ(h.TextOf("characterNameText"), designs[3].name);

    ASSERT_TRUE(h.TapObject("CloseCharacterSelectionScene"));
    h.Step();
    EXPECT_TRUE(Shown("mainCanvas"));
    EXPECT_EQ(state(), GameState2048::Prepare) << "the game is not changed";
}

// Stored values out of range are clamped: a negative best, a character
// index past the list, a chosen character that is locked.
TEST_F(FallingFixture, StoredValuesOutOfRangeAreClamped) {
    struct Case {
        int best, character;
        int shownBest, chosen;
    };
    const Case cases[] = {{-500, 99, 0, 5}, {120, -3, 120, 0}, {0, 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", character " +
                     std::to_string(c.character));
        h.prefs().SetInt(keys::kHighScore, c.best);
        h.prefs().SetInt(keys::kCurrentCharacter, c.character);
        // The last one is unlocked by hand; the third one is locked.
        h.prefs().SetInt(tovani::base::SkinKey(FallingCharacters().back().name), 1);
        Load();
        EXPECT_EQ(h.TextOf("bestScoreText"), std::to_string(c.shownBest));
        EXPECT_EQ(engine::FindObjectOfType<CharacterManager2048>(true)->currentCharacterIndex,
                  c.chosen);
    }
}

}  // namespace
}  // namespace _2048FALLING::test
