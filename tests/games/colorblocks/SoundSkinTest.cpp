// The run-wide sound manager and its keys, the block skins, coins and the
// skin carousel.
#include "BlocksFixture.h"
#include "engine/input/Input.h"
#include "kit/PrefKeys.h"

namespace colorblocks::test {
namespace {

namespace pk = tovani::keys;

// The instance is looked up on every call and dereferenced unchecked, so a scene must have been
// loaded first.
SoundManagerBlocks& sm() {
    return *SoundManagerBlocks::Instance();
}

// A global value of 1 forces mute on and 0 forces it off, whatever was stored before. Any other
// value, here 7, leaves the stored mute as it was, which is why 7 is tried with both.
TEST_F(BlocksFixture, TheGlobalSoundSwitchWinsWhenTheSceneStarts) {
    struct Case {
        int global;
        int muteBefore;
        int muteAfter;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}, Case{7, 1, 1}, Case{7, 0, 0}}) {
        // Each case needs untouched preferences and a first scene start, so it gets its own
        // harness. The fixture's own harness loads nothing in this test, so the instance checked
        // below belongs to the fresh one.
        engine::testing::Harness fresh(3);
        fresh.Register(kSceneName, BuildColorBlocksScene);
        fresh.prefs().SetInt("BlocksTutorial", 1);
        fresh.prefs().SetInt(pk::kTovaniSound, c.global);
        fresh.prefs().SetInt(pk::kMutePreference, c.muteBefore);
        ASSERT_TRUE(fresh.Load(kSceneName));
        fresh.Step(1);
        EXPECT_EQ(fresh.prefs().GetInt(pk::kMutePreference, -1), c.muteAfter) << c.global;
        EXPECT_EQ(SoundManagerBlocks::Instance()->player->mute, c.muteAfter == 1) << c.global;
    }
}

// The sound manager outlives the scene, so a copy made only when it is created would miss a switch
// changed on the start menu. This checks that entering the scene again repeats the copy.
TEST_F(BlocksFixture, TheGlobalSwitchIsCopiedAgainEachTimeTheSceneIsEntered) {
    Load();
    ASSERT_FALSE(sm().player->mute);
    h.Key(engine::KeyCode::Escape);
    h.Step(2);
    ASSERT_EQ(h.SceneName(), "CS_StartMenu");
    h.prefs().SetInt(pk::kTovaniSound, 1);  // switched off on the start menu
    ASSERT_TRUE(h.Load(kSceneName));
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt(pk::kMutePreference, 0), 1);
    EXPECT_TRUE(SoundManagerBlocks::Instance()->player->mute);
    EXPECT_TRUE(Shown("soundOffBtn"));
}

TEST_F(BlocksFixture, TogglingMuteWritesBothKeysAndTheButtonsFollow) {
    Load();
    EXPECT_TRUE(Shown("soundOnBtn"));
    EXPECT_FALSE(Shown("soundOffBtn"));
    ASSERT_TRUE(h.TapObject("soundOnBtn"));
    h.Step(1);
    // The default passed to each read is the opposite of the expected value, so a key that was
    // never written fails the check too.
    EXPECT_EQ(h.prefs().GetInt(pk::kMutePreference, 0), 1);
    EXPECT_EQ(h.prefs().GetInt(pk::kTovaniSound, 0), 1);
    EXPECT_TRUE(sm().player->mute);
    EXPECT_TRUE(Shown("soundOffBtn"));
    EXPECT_FALSE(Shown("soundOnBtn"));
    ASSERT_TRUE(h.TapObject("soundOffBtn"));
    h.Step(1);
    EXPECT_EQ(h.prefs().GetInt(pk::kMutePreference, 1), 0);
    EXPECT_EQ(h.prefs().GetInt(pk::kTovaniSound, 1), 0);
    EXPECT_FALSE(sm().player->mute);
}

TEST_F(BlocksFixture, EightPlaysOfOneSoundGiveSevenOverlappingAtFallingVolumes) {
    Load();
    sounds.clear();
    for (int i = 0; i < 8; ++i) sm().PlaySound(sm().getPoint, true, 1);
    ASSERT_EQ(sounds.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(sounds[i].second, 1.0f / float(i + 1), 1e-6);
    EXPECT_EQ(sm().getPoint.simultaneousPlayCount, 7);
    h.StepSeconds(sm().getPoint.clip->length());  // 0.7 of the length has passed
    EXPECT_EQ(sm().getPoint.simultaneousPlayCount, 0);
    sm().PlaySound(sm().getPoint, true, 1);
    EXPECT_NEAR(sounds.back().second, 1.0f, 1e-6);
}

TEST_F(BlocksFixture, MusicPlaysWithTheGamePausesWithTheSwitchAndStopsAtTheEnd) {
    Play();
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Playing);
    EXPECT_TRUE(Shown("musicOnBtn"));
    ASSERT_TRUE(h.TapObject("musicOnBtn"));
    h.Step(1);
    EXPECT_EQ(h.prefs().GetInt(pk::kMusicPreference, 1), 0);
    // The switch pauses the music, while the end of the game stops it. The two states are kept
    // apart so that switching back on can resume.
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Paused);
    EXPECT_TRUE(Shown("musicOffBtn"));
    EXPECT_FALSE(Shown("musicOnBtn"));
    ASSERT_TRUE(h.TapObject("musicOffBtn"));
    h.Step(1);
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Playing);
    // Called directly, this skips the no-more-moves notice and its wait, so the music state can be
    // checked at once.
    gm().GameOver();
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Stopped);
}

// Because the manager survives the scene change, its player is not destroyed along with the scene
// and the music has to be stopped explicitly. Both the recorded state and the player itself are
// checked, as they could disagree.
TEST_F(BlocksFixture, TheMusicEndsWithTheSceneThoughTheManagerLivesOn) {
    Play();
    ASSERT_EQ(sm().musicState, Kestrel::PlayingState::Playing);
    h.Key(engine::KeyCode::Escape);
    h.Step(2);
    ASSERT_EQ(h.SceneName(), "CS_StartMenu");
    ASSERT_NE(SoundManagerBlocks::Instance(), nullptr);
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Stopped);
    EXPECT_FALSE(sm().player->isPlaying());
}

TEST_F(BlocksFixture, WithMusicOffANewGameStartsSilentAndTheSwitchStartsIt) {
    // Set before the scene loads so that the game starts with music off. The state is then
    // Stopped, not Paused, and the switch has to start the music rather than resume it.
    h.prefs().SetInt(pk::kMusicPreference, 0);
    Play();
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Stopped);
    EXPECT_TRUE(Shown("musicOffBtn"));
    ASSERT_TRUE(h.TapObject("musicOffBtn"));
    h.Step(1);
    EXPECT_EQ(sm().musicState, Kestrel::PlayingState::Playing);
}

TEST_F(BlocksFixture, TheSoundManagerAndKeepersOutliveAReload) {
    Play();
    SoundManagerBlocks* first = SoundManagerBlocks::Instance();
    ScoreManagerBlocks* score = ScoreManagerBlocks::Instance();
    // No delay is asked for, and the three frames give the reload time to happen.
    gm().RestartGame(0);
    h.Step(3);
    EXPECT_EQ(SoundManagerBlocks::Instance(), first);
    EXPECT_EQ(ScoreManagerBlocks::Instance(), score);
    // Equal pointers alone would not reveal a second manager built by the reloaded scene, so the
    // objects are counted as well, inactive ones included.
    EXPECT_EQ(engine::FindObjectsOfType<SoundManagerBlocks>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<CharacterManagerBlocks>(true).size(), 1u);
}

// The skin a dealt piece's squares were copied from.
std::string SkinOfDealtSquares(PentominoHolder* piece) {
    // Only the first square is read, standing for the whole piece. A piece built without a skin
    // template has no such component and gives an empty name.
    auto* info = piece->pentominoUnitList[0]->GetComponent<CharacterBlocks>();
    return info ? info->characterName : "";
}

// The stored index is shared with Falling 2048, whose characters have their
// own unlock keys: a skin is worn only when it is free or bought here, and
// the skin screen opens on the one worn.
TEST_F(BlocksFixture, NewPiecesTakeTheStoredSkinClampedToTheListWhenItIsOwned) {
    struct Case {
        int stored;
        const char* bought;  // a skin key holding 1, or null
        const char* skin;
    };
    // A stored 99 is clamped to the last skin, STAR, and -3 to the first. Ownership is tested on
    // the clamped skin: index 3 with only GEM bought falls back to CLASSIC, because GEM sits at
    // index 2.
    for (const Case& c :
         {Case{0, nullptr, "CLASSIC"}, Case{2, "GEM", "GEM"}, Case{99, "STAR", "STAR"},
          Case{-3, nullptr, "CLASSIC"}, Case{3, nullptr, "CLASSIC"}, Case{3, "GEM", "CLASSIC"},
          Case{99, nullptr, "CLASSIC"}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.bought ? c.bought : ""));
        engine::testing::Harness fresh(5);
        fresh.Register(kSceneName, BuildColorBlocksScene);
        fresh.prefs().SetInt("BlocksTutorial", 1);
        fresh.prefs().SetInt(pk::kCurrentCharacter, c.stored);
        if (c.bought) fresh.prefs().SetInt(c.bought, 1);
        ASSERT_TRUE(fresh.Load(kSceneName));
        fresh.Step(1);
        ASSERT_TRUE(fresh.TapObject("ShowCharacterSelectionScene"));
        fresh.Step(3);
        EXPECT_EQ(fresh.TextOf("nameText"), c.skin);
        // The fallback skin must also be marked as worn, even where the stored index points to
        // another one.
        EXPECT_EQ(fresh.TextOf("SelectCharacter"), "IN USE");
        ASSERT_TRUE(fresh.TapObject("CloseCharacterSelectionScene"));
        fresh.Step(2);
        ASSERT_TRUE(fresh.TapObject("playBtn"));
        fresh.Step(5);
        // Squares get their skin when they are dealt, so the pieces can be checked only after
        // PLAY.
        for (auto& piece : pentominoBar::Instance()->pentominoHolderList) {
            EXPECT_EQ(SkinOfDealtSquares(piece.get()), c.skin);
        }
        // Falling back or clamping must not write the corrected index back: a stored 99 still
        // reads 99 afterwards, since the other game uses the same key.
        EXPECT_EQ(fresh.prefs().GetInt(pk::kCurrentCharacter, 0), c.stored)
            << "the key stays shared";
    }
}

TEST_F(BlocksFixture, CoinsReadFromTheStoreClampedAndSpentOnlyOnAnAffordableUnlock) {
    h.prefs().SetInt(keys::kCoins, -50);
    Load();
    auto* coins = Kestrel::CoinManager::Instance();
    EXPECT_EQ(coins->Coins(), 0);
    auto* skins = CharacterManagerBlocks::Instance();
    auto* jelly = skins->characters[1]->GetComponent<CharacterBlocks>();
    EXPECT_FALSE(jelly->Unlock());
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_FALSE(jelly->IsUnlocked());
    EXPECT_EQ(h.prefs().GetInt("JELLY", 0), 0);
    coins->AddCoins(130);
    // The sum starts from the clamped 0, not from the stored -50, which would have given 80. It
    // reaches the store at once.
    EXPECT_EQ(h.prefs().GetInt(keys::kCoins, 0), 130);
    EXPECT_TRUE(jelly->Unlock());
    EXPECT_EQ(coins->Coins(), 30);
    EXPECT_EQ(h.prefs().GetInt("JELLY", 0), 1);
    // With 30 coins left and a price of 100, success here shows that ownership is tested before
    // the price.
    EXPECT_TRUE(jelly->Unlock());  // already unlocked: nothing more is spent
    EXPECT_EQ(coins->Coins(), 30);
    EXPECT_TRUE(skins->characters[0]->GetComponent<CharacterBlocks>()->IsUnlocked());  // free
}

class CarouselFixture : public BlocksFixture {
  protected:
    CharacterScrollerBlocks& carousel() { return *CharacterScrollerBlocks::Instance(); }
    void Open() {
        Load();
        ASSERT_TRUE(h.TapObject("ShowCharacterSelectionScene"));
        h.Step(3);
        ASSERT_TRUE(Shown("characterSelectionUI"));
    }
    float CurrentX() { return carousel().currentCharacter->transform()->position().x; }
};

TEST_F(CarouselFixture, SmallOrSlantedSwipesDoNotScrollAndAFullSwipeSnapsToTheNext) {
    Open();
    EXPECT_EQ(carousel().CurrentIndex(), 0);
    // Taken once for all three swipes, so the one that scrolls has to come last. The first is too
    // short and the second too steep, with 31 down against 60 across.
    const Vector3 at0 = carousel().listCharacter[1]->transform()->position();
    struct Case {
        float dx;
        float dy;
        bool scrolls;
    };
    for (const Case& c : {Case{-4, 0, false}, Case{-60, 31, false}, Case{-260, 10, true}}) {
        h.Down(700, 880);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            h.Move(700 + c.dx * float(i) / steps, 880 + c.dy * float(i) / steps);
        }
        h.Up(700 + c.dx, 880 + c.dy);
        // Long enough for the snap to finish; checked sooner, the skins could still be moving.
        h.StepSeconds(0.6);
        const Vector3 at1 = carousel().listCharacter[1]->transform()->position();
        EXPECT_EQ(std::fabs(at1.x - at0.x) > 0.01f, c.scrolls) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(carousel().CurrentIndex(), 1);
    EXPECT_NEAR(CurrentX(), carousel().centerPoint.x, 1e-3);
}

TEST_F(CarouselFixture, TwoReadingsInTheSameInstantDoNotDivideByZero) {
    Open();
    const Vector3 before = carousel().listCharacter[0]->transform()->position();
    h.Down(700, 880);
    // The event is pushed by hand so that it can be handled in a frame of zero length, where a
    // speed worked out as distance over time would divide by zero. Such a frame must leave the
    // skins where they are.
    engine::InputEvent move(engine::InputEvent::Type::PointerMove);
    move.position = engine::testing::Harness::ToEngine(600, 880);
    h.backend().Push(move);
    h.Frame(0);  // no time passes
    const Vector3 after = carousel().listCharacter[0]->transform()->position();
    EXPECT_TRUE(std::isfinite(after.x));
    EXPECT_FLOAT_EQ(after.x, before.x);
    h.Move(500, 880);  // the next reading, later, scrolls
    EXPECT_LT(carousel().listCharacter[0]->transform()->position().x, before.x);
}

// Follows one purchase from coins to dealt pieces: 120 coins less the price of 100 leaves 20,
// selecting stores index 1, and the pieces dealt after PLAY wear JELLY.
TEST_F(CarouselFixture, UnlockAndSelectThroughTheButtons) {
    h.prefs().SetInt(keys::kCoins, 120);
    Open();
    EXPECT_TRUE(Shown("SelectCharacter"));
    EXPECT_FALSE(Shown("priceText"));  // the free skin has no price
    EXPECT_EQ(h.TextOf("nameText"), "CLASSIC");
    ASSERT_TRUE(h.TapObject("ScrollRight"));
    h.StepSeconds(0.6);
    EXPECT_EQ(h.TextOf("nameText"), "JELLY");
    EXPECT_EQ(h.TextOf("priceText"), "100");
    EXPECT_FALSE(Shown("SelectCharacter"));
    EXPECT_TRUE(Shown("UnlockCharacter"));
    ASSERT_TRUE(h.TapObject("UnlockCharacter"));
    h.Step(2);
    EXPECT_EQ(h.TextOf("coinText"), "20");
    EXPECT_TRUE(Shown("SelectCharacter"));
    ASSERT_TRUE(h.TapObject("SelectCharacter"));
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt(pk::kCurrentCharacter, 0), 1);
    EXPECT_EQ(h.TextOf("SelectCharacter"), "IN USE");
    // The next skin costs more than is left: locked, nothing spent.
    ASSERT_TRUE(h.TapObject("ScrollRight"));
    h.StepSeconds(0.6);
    EXPECT_TRUE(Shown("lockBtn"));
    EXPECT_FALSE(Shown("UnlockCharacter"));
    // The unlock button is hidden at this point, so the method is called directly to show that it
    // refuses by itself when the coins fall short.
    carousel().UnlockCharacter();
    EXPECT_EQ(h.TextOf("coinText"), "20");
    EXPECT_EQ(h.prefs().GetInt("GEM", 0), 0);
    ASSERT_TRUE(h.TapObject("CloseCharacterSelectionScene"));
    h.Step(2);
    EXPECT_TRUE(Shown("playBtn"));
    EXPECT_FALSE(Shown("characterSelectionUI"));
    ASSERT_TRUE(h.TapObject("playBtn"));
    h.Step(3);
    EXPECT_EQ(SkinOfDealtSquares(Piece(0)), "JELLY");
}

}  // namespace
}  // namespace colorblocks::test
