// When the rating prompt appears and what each answer does. Each run of the
// app is a fresh RatePrompt over the same preference store.
#include <gtest/gtest.h>

#include "engine/services/OpenUrl.h"
#include "engine/services/Prefs.h"
#include "engine/services/RatePrompt.h"

using engine::Prefs;
using engine::RateChoice;
using engine::RatePrompt;

namespace {

// Plays out several runs of the app within one test. Launch() moves a fake clock to a given day,
// builds a new RatePrompt and registers the launch, so whatever carries over from one run to the
// next has to pass through the shared preference store. Addresses the prompt opens are collected
// in a list instead of reaching a browser.
constexpr std::int64_t kDay = 24 * 60 * 60;

class RatePromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The prompt isn't handed a store, so it has to find this one through the current slot,
        // which must be set before the first Launch().
        Prefs::SetCurrent(&prefs);
        engine::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The slot and the opener are global and refer to this fixture, so both are cleared before it
    // is destroyed.
    void TearDown() override {
        Prefs::SetCurrent(nullptr);
        engine::SetUrlOpener({});
    }

    // Starts a run of the app on the given day: 3 launches and 2 days needed.
    RatePrompt Launch(int day) {
        // Launches on the same day get the same time, and day 2 is exactly 48 hours after day 0.
        now = 1700000000 + day * kDay + 3600;
        // The clock reads `now` when called, so a later Launch() also moves time for prompts made
        // earlier.
        RatePrompt prompt(3, 2, "https://tovani.example/rate", [this] { return now; });
        prompt.RegisterLaunch();
        return prompt;
    }

    Prefs prefs;
    std::int64_t now = 0;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(RatePromptTest, AppearsAfterEnoughLaunchesAndDaysOncePerRun) {
    EXPECT_FALSE(Launch(0).ShouldShow());
    EXPECT_FALSE(Launch(0).ShouldShow());
    EXPECT_FALSE(Launch(1).ShouldShow());  // 3 launches, 1 day
    RatePrompt run = Launch(2);            // 4 launches, 2 days
    run.RegisterLaunch();                  // counted once per run
    EXPECT_EQ(prefs.GetInt(RatePrompt::kLaunchesKey), 4);
    EXPECT_TRUE(run.ShouldShow());
    EXPECT_TRUE(run.TryShow());
    EXPECT_TRUE(run.IsShowing());
    run.Choose(RateChoice::Later);
    EXPECT_FALSE(run.IsShowing());
    EXPECT_FALSE(run.TryShow());  // never twice in one run
}

TEST_F(RatePromptTest, LaterStartsTheWaitOver) {
    for (int i = 0; i < 3; ++i) Launch(0);
    RatePrompt run = Launch(5);
    ASSERT_TRUE(run.TryShow());
    run.Choose(RateChoice::Later);
    // The wait runs from the answer on day 5: by the third launch on day 6 the count is reached
    // but one day has passed; day 7 makes it two.
    EXPECT_FALSE(Launch(6).ShouldShow());
    EXPECT_FALSE(Launch(6).ShouldShow());
    EXPECT_FALSE(Launch(6).ShouldShow());  // three launches again, one day
    EXPECT_TRUE(Launch(7).ShouldShow());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatePromptTest, RateOpensTheRatingAddressAndEndsPrompting) {
    for (int i = 0; i < 3; ++i) Launch(0);
    RatePrompt run = Launch(3);
    ASSERT_TRUE(run.TryShow());
    run.Choose(RateChoice::Rate);
    EXPECT_EQ(opened, std::vector<std::string>{"https://tovani.example/rate"});
    // The launches and days are long since sufficient here, so only the stored answer can hold the
    // prompt back.
    EXPECT_FALSE(Launch(30).ShouldShow());
}

TEST_F(RatePromptTest, NeverEndsPromptingButForceStillShows) {
    for (int i = 0; i < 3; ++i) Launch(0);
    RatePrompt run = Launch(3);
    ASSERT_TRUE(run.TryShow());
    run.Choose(RateChoice::Never);
    EXPECT_TRUE(opened.empty());
    RatePrompt later = Launch(100);
    EXPECT_FALSE(later.ShouldShow());
    later.Force();
    EXPECT_TRUE(later.IsShowing());
}

TEST_F(RatePromptTest, ForceShowsOnTheVeryFirstLaunch) {
    RatePrompt first = Launch(0);
    EXPECT_FALSE(first.ShouldShow());
    // One launch on day 0 meets neither threshold, so Force() has to bypass both.
    first.Force();
    EXPECT_TRUE(first.IsShowing());
    first.Choose(RateChoice::Later);
    EXPECT_FALSE(first.TryShow());
}

TEST_F(RatePromptTest, ClearedStoreStartsCountingAgain) {
    for (int i = 0; i < 3; ++i) Launch(0);
    // The answer is recorded even though this prompt was never shown.
    Launch(3).Choose(RateChoice::Never);
    prefs.DeleteAll();
    EXPECT_FALSE(Launch(4).ShouldShow());
    // The count restarting at 1 shows that the cleared store, not the earlier Never, now decides.
    EXPECT_EQ(prefs.GetInt(RatePrompt::kLaunchesKey), 1);
}
