// Screen switching: the start-up parking, forward and back slides, overlays,
// ignored and unknown requests, world objects, and the crossword's variant.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "UifwFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"
#include "uifw/UIScreenController.h"

using namespace engine;
using Hexloom::WordGame::UIScreen;
using Hexloom::WordGame::UIScreenController;
using tovani::uifw::Utilities;
using Style = tovani::uifw::Tween::TweenStyle;

namespace {

constexpr float kSlideMs = 400;

struct CountingScreen : UIScreen {
    int initialized = 0, shown = 0;
    std::any lastData;
    void Initialize() override { ++initialized; }
    void OnShowing(const std::any& data) override {
        ++shown;
        lastData = data;
    }
};

template <class Screen, class Controller>
void BuildScreens(const std::vector<std::string>& ids) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 5;
    auto* canvas = Canvas::CreateRoot("Canvas");
    auto* controller = GameObject::Create("Controller")->AddComponent<Controller>();
    controller->animationSpeed = kSlideMs;
    for (const std::string& id : ids) {
        auto* g = GameObject::CreateUI(id, canvas);
        g->transform()->Stretch();
        auto* screen = g->AddComponent<Screen>();
        screen->id = id;
        controller->uiScreens.push_back(screen);
    }
}

class ScreenControllerTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override {
        LoadScene([](Scene&) {
            BuildScreens<CountingScreen, UIScreenController>({"main", "a", "b", "ov"});
            auto* ball = GameObject::Create("Ball");
            ball->transform()->SetPosition({0, 2, 0});
            GameObject::Find("a")->GetComponent<CountingScreen>()->worldObjects.push_back(ball);
        });
        controller = FindObjectOfType<UIScreenController>();
    }
    CountingScreen* S(const std::string& id) { return h.Find(id)->GetComponent<CountingScreen>(); }
    float X(const std::string& id) { return h.Find(id)->transform()->anchoredPosition.x; }
    float BallX() { return h.Find("Ball")->transform()->position().x; }
    std::string Current() {
        return controller->currentUIScreen ? controller->currentUIScreen->id : "(none)";
    }
    // Runs the slide started this frame to its end.
    void FinishSlide() {
        double t0 = Now();
        At(t0);
        At(t0 + kSlideMs);
    }

    UIScreenController* controller = nullptr;
};

TEST_F(ScreenControllerTest, StartParksEveryScreenToTheLeftAndShowsMain) {
    EXPECT_EQ(UIScreenController::Instance(), controller);
    EXPECT_EQ(Current(), "main");
    EXPECT_FALSE(controller->isAnimating);
    EXPECT_FLOAT_EQ(X("main"), 0);
    for (const char* id : {"a", "b", "ov"}) {
        EXPECT_FLOAT_EQ(X(id), -1080) << id;
        EXPECT_EQ(S(id)->initialized, 1);
        EXPECT_EQ(S(id)->shown, 0);
    }
    EXPECT_EQ(S("main")->shown, 1);
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 10.f * 1080 / 1920);
    EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 10.f);
    EXPECT_FLOAT_EQ(BallX(), -Utilities::WorldWidth());
}

TEST_F(ScreenControllerTest, ForwardSlidePushesTheOldScreenOutToTheLeft) {
    int finished = 0;
    controller->Show(
        "a", false, true, false, Style::EaseOut, [&] { ++finished; }, std::string("Animals"));
    EXPECT_TRUE(controller->isAnimating);
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(std::any_cast<std::string>(S("a")->lastData), "Animals");
    double t0 = Now();
    At(t0);
    EXPECT_FLOAT_EQ(X("a"), 1080);
    EXPECT_FLOAT_EQ(X("main"), 0);
    At(t0 + kSlideMs / 2);  // ease-out: seven eighths of the way at half time
    EXPECT_NEAR(X("a"), 1080 * 0.125f, 1e-2);
    EXPECT_NEAR(X("main"), -1080 * 0.875f, 1e-2);
    EXPECT_NEAR(BallX(), Utilities::WorldWidth() * 0.125f, 1e-4);
    EXPECT_FLOAT_EQ(h.Find("Ball")->transform()->position().y, 2);
    EXPECT_EQ(finished, 0);
    At(t0 + kSlideMs);
    EXPECT_FLOAT_EQ(X("a"), 0);
    EXPECT_FLOAT_EQ(X("main"), -1080);
    EXPECT_FLOAT_EQ(BallX(), 0);
    EXPECT_FALSE(controller->isAnimating);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenControllerTest, BackSlideComesInFromTheLeft) {
    controller->Show("a", false, false);
    controller->Show("main", /*fromLeft*/ true);
    double t0 = Now();
    At(t0);
    EXPECT_FLOAT_EQ(X("main"), -1080);
    EXPECT_FLOAT_EQ(X("a"), 0);
    EXPECT_FLOAT_EQ(BallX(), 0);
    At(t0 + kSlideMs);
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(X("a"), 1080);
    EXPECT_FLOAT_EQ(BallX(), Utilities::WorldWidth());
    EXPECT_EQ(Current(), "main");
}

TEST_F(ScreenControllerTest, SecondShowDuringASlideIsIgnored) {
    controller->Show("a");
    double t0 = Now();
    At(t0);
    At(t0 + 100);
    controller->Show("b");
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(S("b")->shown, 0);
    At(t0 + 200);
    EXPECT_FLOAT_EQ(X("b"), -1080);
    At(t0 + kSlideMs);
    controller->Show("b");  // once the slide is over, it goes through
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(S("b")->shown, 1);
}

TEST_F(ScreenControllerTest, UnknownIdIsAnErrorAndChangesNothing) {
    controller->Show("settings");
    EXPECT_TRUE(h.log().Has(LogLevel::Error,
                            "[UIScreenController] No UIScreen exists with the id settings"));
    EXPECT_EQ(Current(), "main");
    EXPECT_FALSE(controller->isAnimating);
    At(kSlideMs);
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_EQ(S("main")->shown, 1);
}

TEST_F(ScreenControllerTest, OverlayKeepsTheCurrentScreenAndHidingItRefreshesIt) {
    controller->Show("ov", false, true, /*overlay*/ true);
    FinishSlide();
    EXPECT_EQ(Current(), "main");
    EXPECT_FLOAT_EQ(X("ov"), 0);
    EXPECT_FLOAT_EQ(X("main"), 0);  // still underneath
    EXPECT_EQ(S("main")->shown, 1);

    int finished = 0;
    controller->HideOverlay("ov", /*fromLeft*/ true, Style::EaseOut, [&] { ++finished; });
    EXPECT_EQ(S("main")->shown, 2);
    EXPECT_FALSE(S("main")->lastData.has_value());
    FinishSlide();
    EXPECT_FLOAT_EQ(X("ov"), 1080);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Current(), "main");
}

TEST_F(ScreenControllerTest, WithoutAnimationScreensJumpAndNoCallbackRuns) {
    int finished = 0;
    controller->Show("b", false, false, false, Style::Linear, [&] { ++finished; });
    EXPECT_FALSE(controller->isAnimating);
    EXPECT_FLOAT_EQ(X("b"), 0);
    EXPECT_FLOAT_EQ(X("main"), -1080);
    At(kSlideMs * 2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Current(), "b");
}

TEST_F(ScreenControllerTest, JumpCancelsASlideStillRunningOnTheScreen) {
    controller->Show("ov", false, true, true);
    FinishSlide();
    controller->HideOverlay("ov");
    At(Now() + 1);
    controller->Show("ov", false, false, true);  // back at once, while it slides away
    At(Now() + kSlideMs);
    EXPECT_FLOAT_EQ(X("ov"), 0);
}

TEST_F(ScreenControllerTest, ShowingTheCurrentScreenAgainKeepsItOnDisplay) {
    controller->Show("main");
    FinishSlide();
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(S("main")->shown, 2);
    EXPECT_FLOAT_EQ(X("main"), 0);
}

// The crossword's variant: text data, eased-out slides, the current screen is
// not shown again, switches are announced, and navigation buttons.
struct CwScreen : tovani::uifw::BasicUIScreen<tovani::uifw::CrosswordScreens> {
    int shown = 0;
    std::string lastData;
    void OnShowing(const std::string& data) override {
        ++shown;
        lastData = data;
    }
};
struct CwController
    : tovani::uifw::BasicUIScreenController<CwController, tovani::uifw::CrosswordScreens> {};
struct CwButton : tovani::uifw::BasicUIScreenButton<CwController> {};

using Switch = std::tuple<std::string, std::string, bool>;

class CrosswordVariantTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override {
        static std::vector<Switch>* sink = nullptr;
        sink = &switches;
        LoadScene([](Scene&) {
            BuildScreens<CwScreen, CwController>({"main", "sections", "game"});
            auto* controller = FindObjectOfType<CwController>(true);
            controller->OnSwitchingScreens.AddListener(
                [](const std::string& from, const std::string& to, bool overlay) {
                    sink->emplace_back(from, to, overlay);
                });
            auto* back = GameObject::CreateUI("BackToMain", GameObject::Find("sections"));
            back->AddComponent<Image>();
            back->AddComponent<Button>();
            auto* nav = back->AddComponent<CwButton>();
            nav->screenIdToShow = "main";
            nav->isBackButton = true;
        });
        controller = FindObjectOfType<CwController>();
    }
    float X(const std::string& id) { return h.Find(id)->transform()->anchoredPosition.x; }
    CwScreen* S(const std::string& id) { return h.Find(id)->GetComponent<CwScreen>(); }

    std::vector<Switch> switches;
    CwController* controller = nullptr;
};

TEST_F(CrosswordVariantTest, SwitchesCarryTextAndAreAnnounced) {
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], Switch("", "main", false));
    controller->Show("main");  // the current screen: nothing happens
    EXPECT_FALSE(controller->isAnimating);
    EXPECT_EQ(S("main")->shown, 1);
    EXPECT_EQ(switches.size(), 1u);

    int finished = 0;
    controller->Show(
        "sections", false, true, false, [&] { ++finished; }, "page 2");
    EXPECT_EQ(S("sections")->lastData, "page 2");
    double t0 = Now();
    At(t0);
    At(t0 + kSlideMs / 2);
    EXPECT_NEAR(X("sections"), 1080 * 0.125f, 1e-2);  // eased out
    At(t0 + kSlideMs);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(switches.back(), Switch("main", "sections", false));
    controller->Show("nowhere");
    EXPECT_TRUE(h.log().Has(LogLevel::Error,
                            "[UIScreenController] No UIScreen exists with the id nowhere"));
}

TEST_F(CrosswordVariantTest, NavigationButtonGoesBackWithAnimation) {
    controller->Show("sections", false, false);
    h.Find("BackToMain")->GetComponent<Button>()->Press();
    EXPECT_TRUE(controller->isAnimating);
    double t0 = Now();
    At(t0);
    EXPECT_FLOAT_EQ(X("main"), -1080);  // back: in from the left
    At(t0 + kSlideMs);
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(X("sections"), 1080);
    EXPECT_EQ(controller->currentUIScreen->id, "main");
}

}  // namespace
