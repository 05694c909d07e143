// The start menu's moving parts: the real-time panel entrance, the paged
// panel, the real-time intro animation, the dialog layer, and the small
// display components.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/dialogs/DialogLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"
#include "hub/StartSplash.h"
#include "kit/MenuAnimation.h"
#include "kit/OrbAnimateUI.h"
#include "kit/OrbExitApp.h"
#include "kit/PauseDialog.h"
#include "kit/ScrollPage.h"
#include "kit/SortingLayerFix.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

// Adds nothing to HubTest; it gives these tests their own suite name, and each test registers the
// small scenes it needs.
class MenuPiecesTest : public hubtest::HubTest {};

// Builds one panel that rests at (0, 100) from the centre and starts at half size. With offset
// set, startPos is a distance from the resting place; without it, startPos is the starting
// position itself.
void PanelScene(bool offset, float effectTime) {
    auto* canvas = Canvas::CreateRoot("Canvas");
    auto* panel = GameObject::CreateUI("Panel", canvas);
    panel->transform()->Anchor({0.5f, 0.5f}, {0, 100}, {400, 400});
    auto* anim = panel->AddComponent<MenuAnimation>();
    anim->offset = offset;
    anim->effectTime = effectTime;
    anim->startScale = {0.5f, 0.5f, 1};
    anim->startPos = offset ? Vector3{0, -300, 0} : Vector3{0, -500, 0};
}

TEST_F(MenuPiecesTest, MenuAnimationRunsOnRealTimeWhileTheClockIsFrozen) {
    h.Register("S", [](Scene&) { PanelScene(false, 1.0f); });
    h.Load("S");
    auto* anim = FindObjectOfType<MenuAnimation>();
    Transform* t = anim->transform();
    // The resting place is read before RunAnimation, which moves the panel away at once.
    Vector3 rest = t->localPosition();
    Time::SetTimeScale(0);
    anim->RunAnimation();
    // The start pose is set inside RunAnimation, before any frame has run, so the panel is not
    // drawn at its resting place first.
    EXPECT_EQ(t->localPosition(), (Vector3{0, -500, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{0.5f, 0.5f, 1}));
    h.StepSeconds(0.5);
    // Half of the 1 s effect time gives half the way: a resting y of 100 would put the panel at
    // -200. It then moves 600 units a second, so the tolerance of 15 allows for 25 ms of frame
    // rounding.
    EXPECT_NEAR(t->localPosition().y, -500 + (rest.y + 500) * 0.5f, 15);  // linear curves
    EXPECT_NEAR(t->localScale().x, 0.75f, 0.02f);
    // 1.1 s in total is past the end, so the final pose is compared exactly: the last frame must
    // land on the target and not stop near it.
    h.StepSeconds(0.6);
    EXPECT_EQ(t->localPosition(), rest);
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    // The flag is checked two frames later, as the run may need another frame to finish after the
    // final pose is set.
    h.Step(2);
    EXPECT_FALSE(anim->isAnimating());
}

TEST_F(MenuPiecesTest, MenuAnimationWithZeroEffectTimeJumpsToTheEnd) {
    h.Register("S", [](Scene&) { PanelScene(false, 0.0f); });
    h.Load("S");
    auto* anim = FindObjectOfType<MenuAnimation>();
    Vector3 rest = anim->transform()->localPosition();
    // A progress worked out as elapsed time over effect time would divide by zero here; one frame
    // must still be enough to reach the exact end pose.
    anim->RunAnimation();
    h.Step();
    EXPECT_EQ(anim->transform()->localPosition(), rest);
    EXPECT_EQ(anim->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(MenuPiecesTest, OffsetStartIsMeasuredFromTheRestingPlaceOnEveryOpening) {
    h.Register("S", [](Scene&) { PanelScene(true, 0.2f); });
    h.Load("S");
    auto* anim = FindObjectOfType<MenuAnimation>();
    Vector3 rest = anim->transform()->localPosition();
    // RunAnimation overwrites startPos with the absolute start, so a second run must not add the
    // offset to it again. Repeating shows that it stays at 300 below the resting place and does
    // not drift to 600 and then 900.
    for (int run = 0; run < 3; ++run) {
        anim->RunAnimation();
        EXPECT_EQ(anim->startPos, rest + Vector3(0, -300, 0)) << "run " << run;
        h.StepSeconds(0.4);
        EXPECT_EQ(anim->transform()->localPosition(), rest);
    }
    // Hidden half-way: the next opening still ends at the resting place.
    anim->RunAnimation();
    // Three frames are well short of the 0.2 s run, so the panel is somewhere between start and
    // rest when it is hidden. Taking that place as the new resting place would shift the later
    // openings.
    h.Step(3);
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    anim->RunAnimation();
    EXPECT_EQ(anim->startPos, rest + Vector3(0, -300, 0));
    h.StepSeconds(0.4);
    EXPECT_EQ(anim->transform()->localPosition(), rest);
}

TEST_F(MenuPiecesTest, ReverseAnimationEndsAtTheStartState) {
    h.Register("S", [](Scene&) { PanelScene(true, 0.2f); });
    h.Load("S");
    auto* anim = FindObjectOfType<MenuAnimation>();
    Vector3 rest = anim->transform()->localPosition();
    anim->RunAnimation();
    // The forward run is finished first (0.4 s for a 0.2 s effect), so the reverse starts from the
    // resting pose.
    h.StepSeconds(0.4);
    anim->ReversetheAnimation();
    h.StepSeconds(0.4);
    // With offset set, the start state is 300 below the resting place, not the raw value (0, -300,
    // 0).
    EXPECT_EQ(anim->transform()->localPosition(), rest + Vector3(0, -300, 0));
    EXPECT_EQ(anim->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
    anim->RunAnimation();  // and comes back to where it rested
    h.StepSeconds(0.4);
    EXPECT_EQ(anim->transform()->localPosition(), rest);
}

// A paged view: 3 pages of 1080 in a 1080-wide view.
void PagedScene(int pages) {
    auto* canvas = Canvas::CreateRoot("Canvas");
    auto* view = GameObject::CreateUI("View", canvas);
    view->transform()->Stretch();
    view->AddComponent<Image>()->color = Color::clear();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    auto* content = GameObject::CreateUI("Content", view);
    // The content is pinned to the view's left edge, fills its height and has its pivot on the
    // left, so extra pages extend to the right and come into view as the content moves left.
    content->transform()->anchorMin = {0, 0};
    content->transform()->anchorMax = {0, 1};
    content->transform()->pivot = {0, 0.5f};
    content->transform()->sizeDelta = {kCanvasWidth * static_cast<float>(pages), 0};
    scroll->content = content;
    auto* pager = view->AddComponent<ScrollPage>();
    pager->ScreensContainer = content;
    pager->panelGr = content;
    pager->Screens = pages;
    pager->textureAble = Sprite::MakeCircle();
    pager->textureNotAble = Sprite::MakeRing(0.3f);
    // One dot for each page, in page order, because the index in ImageCircles is matched with
    // myIndex. The dots hang on the canvas and not on the content, so they stay put while the
    // pages move.
    for (int i = 0; i < pages; ++i) {
        auto* dot = GameObject::CreateUI("Dot" + std::to_string(i), canvas);
        pager->ImageCircles.push_back(dot->AddComponent<Image>());
    }
}

TEST_F(MenuPiecesTest, ScrollPageRecordsPagesStepsWithArrowsAndSnapsAfterADrag) {
    h.Register("S", [](Scene&) { PagedScene(3); });
    h.Load("S");
    auto* pager = FindObjectOfType<ScrollPage>();
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(pager->_positions.size(), 3u);
    // The positions are those of the content, so they fall by one canvas width with each page.
    EXPECT_NEAR(pager->_positions[0].x - pager->_positions[1].x, kCanvasWidth, 1);
    // The scene does not touch inertia; the pager has to turn it off.
    EXPECT_FALSE(pager->GetComponent<ScrollRect>()->inertia);
    EXPECT_EQ(pager->myIndex, 0);
    EXPECT_EQ(pager->ImageCircles[0]->sprite, pager->textureAble);

    // Left is the way the content moves, so MoveLeft goes on to the next page and MoveRight goes
    // back. The position is checked without stepping a frame: the arrows jump, and only a released
    // drag glides.
    pager->MoveLeft();
    EXPECT_EQ(pager->myIndex, 1);
    EXPECT_NEAR(pager->ScreensContainer->transform()->localPosition().x, pager->_positions[1].x,
                0.01f);
    EXPECT_EQ(pager->ImageCircles[1]->sprite, pager->textureAble);
    EXPECT_EQ(pager->ImageCircles[0]->sprite, pager->textureNotAble);
    pager->MoveLeft();
    // From page index 1, the first of these two calls reaches 2 and the second changes nothing.
    pager->MoveLeft();  // already on the last page
    EXPECT_EQ(pager->myIndex, 2);
    pager->MoveRight();
    EXPECT_EQ(pager->myIndex, 1);

    // Drag a little to the left from page 2 and let go: it glides back to page 2.
    Time::SetTimeScale(0);
    // The drag covers 300 to the left, too little to turn the page. The glide back runs with the
    // time scale at 0, so it has to be driven by real time.
    h.Drag(700, 900, 400, 900, 0.2);
    h.StepSeconds(1.5);
    EXPECT_EQ(pager->myIndex, 1);
    EXPECT_NEAR(pager->ScreensContainer->transform()->localPosition().x, pager->_positions[1].x,
                0.01f);
    EXPECT_EQ(pager->ImageCircles[1]->sprite, pager->textureAble);
}

// With one page, a spacing found by dividing by the number of pages less one would divide by zero;
// the isfinite checks would catch the resulting infinity or NaN.
TEST_F(MenuPiecesTest, ScrollPageWithOnePageIsOneFixedPosition) {
    h.Register("S", [](Scene&) { PagedScene(1); });
    h.Load("S");
    auto* pager = FindObjectOfType<ScrollPage>();
    ASSERT_EQ(pager->_positions.size(), 1u);
    EXPECT_TRUE(std::isfinite(pager->_positions[0].x));
    pager->MoveLeft();
    pager->MoveRight();
    EXPECT_EQ(pager->myIndex, 0);
    // Called directly with no drag before it, so the snapping has to cope with a single position
    // and no movement.
    pager->DragEnd();
    h.Step(5);
    EXPECT_TRUE(std::isfinite(pager->ScreensContainer->transform()->localPosition().x));
}

TEST_F(MenuPiecesTest, OrbAnimateUIPlaysAtRealSpeedWhileTheClockIsFrozen) {
    h.Register("S", [](Scene&) {
        auto* g = GameObject::Create("Intro");
        // Switched off before the component is added, so the intro starts only when the test
        // activates the object, after the clock has been frozen.
        g->SetActive(false);
        auto* intro = g->AddComponent<OrbAnimateUI>();
        // The clip lasts 1 s, does not loop, and writes its time into x as t * 100, so x reads as
        // the percentage played.
        intro->introAnimation = {"Intro", 1.0f, false, [](GameObject& o, float t) {
                                     o.transform()->SetLocalPosition({t * 100, 0, 0});
                                 }};
    });
    h.Load("S");
    Time::SetTimeScale(0);
    h.Find("Intro")->SetActive(true);
    auto* intro = FindObjectOfType<OrbAnimateUI>();
    EXPECT_TRUE(intro->isAnimating);
    h.StepSeconds(0.5);
    // 3 units are 0.03 s of the clip, which leaves room for frame rounding.
    EXPECT_NEAR(h.Find("Intro")->transform()->localPosition().x, 50, 3);
    h.StepSeconds(0.6);
    EXPECT_FALSE(intro->isAnimating);
    // The last sample must be taken at the clip's full length even though the frames run to 1.1 s,
    // so x is exactly 100.
    EXPECT_FLOAT_EQ(h.Find("Intro")->transform()->localPosition().x, 100);
}

TEST_F(MenuPiecesTest, DialogLayerShowsQueuedAlertsInTurnWithTheClockFrozen) {
    h.Register("S", [](Scene&) {
        DialogLayer::Ensure();
        DialogLayer::Ensure();  // one layer only
    });
    // T asks for the layer as well, so the count after the switch shows that the surviving layer
    // is reused and not doubled.
    h.Register("T", [](Scene&) { DialogLayer::Ensure(); });
    h.Load("S");
    EXPECT_EQ(FindObjectsOfType<DialogLayer>(true).size(), 1u);
    Time::SetTimeScale(0);
    int second = 0;
    Alert::Show("FIRST", "One", "OK");
    // This alert has a second button, unlike the first one, so AlertNeutral must be hidden for
    // FIRST and come back for SECOND.
    Alert::Show(
        "SECOND", "Two", "YES", [&] { ++second; }, "NO");
    h.Step();
    EXPECT_EQ(h.TextOf("AlertTitle"), "FIRST");
    EXPECT_FALSE(h.IsActive("AlertNeutral"));
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    // No extra step is needed: the next alert has taken over by the time TapObject returns.
    EXPECT_EQ(h.TextOf("AlertTitle"), "SECOND");
    EXPECT_EQ(h.TextOf("AlertMessage"), "Two");
    EXPECT_TRUE(h.IsActive("AlertNeutral"));
    h.engine().LoadNow("T");  // the layer and the queue survive a scene load
    h.Step();
    EXPECT_EQ(FindObjectsOfType<DialogLayer>(true).size(), 1u);
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    // The callback was queued before the scene load and still runs, once. With the queue then
    // empty, the panel hides.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(h.IsActive("AlertPanel"));
}

TEST_F(MenuPiecesTest, SmallComponents) {
    h.Register("S", [](Scene&) {
        auto* pause = GameObject::Create("PausePanel");
        // Inactive while the scene is built, so the dialog's reaction can be watched when the test
        // activates it.
        pause->SetActive(false);
        pause->AddComponent<PauseDialog>();
        auto* child = GameObject::Create("Dialog", pause);
        auto* anim = child->AddComponent<Animator>();
        anim->AddState({"Idle", 1, true, {}});
        anim->AddState({"Shown", 1, false, {}});
        // This transition is the only way into Shown, so finding the child in that state proves
        // that opening the panel fired the Pause trigger on an Animator below it.
        Animator::Transition toShown;
        toShown.from = "Any";
        toShown.to = "Shown";
        toShown.trigger = "Pause";
        anim->AddTransition(toShown);
        // The second argument is a null pointer used for its type alone and never dereferenced; it
        // tells the lambda which component to add. The SpriteRenderer goes on first so that the
        // component has one to work on.
        auto add = [](const char* name, auto* tag) {
            auto* g = GameObject::Create(name);
            g->AddComponent<SpriteRenderer>();
            g->AddComponent<std::remove_pointer_t<decltype(tag)>>();
        };
        add("Video", static_cast<VideoMSLayerFix*>(nullptr));
        add("Back", static_cast<BackgroundLayerFix*>(nullptr));
        add("Layer", static_cast<VideoLayer*>(nullptr));
        GameObject::Create("Exit")->AddComponent<OrbExitApp>();
    });
    h.Register("Splash", [](Scene&) { GameObject::Create("S")->AddComponent<StartSplash>(); });
    // An empty scene under this name gives the splash somewhere to go.
    h.Register("mainMenu", [](Scene&) {});
    h.Load("S");
    auto layer = [&](const char* n) { return h.Find(n)->GetComponent<SpriteRenderer>(); };
    // The scene sets no layer or order, so these values come from the components.
    EXPECT_EQ(layer("Video")->sortingLayerName, "Video");
    EXPECT_EQ(layer("Video")->sortingOrder, 10);
    EXPECT_EQ(layer("Back")->sortingLayerName, "MSBackgroundLayerName");
    EXPECT_EQ(layer("Back")->sortingOrder, 20);
    EXPECT_EQ(layer("Layer")->sortingLayerName, "LayerName");
    EXPECT_EQ(layer("Layer")->sortingOrder, 30);

    h.Find("PausePanel")->SetActive(true);
    h.Step();
    EXPECT_EQ(h.Find("Dialog")->GetComponent<Animator>()->currentState(), "Shown");

    h.Find("Exit")->GetComponent<OrbExitApp>()->ExitApp();
    // ExitApp only raises a request, which is why the test can go on to load the splash scene.
    EXPECT_TRUE(h.engine().quitRequested());

    h.engine().LoadNow("Splash");
    h.Step(2);
    EXPECT_EQ(h.SceneName(), "mainMenu");
}

}  // namespace
