// The start menu scene: panels, the sound switch, game cards and launching,
// the back key, and the share and settings actions with their alerts.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/dialogs/DialogLayer.h"
#include "engine/services/DataDir.h"
#include "engine/ui/EventSystem.h"
#include "hub/GameCatalog.h"
#include "hub/SharingandContact.h"
#include "hub/StartMenuScene.h"
#include "hub/TovaniConsent.h"
#include "kit/BackToStartMenu.h"
#include "kit/SceneEntry.h"
#include "kit/Tutorials.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

// Drives the start menu through the harness by taps and keys on named objects, then reads back the
// active objects, preferences, pending alerts, logged events and opened links. The fixture
// registers the menu and one small game scene; settings, rating prompts and further scenes are put
// in place before the menu is loaded. Reload builds the menu again over the same preferences,
// which is how the tests show what is remembered. The keyboard tests at the end reuse this fixture
// and follow the focus instead of taps.
class StartMenuTest : public hubtest::HubTest {
  protected:
    // MSGame is the only game registered here, so Minesweeper is the one playable card unless a
    // test registers more; the tests of greyed cards rely on that. BackToStartMenu makes Escape
    // return to the menu, and MSTutorial is there to be asked whether it was seen after the scores
    // are cleared.
    StartMenuTest() {
        h.Register("CS_StartMenu", BuildStartMenuScene);
        h.Register("MSGame", [](Scene&) {
            auto* c = GameObject::Create("GameController");
            c->AddComponent<BackToStartMenu>();
            c->AddComponent<MSTutorial>();
        });
    }
    // Consent is stored before the load so that the privacy notice stays away. While the notice is
    // up it takes the presses meant for the menu, so pass false only to test the notice itself or
    // something beneath it.
    void LoadMenu(bool consented = true) {
        if (consented) prefs.SetInt("TovaniConsent", 1);
        ASSERT_TRUE(h.Load("CS_StartMenu"));
    }
    // Loads the menu whatever scene is current and steps one frame before the test looks at it.
    // The preferences belong to the harness and carry over.
    void Reload() {
        h.engine().LoadNow("CS_StartMenu");
        h.Step();
    }
    SharingandContact* Menu() { return FindObjectOfType<SharingandContact>(); }
    // Returns a panel's name only when exactly one of the four is active. Any other count gives a
    // word that matches no panel, so comparing with one name also proves the other three hidden.
    const char* VisiblePanel() {
        int shown = 0;
        const char* which = "none";
        for (const char* p :
             {"TovaniGamesMenu", "TovaniShareMenu", "TovaniSettingsMenu", "TwoOFourRight"})
            if (h.IsActive(p)) {
                ++shown;
                which = p;
            }
        return shown == 1 ? which : "several";
    }
    // No pending alert reads as an empty title, so a comparison fails normally instead of going
    // through a null pointer.
    std::string AlertTitle() {
        const AlertData* a = Alert::Pending();
        return a ? a->title : std::string();
    }
};

TEST_F(StartMenuTest, FreshInstallShowsTheGamesPanelSoundOnAndThePrivacyNotice) {
    LoadMenu(false);
    EXPECT_STREQ(VisiblePanel(), "TovaniGamesMenu");
    EXPECT_TRUE(h.IsActive("TovaniMSoundONBTN"));
    EXPECT_FALSE(h.IsActive("TovaniMSoundOFFBTN"));
    // The title ends in a space and the comparison is exact, so the space has to stay.
    EXPECT_EQ(AlertTitle(), "WE VALUE YOUR PRIVACY ");
    EXPECT_TRUE(h.IsActive("AlertPanel"));
    // The check above reads the queued alert, this one the text object in the scene: together they
    // show that the alert was both raised and drawn.
    EXPECT_EQ(h.TextOf("AlertTitle"), "WE VALUE YOUR PRIVACY ");
    EXPECT_EQ(h.TextOf("AlertPositive"), "ACCEPT");
    EXPECT_EQ(h.TextOf("AlertNeutral"), "PRIVACY POLICY");
}

TEST_F(StartMenuTest, ConsentMessageHasItsParagraphsInOrder) {
    std::string m = TovaniConsent::Message();
    // A reverse search from position 0 can match only at the very start, so this tests a prefix
    // without scanning the message.
    EXPECT_EQ(m.rfind("We do not sell personal information to third party vendors.\n\n", 0), 0u);
    EXPECT_NE(m.find("kept in a file on this device and never sent"), std::string::npos);
    EXPECT_NE(m.find("\n\nMore information can be found in our Privacy Policy.\n\n"),
              std::string::npos);
    const std::string tail =
        "To continue playing,  you need to confirm that you have read and agree to our Privacy "
        "Policy. \n ";
    // The length is checked first because the subtraction below is unsigned and would wrap round
    // for a message shorter than the tail.
    ASSERT_GE(m.size(), tail.size());
    EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
}

TEST_F(StartMenuTest, ConsentComesBackUntilAcceptedAndThePolicyButtonOpensThePolicy) {
    settings.privacyPolicyUrl = "https://tovani.example/privacy";
    AppSettings::SetCurrent(settings);
    LoadMenu(false);
    ASSERT_TRUE(h.TapObject("AlertNeutral"));
    EXPECT_EQ(opened, std::vector<std::string>{settings.privacyPolicyUrl});
    EXPECT_FALSE(h.IsActive("AlertPanel"));
    // Reading the policy closes the alert but does not count as consent, so the value stays 0 and
    // the next load asks again.
    EXPECT_EQ(prefs.GetInt("TovaniConsent"), 0);

    Reload();
    EXPECT_EQ(AlertTitle(), "WE VALUE YOUR PRIVACY ");
    // Exactly one: the notice must not be queued twice by a reload.
    EXPECT_EQ(Alert::PendingCount(), 1u);
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    EXPECT_EQ(prefs.GetInt("TovaniConsent"), 1);
    Reload();
    EXPECT_EQ(Alert::Pending(), nullptr);
    EXPECT_FALSE(h.IsActive("AlertPanel"));
}

TEST_F(StartMenuTest, AlertTakesEveryPressSoTheMenuBeneathDoesNotReact) {
    LoadMenu(false);
    // The tap reports success although the button does nothing: true means that the press was
    // made, not that this object received it. The unchanged panel and the empty event list below
    // prove that the alert took it.
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    EXPECT_STREQ(VisiblePanel(), "TovaniGamesMenu");
    EXPECT_TRUE(Analytics::Recent().empty());
}

TEST_F(StartMenuTest, PanelHandlersShowExactlyOnePanelAndLogTheirEvents) {
    // An empty scene is enough here. Without any registered 2048 variant the card for that group
    // is marked as coming soon, and its panel would not open further down.
    h.Register("Quorvel/Scenes/2048Classic", [](Scene&) {});
    LoadMenu();
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    EXPECT_STREQ(VisiblePanel(), "TovaniShareMenu");
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    EXPECT_STREQ(VisiblePanel(), "TovaniSettingsMenu");
    ASSERT_TRUE(h.TapObject("BacktoTovaniGames"));
    EXPECT_STREQ(VisiblePanel(), "TovaniGamesMenu");
    ASSERT_TRUE(h.TapObject("MoreTwoOFourEightGames"));
    EXPECT_STREQ(VisiblePanel(), "TwoOFourRight");
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    EXPECT_STREQ(VisiblePanel(), "TovaniShareMenu");  // the 2048 panel goes with any panel handler
    // The fixture clears the events at the start, so this is the whole history: one event for each
    // of the five taps, and none from loading the menu.
    EXPECT_EQ(Analytics::Recent(),
              (std::vector<std::string>{"share_button", "setting_menu_button", "back_tohome_button",
                                        "204_menu_button", "share_button"}));
}

TEST_F(StartMenuTest, SoundSwitchWritesTheSettingAndShowsItsState) {
    LoadMenu();
    ASSERT_TRUE(h.TapObject("TovaniMSoundONBTN"));
    // The stored value is inverted: 1 means sound off and 0 sound on. Each button shows the
    // present state, so tapping the ON button switches off. The default of -1 tells a missing key
    // from a written 0.
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 1);
    EXPECT_TRUE(h.IsActive("TovaniMSoundOFFBTN"));
    EXPECT_FALSE(h.IsActive("TovaniMSoundONBTN"));
    Reload();
    EXPECT_TRUE(h.IsActive("TovaniMSoundOFFBTN"));
    ASSERT_TRUE(h.TapObject("TovaniMSoundOFFBTN"));
    EXPECT_EQ(prefs.GetInt("TovaniSound", -1), 0);
    EXPECT_TRUE(h.IsActive("TovaniMSoundONBTN"));
}

TEST_F(StartMenuTest, MenuAndDialogButtonsClickOnlyWhileSoundIsOn) {
    LoadMenu();
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 1);
    // Lets the click die away, so that the next count of one voice belongs to the next tap and not
    // to this one.
    h.StepSeconds(1);
    ASSERT_TRUE(h.TapObject("DeleteAllScores"));
    h.StepSeconds(1);
    ASSERT_TRUE(h.TapObject("AlertNeutral"));
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 1);
    h.StepSeconds(1);
    ASSERT_TRUE(h.TapObject("TovaniMSoundONBTN"));  // switching off is silent
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    // Zero covers both taps before it: the one that switched the sound off and the tab pressed
    // while it was off.
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 0);
    ASSERT_TRUE(h.TapObject("TovaniMSoundOFFBTN"));  // switching on clicks
    EXPECT_EQ(audio.mixer().ActiveVoiceCount(), 1);
}

TEST_F(StartMenuTest, SoundValueOtherThanZeroOrOneLeavesTheButtonsAsDesigned) {
    // 4 is neither on nor off. The menu then keeps the buttons as the scene built them rather than
    // taking any non-zero value as off.
    prefs.SetInt("TovaniSound", 4);
    LoadMenu();
    EXPECT_TRUE(h.IsActive("TovaniMSoundONBTN"));
    EXPECT_FALSE(h.IsActive("TovaniMSoundOFFBTN"));
    prefs.SetString("TovaniSound", "off");  // wrong type: reads as the default, sound on
    Reload();
    EXPECT_TRUE(h.IsActive("TovaniMSoundONBTN"));
}

TEST_F(StartMenuTest, SoundLeftOffInAGameShowsTheOffButtonBackInTheMenu) {
    LoadMenu();
    h.engine().LoadNow("MSGame");
    h.Step();
    prefs.SetInt("TovaniSound", 1);  // as a game's switch would
    // BackToStartMenu in the game scene turns Escape into a return to the menu, which reads the
    // sound setting afresh as it loads.
    h.Key(KeyCode::Escape);
    h.Step();
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    EXPECT_TRUE(h.IsActive("TovaniMSoundOFFBTN"));
}

TEST_F(StartMenuTest, CardsAreInCatalogOrderAndUnregisteredGamesAreGreyedAndInert) {
    LoadMenu();
    GameObject* grid = h.Find("StartMenu/Panels/TovaniGamesMenu/Grid");
    ASSERT_NE(grid, nullptr);
    // A game that is not registered still has its card, so the grid holds the whole catalog and
    // the positions below do not shift with the registered scenes.
    ASSERT_EQ(grid->childCount(), static_cast<int>(MenuGames().size()));
    EXPECT_EQ(grid->GetChild(0)->name, "WordScrambleCard");
    EXPECT_EQ(grid->GetChild(3)->name, "MinesweeperCard");
    EXPECT_EQ(grid->GetChild(5)->name, "MoreTwoOFourEightGames");
    EXPECT_EQ(grid->GetChild(13)->name, "TileRecallCard");
    EXPECT_EQ(h.TextOf("StartMenu/Panels/TovaniGamesMenu/Grid/WordScrambleCard/Title"),
              "Word Scramble");
    EXPECT_NE(h.Find("StartMenu/Panels/TovaniGamesMenu/Grid/CrosswordCard/ComingSoon"), nullptr);
    EXPECT_EQ(h.Find("StartMenu/Panels/TovaniGamesMenu/Grid/MinesweeperCard/ComingSoon"), nullptr);
    // The group card follows its variants: none of the 2048 scenes is registered in this test, so
    // the group is marked as well.
    EXPECT_NE(h.Find("StartMenu/Panels/TovaniGamesMenu/Grid/MoreTwoOFourEightGames/ComingSoon"),
              nullptr);

    ASSERT_TRUE(h.TapObject("CrosswordCard"));
    // Longer than the one second a playable card waits before it opens its scene, so a delayed
    // launch would be caught too.
    h.StepSeconds(1.5);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    EXPECT_TRUE(Analytics::Recent().empty());
}

TEST_F(StartMenuTest, GameCardOpensItsSceneOneSecondAfterThePress) {
    LoadMenu();
    std::vector<std::string> prepared;  // what the press asked to be made ahead
    tovani::SetScenePreparer([&](const std::string& name) { prepared.push_back(name); });
    // The preparer is global and its lambda refers to the local vector, so it has to be removed
    // even when an ASSERT returns early. Declared after the vector, this object is destroyed
    // before it.
    struct Unset {
        ~Unset() { tovani::SetScenePreparer({}); }
    } unset;
    Time::SetTimeScale(0);  // left paused by a game
    ASSERT_TRUE(h.TapObject("MinesweeperCard"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(prepared, std::vector<std::string>{"MSGame"}) << "prepared at the press";
    // The two waits bracket the delay: after 0.8 seconds the menu must still be there, and after
    // 0.8 + 0.3 = 1.1 seconds the game must have replaced it.
    h.StepSeconds(0.8);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    h.StepSeconds(0.3);
    EXPECT_EQ(h.SceneName(), "MSGame");
    EXPECT_EQ(Analytics::Recent().back(), "MSGame");
}

TEST_F(StartMenuTest, TwoOFourPanelOpensOnlyRegisteredVariants) {
    // One registered variant is enough to make the group card open its panel, but each card inside
    // still depends on its own scene: Classic stays inert while Falling launches.
    h.Register("2048Falling", [](Scene&) { GameObject::Create("Falling"); });
    LoadMenu();
    ASSERT_TRUE(h.TapObject("MoreTwoOFourEightGames"));
    ASSERT_TRUE(h.TapObject("Classic2048Card"));  // not registered: nothing happens
    h.StepSeconds(1.2);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    ASSERT_TRUE(h.TapObject("Falling2048Card"));
    h.StepSeconds(1.2);
    EXPECT_EQ(h.SceneName(), "2048Falling");
}

TEST_F(StartMenuTest, BackKeyQuitsWhateverPanelIsOpen) {
    LoadMenu();
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    EXPECT_FALSE(h.engine().quitRequested());
    // Escape on the menu asks the engine to quit at once; it does not first step back from the
    // settings to the games panel.
    h.Key(KeyCode::Escape);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(StartMenuTest, ClearScoresDeletesEveryKeyButNoSaveFile) {
    LoadMenu();
    // The keys below belong to different games and cover the int, float and string types, since
    // the clearing has to empty the whole store and not a list of known names.
    prefs.SetInt("TovaniSound", 1);
    prefs.SetInt("MSfirstlaunch", 1);
    prefs.SetInt("HighScore", 2048);
    prefs.SetFloat("SudokuBestTime", 12.5f);
    prefs.SetString("KESTREL_NAME", "x");
    // The first two files must survive the clearing. The third holds a game in progress and is the
    // one file here that must go.
    ASSERT_TRUE(DataDir::WriteText("/save.dat", "word game progress"));
    ASSERT_TRUE(DataDir::WriteText("/save_data.json", "{}"));
    ASSERT_TRUE(DataDir::WriteText("resume_sudoku.json", "{}"));
    // The buttons follow the sound value on loading, so the reload brings up the OFF button. It is
    // checked before the clearing, so that the change to ON afterwards means something.
    Reload();
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    ASSERT_TRUE(h.TapObject("DeleteAllScores"));
    EXPECT_EQ(AlertTitle(), "CLEAR SCORES");
    EXPECT_EQ(Analytics::Recent().back(), "clear_scores_button");  // logged before the answer
    EXPECT_EQ(h.TextOf("AlertPositive"), "OK");
    EXPECT_EQ(h.TextOf("AlertNeutral"), "Cancel");
    EXPECT_TRUE(h.IsActive("TovaniMSoundOFFBTN"));
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    // Empty also means that the handler writes nothing back afterwards, neither a sound value nor
    // the consent.
    EXPECT_TRUE(prefs.Entries().empty());
    EXPECT_TRUE(h.IsActive("TovaniMSoundONBTN"));  // sound is back on
    EXPECT_EQ(DataDir::ReadText("/save.dat").value_or(""), "word game progress");
    EXPECT_TRUE(DataDir::Exists("/save_data.json"));
    EXPECT_FALSE(DataDir::Exists("resume_sudoku.json"));  // games in progress are forgotten

    // The tutorials and the privacy notice come back.
    h.engine().LoadNow("MSGame");
    h.Step();
    EXPECT_FALSE(FindObjectOfType<MSTutorial>()->Seen());
    // Going back loads the menu anew, and with the consent key deleted it raises the notice again.
    h.Key(KeyCode::Escape);
    h.Step();
    EXPECT_EQ(AlertTitle(), "WE VALUE YOUR PRIVACY ");
}

TEST_F(StartMenuTest, CancelOnClearScoresChangesNothing) {
    LoadMenu();
    prefs.SetInt("HighScore", 64);
    // Counted before the tabs are tapped, so opening the settings and the question itself must not
    // write a preference either.
    auto before = prefs.Entries().size();
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    ASSERT_TRUE(h.TapObject("DeleteAllScores"));
    ASSERT_TRUE(h.TapObject("AlertNeutral"));
    EXPECT_EQ(prefs.Entries().size(), before);
    EXPECT_EQ(prefs.GetInt("HighScore"), 64);
    EXPECT_FALSE(h.IsActive("AlertPanel"));
    EXPECT_EQ(Analytics::Recent().back(), "clear_scores_button");
}

TEST_F(StartMenuTest, EmailAFriendOpensTheInvitationAfterOk) {
    settings.websiteUrl = "https://tovani.example/games";
    AppSettings::SetCurrent(settings);
    LoadMenu();
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    ASSERT_TRUE(h.TapObject("EmailFriendTovani"));
    EXPECT_EQ(AlertTitle(), "EMAIL A FRIEND");
    EXPECT_EQ(Alert::Pending()->message,
              "Thank you for sharing Tovani with your friends.  To share, just enter your friend's "
              "email into "
              "the TO: field. ");
    // An alert without a neutral choice has one button only, and the dialog must hide the other
    // rather than leave it blank.
    EXPECT_FALSE(Alert::Pending()->neutral.has_value());
    EXPECT_FALSE(h.IsActive("AlertNeutral"));
    EXPECT_EQ(Analytics::Recent().back(), "email_friend_button");
    // The event is logged at the tap, but the link waits for OK.
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    ASSERT_EQ(opened.size(), 1u);
    // The address travels inside the body of the mail link, so it is percent-encoded: the colon
    // and two slashes after https appear as %3A%2F%2F.
    const std::string& link = opened[0];
    EXPECT_EQ(
        link.rfind("mailto:?subject=Tovani&body=Hey%2C%20%0A%0ACheck%20out%20this%20new%20app", 0),
        0u);
    EXPECT_NE(link.find("It's%20great.%20%20For%20more%20information%2C%20visit%20https%3A%2F%"
                        "2Ftovani.example%2Fgames"),
              std::string::npos);
    EXPECT_TRUE(IsOpenableUrl(link));
}

TEST_F(StartMenuTest, WebsitePolicyAndRatingUseTheSettings) {
    settings.websiteUrl = "https://tovani.example/games";
    settings.privacyPolicyUrl = "https://tovani.example/privacy";
    AppSettings::SetCurrent(settings);
    LoadMenu();
    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    ASSERT_TRUE(h.TapObject("TovaniWebsite"));
    ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
    ASSERT_TRUE(h.TapObject("PrivatePolicyBTNTovaniForm"));
    EXPECT_EQ(opened, (std::vector<std::string>{settings.websiteUrl, settings.privacyPolicyUrl}));

    ASSERT_TRUE(h.TapObject("ShareMenuTovani"));
    ASSERT_TRUE(h.TapObject("RateBoxOnButtonForceShow"));
    // The fixture's prompt is set never to ask by itself, so seeing it here proves that the button
    // forces it past its own conditions.
    EXPECT_TRUE(rate.IsShowing());
    EXPECT_TRUE(h.IsActive("RatePanel"));
    ASSERT_TRUE(h.TapObject("RateLater"));
    EXPECT_FALSE(rate.IsShowing());
    EXPECT_FALSE(h.IsActive("RatePanel"));
    EXPECT_EQ(Analytics::Recent(),
              (std::vector<std::string>{"share_button", "website_button", "setting_menu_button",
                                        "private_policy_button", "share_button", "rate_box"}));
}

TEST_F(StartMenuTest, MalformedAddressInTheSettingsFileOpensNothingAndLogsAnError) {
    auto file = dir() / "settings.json";
    const std::string text =
        "{\"websiteUrl\": \"javascript:alert(1)\", \"privacyPolicyUrl\": \"not a url\"}";
    ASSERT_TRUE(WriteFileAtomic(file, text));
    // The values go through a real file and the loader, so the malformed addresses reach the menu
    // just as a settings file would deliver them.
    AppSettings::SetCurrent(AppSettings::Load(file));
    LoadMenu();
    // The handlers are called directly because the alert raised by the first would take a tap
    // meant for the second.
    Menu()->TovaniWebsite();
    Menu()->PrivatePolicyBTNTovaniForm();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(h.log().Contains("No valid website address is configured"));
    EXPECT_TRUE(h.log().Contains("No valid privacy-policy address is configured"));
    EXPECT_EQ(Alert::PendingCount(), 2u);  // each says it is not set up
    // Drops both explanations, so that the press below answers the invitation and not one of them.
    Alert::Clear();
    Menu()->EmailFriendTovani();  // the invitation still works, without the address
    ASSERT_TRUE(Alert::Press(AlertButtonKind::Positive));
    ASSERT_EQ(opened.size(), 1u);
    // With a valid address the body says "visit" followed by it. Here the whole phrase has to be
    // left out, not just the address.
    EXPECT_EQ(opened[0].find("visit"), std::string::npos);
}

// The defaults name no address at all: each link says it is not set up
// (naming the setting) instead of opening anything, the rating prompt never
// asks by itself, and the privacy notice comes back after its explanation so
// it can still be accepted.
TEST_F(StartMenuTest, LinksWithoutAnAddressSaySoAndOpenNothing) {
    const AppSettings defaults;
    for (const std::string* url : {&defaults.websiteUrl, &defaults.privacyPolicyUrl,
                                   &defaults.ratingUrl, &defaults.feedbackUrl})
        EXPECT_TRUE(url->empty()) << *url;
    // Limits of 0 let a prompt ask at the first start, as the last rating test shows with an
    // address set. Here only the empty address holds it back.
    RatePrompt unset{0, 0, "", [] { return 0; }};
    RatePrompt::SetCurrent(&unset);
    LoadMenu(false);
    EXPECT_FALSE(unset.IsShowing());
    EXPECT_EQ(AlertTitle(), "WE VALUE YOUR PRIVACY ");
    ASSERT_TRUE(h.TapObject("AlertNeutral"));
    EXPECT_EQ(AlertTitle(), AppSettings::kNotSetUpTitle);
    EXPECT_NE(Alert::Pending()->message.find("\"privacyPolicyUrl\""), std::string::npos);
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    // The notice returns within the same load. When the policy has an address, it stays away until
    // the menu is loaded again.
    EXPECT_EQ(AlertTitle(), "WE VALUE YOUR PRIVACY ");
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    EXPECT_EQ(prefs.GetInt("TovaniConsent"), 1);

    struct Link {
        const char* panel;
        const char* button;
        const char* key;
    };
    // Each button sits on the panel opened by the tab in its row, so the tab is tapped first. The
    // key is then looked for in quotes, which ties each message to its own setting.
    for (const Link& l :
         {Link{"ShareMenuTovani", "TovaniWebsite", "websiteUrl"},
          Link{"SettingsMenuTovani", "PrivatePolicyBTNTovaniForm", "privacyPolicyUrl"},
          Link{"ShareMenuTovani", "RateBoxOnButtonForceShow", "ratingUrl"}}) {
        SCOPED_TRACE(l.button);
        ASSERT_TRUE(h.TapObject(l.panel));
        ASSERT_TRUE(h.TapObject(l.button));
        EXPECT_EQ(AlertTitle(), AppSettings::kNotSetUpTitle);
        EXPECT_NE(Alert::Pending()->message.find(std::string("\"") + l.key + "\""),
                  std::string::npos);
        ASSERT_TRUE(h.TapObject("AlertPositive"));
        // Nothing may be left in the queue, or the next row's tab tap would go to the alert.
        EXPECT_EQ(Alert::Pending(), nullptr);
    }
    EXPECT_FALSE(unset.IsShowing());
    EXPECT_TRUE(opened.empty());
    // A prompt shown all the same (forced) explains on Rate too.
    unset.Force();
    unset.Choose(RateChoice::Rate);
    EXPECT_EQ(AlertTitle(), AppSettings::kNotSetUpTitle);
    EXPECT_TRUE(opened.empty());
    // The local prompt is about to go out of scope, so the current pointer is moved back to the
    // fixture's prompt, which lives longer.
    RatePrompt::SetCurrent(&rate);
}

TEST_F(StartMenuTest, RatingPromptIsAskedAtStartAndAppliesItsOwnConditions) {
    RatePrompt eager{0, 0, "https://tovani.example/rate", [] { return 0; }};
    RatePrompt::SetCurrent(&eager);
    LoadMenu();
    EXPECT_TRUE(eager.IsShowing());
    EXPECT_TRUE(h.IsActive("RatePanel"));
    // Never has to be remembered: after the reload the same prompt, still with limits of 0, keeps
    // quiet.
    ASSERT_TRUE(h.TapObject("RateNever"));
    EXPECT_FALSE(h.IsActive("RatePanel"));
    Reload();
    EXPECT_FALSE(eager.IsShowing());
    RatePrompt::SetCurrent(&rate);
}

}  // namespace

namespace {

// Adds the name of the selected object to the menu fixture; an empty name means that nothing holds
// the focus.
class StartMenuKeysTest : public StartMenuTest {
  protected:
    std::string Focused() {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name : "";
    }
};

TEST_F(StartMenuKeysTest, ArrowsReachTheTabsAndRowsAndAPanelGivesTheFocusBack) {
    LoadMenu();
    h.Step(30);
    h.Key(KeyCode::DownArrow);
    // Minesweeper is the fourth card in the grid but the first whose scene is registered.
    EXPECT_EQ(Focused(), "MinesweeperCard") << "starts on the first game that can be played";
    // The cards of games not built here are greyed and skipped: Down goes on
    // to the tab bar below, and Left and Right move along it, stopping at its ends.
    for (int i = 0; i < 10; ++i) h.Key(KeyCode::DownArrow);
    // Ten presses are more than the way down needs, so this also shows that Down stops at the tab
    // bar and does not wrap to the top.
    EXPECT_EQ(Focused(), "SettingsMenuTovani");
    for (int i = 0; i < 3; ++i) h.Key(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "BacktoTovaniGames");
    h.Key(KeyCode::RightArrow);
    h.Key(KeyCode::RightArrow);
    h.Key(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "SettingsMenuTovani");
    h.Key(KeyCode::Return);
    h.Step(30);
    EXPECT_STREQ(VisiblePanel(), "TovaniSettingsMenu");
    EXPECT_EQ(Focused(), "SettingsMenuTovani") << "the tab keeps the focus";

    // Up leaves the tab bar for the nearest row of the open panel, DeleteAllScores, and two more
    // presses climb to openFeedbackPanel.
    h.Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "DeleteAllScores");
    h.Key(KeyCode::UpArrow);
    h.Key(KeyCode::UpArrow);
    ASSERT_EQ(Focused(), "openFeedbackPanel");
    h.Key(KeyCode::Return);
    h.Step(30);
    ASSERT_TRUE(h.IsActive("feedbackPanel"));
    // These settings hold no feedback address, so the panel offers the e-mail button in place of
    // the form and the focus lands there, not on a text field.
    EXPECT_EQ(Focused(), "EmailInstead") << "the panel takes the focus on its default";
    h.Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "closeFeedbackPanel");
    h.Key(KeyCode::Return);
    h.Step(5);
    EXPECT_FALSE(h.IsActive("feedbackPanel"));
    EXPECT_EQ(Focused(), "openFeedbackPanel") << "and gives it back on closing";
}

TEST_F(StartMenuKeysTest, TheConsentNoticeAnswersTheKeys) {
    LoadMenu(false);
    h.Step(5);
    ASSERT_NE(Alert::Pending(), nullptr);
    h.Key(KeyCode::LeftArrow);  // shows the ring on ACCEPT
    h.Key(KeyCode::LeftArrow);  // PRIVACY POLICY sits to its left
    EXPECT_EQ(Focused(), "AlertNeutral");
    h.Key(KeyCode::RightArrow);
    // Return presses whatever holds the focus. Had Right not moved it back to ACCEPT, the policy
    // button would be pressed and the consent would stay unset.
    h.Key(KeyCode::Return);
    EXPECT_EQ(prefs.GetInt("TovaniConsent"), 1);
    EXPECT_EQ(Alert::Pending(), nullptr);
}

}  // namespace
