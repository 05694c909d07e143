// The pop-up's grow and shrink, the progress ring's halves and label, and
// the framework's clock and world-size helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "UifwFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "uifw/Popup.h"
#include "uifw/ProgressRing.h"
#include "uifw/Utilities.h"

using namespace engine;

namespace {

class PopupTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override {
        LoadScene([](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            auto* g = GameObject::CreateUI("Popup", canvas);
            g->transform()->Stretch();
            auto* bg = GameObject::CreateUI("background", g);
            bg->transform()->Stretch();
            auto* content = GameObject::CreateUI("uiContainer", g);
            auto* popup = g->AddComponent<Popup>();
            popup->background = bg->AddComponent<Image>();
            popup->background->color = Color::black();
            popup->uiContainer = content;
            g->SetActive(false);
        });
        popup = h.Find("Popup")->GetComponent<Popup>();
    }
    float Alpha() { return popup->background->color.a; }
    float Scale() { return popup->uiContainer->transform()->localScale().y; }
    Popup* popup = nullptr;
};

TEST_F(PopupTest, ShowGrowsAndHideShrinksThenHides) {
    EXPECT_FLOAT_EQ(popup->backgroundAlpha, 0.35f);
    EXPECT_FLOAT_EQ(popup->animationDuration, 350);
    popup->Show();
    EXPECT_TRUE(popup->isShowing);
    EXPECT_TRUE(h.IsActive("Popup"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
    At(0);
    At(175);
    EXPECT_NEAR(Alpha(), 0.35f * 0.875f, 1e-5);
    popup->Show();  // already showing: no restart
    At(350);
    EXPECT_FLOAT_EQ(Alpha(), 0.35f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(popup->uiContainer->transform()->localScale().x, 1);

    popup->Hide();
    At(400);
    At(700);
    EXPECT_TRUE(h.IsActive("Popup"));
    At(750);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_FALSE(h.IsActive("Popup"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
    popup->Hide();  // not showing: ignored
    EXPECT_FALSE(h.IsActive("Popup"));
}

TEST_F(PopupTest, ShowingAgainDuringTheHideKeepsItOpen) {
    popup->Show();
    At(0);
    At(350);
    popup->Hide();
    At(400);
    At(500);
    popup->Show();
    At(1000);
    At(1500);
    EXPECT_TRUE(popup->isShowing);
    EXPECT_TRUE(h.IsActive("Popup"));
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.35f);
}

TEST(ProgressRingTest, HalvesTurnAndTheLabelRoundsTowardsProgress) {
    engine::testing::Harness h;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* ring = GameObject::CreateUI("Ring", canvas)->AddComponent<ProgressRing>();
        ring->firstHalf =
            GameObject::CreateUI("firstHalf", ring->gameObject())->AddComponent<Image>();
        ring->secondHalf =
            GameObject::CreateUI("secondHalf", ring->gameObject())->AddComponent<Image>();
        ring->percentText =
            GameObject::CreateUI("percentText", ring->gameObject())->AddComponent<Text>();
    });
    h.Load("S");
    auto* ring = FindObjectOfType<ProgressRing>();
    struct Case {
        float p;
        const char* label;
        float first, second;
    };
    const Case cases[] = {
        {0, "0%", 180, 180},        {0.005f, "1%", 178.2f, 180}, {0.25f, "25%", 90, 180},
        {0.29f, "29%", 75.6f, 180}, {0.5f, "50%", 0, 180},       {0.57f, "57%", 0, 154.8f},
        {0.75f, "75%", 0, 90},      {0.999f, "99%", 0, 0.36f},   {1, "100%", 0, 0},
        {1.5f, "100%", 0, 0},       {-0.2f, "0%", 180, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        ring->SetProgress(c.p);
        EXPECT_EQ(h.TextOf("percentText"), c.label);
        EXPECT_NEAR(ring->firstHalf->transform()->localRotation(), c.first, 1e-3);
        EXPECT_NEAR(ring->secondHalf->transform()->localRotation(), c.second, 1e-3);
    }
    // Counts as the games compute them: 29 of 100 is 29%, not 28%.
    EXPECT_EQ(ProgressRing::PercentLabel(29.0f / 100.0f), "29%");
    EXPECT_EQ(ProgressRing::PercentLabel(1.0f / 3.0f), "33%");
    EXPECT_EQ(ProgressRing::PercentLabel(std::nanf("")), "0%");
}

TEST(UtilitiesTest, SystemClockIsUtcMillisecondsAndCanBeReplaced) {
    engine::testing::Harness h;
    double system = tovani::uifw::Utilities::SystemTimeInMilliseconds();
    EXPECT_NEAR(system, static_cast<double>(Application::UtcMilliseconds()), 1000);
    {
        tovani::uifw::ScopedClock fixed([] { return 42.5; });
        EXPECT_DOUBLE_EQ(tovani::uifw::Utilities::SystemTimeInMilliseconds(), 42.5);
    }
    EXPECT_GT(tovani::uifw::Utilities::SystemTimeInMilliseconds(), 1e12);
    // Without a camera there is no world to measure.
    EXPECT_FLOAT_EQ(tovani::uifw::Utilities::WorldWidth(), 0);

    // The frame clock follows the engine's real time, not the machine's speed.
    h.Register("S", [](Scene&) {});
    h.Load("S");
    tovani::uifw::ScopedClock frames(tovani::uifw::Utilities::EngineFrameClock());
    double t0 = tovani::uifw::Utilities::SystemTimeInMilliseconds();
    Time::SetTimeScale(0);
    h.StepSeconds(1.5);
    EXPECT_NEAR(tovani::uifw::Utilities::SystemTimeInMilliseconds() - t0, 1500, 20);
}

}  // namespace
