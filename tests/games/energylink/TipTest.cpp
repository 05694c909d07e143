// Tips: the panel, the numbers a tip shows in path order, the supply and its
// refill five minutes after the first tip of a supply.
#include <map>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/scene/Panels.h"
#include "tests/games/energylink/EnergyFixture.h"

namespace energylink::test {
namespace {

// Plays levels through the fixture's harness and checks tips from the tap on the button down to
// saved prefs and drawn pixels. A typical test starts a level, opens the panel, answers it, and
// compares node labels, button states and the top input layer with values worked out here from the
// level's path. Supply and refill start live in prefs under tipRemain and tipStart, so the refill
// tests write those before PlayLevel. Simulated time has to be stepped after a tap before the
// panel's state is checked.
class TipTest : public EnergyFixture {
  protected:
    TipPanel& panel() { return *engine::FindObjectOfType<TipPanel>(true); }
    // Returns void because ASSERT_TRUE leaves by a bare return; a failed tap therefore ends this
    // helper and not the test that called it.
    void OpenPanel() {
        ASSERT_TRUE(h.TapObject("btnTip"));
        // The panel moves into place over simulated time; the tests wait 1.1 s after opening or
        // closing before they look at it.
        h.StepSeconds(1.1);
    }
    // A missing node, a missing label and an inactive label all read as "", so a caller can
    // compare with an empty expectation instead of testing for the label first.
    std::string TipOf(int node) {
        engine::GameObject* n = main().NodeObject(node);
        engine::GameObject* t = n ? n->FindChild("Canvas/lb_tip") : nullptr;
        if (!t || !t->activeInHierarchy()) return "";
        return t->GetComponent<engine::Text>()->text;
    }
};

TEST_F(TipTest, ATipNumbersTheNodesInPathOrder) {
    PlayLevel(60);
    OpenPanel();
    EXPECT_TRUE(panel().isShowed);
    EXPECT_TRUE(GameData::getInstance().isLock);
    EXPECT_FALSE(Usable("btnRetryB"));
    EXPECT_TRUE(Usable("btnYes"));
    EXPECT_EQ(h.TextOf("tipTitle"), "Use a tip to see the order of the path?");
    // The board rests while the panel is open.
    const std::vector<int> path = level().path;
    // A stroke along a real link of the path, which the board would accept if it were listening;
    // the head staying 0 shows that the open panel blocks it.
    Trace({path[0], path[1]});
    EXPECT_EQ(main().board().Head(), 0);

    ASSERT_TRUE(h.TapObject("btnYes"));
    h.StepSeconds(1.1);
    EXPECT_FALSE(panel().isShowed);
    EXPECT_FALSE(GameData::getInstance().isLock);
    EXPECT_TRUE(Usable("btnRetryB"));
    std::map<int, std::string> expected;
    // The last stop is left out because no link leaves it. Path 4,3,1,2,3 gives 4 "1", 3 "2", 1
    // "3" and 2 "4"; a node left at steps 1 and 4 gets "1,4".
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        expected[path[i]] += (expected[path[i]].empty() ? "" : ",") + std::to_string(i + 1);
    bool someTwice = false;
    for (int k = 1; k <= static_cast<int>(level().nodes.size()); ++k) {
        // Looking up a node that got no number creates an empty string in the map, so such a node
        // is required to show no label.
        EXPECT_EQ(TipOf(k), expected[k]) << "node " << k;
        someTwice |= expected[k].find(',') != std::string::npos;
    }
    // Guards the choice of level: without a node left twice, the comma-joined labels would go
    // untested while the rest still passed.
    EXPECT_TRUE(someTwice) << "pick a level whose path visits a node twice";
    EXPECT_EQ(h.prefs().GetInt("tipRemain"), 2);
    EXPECT_EQ(h.TextOf("btnTip"), "2");
    // Using the first tip of the supply stores the moment the refill is counted from; "0" stands
    // for no refill running.
    EXPECT_NE(h.prefs().GetString("tipStart", "0"), "0");
    EXPECT_FALSE(Usable("btnTip")) << "one tip per attempt";
    // The numbers go with a retry, and the tip button comes back.
    ASSERT_TRUE(h.TapObject("btnRetryB"));
    h.Step(2);
    EXPECT_EQ(TipOf(path[0]), "");
    EXPECT_TRUE(Usable("btnTip"));
}

// As drawn: every tip label's letters lie inside its node, on the level
// whose node is left four times (3,12,19,26) and on a short one.
TEST_F(TipTest, EveryTipLabelIsDrawnInsideItsNode) {
    for (const int levelIndex : {253, 5}) {
        SCOPED_TRACE(levelIndex);
        PlayLevel(levelIndex);
        OpenPanel();
        ASSERT_TRUE(h.TapObject("btnYes"));
        h.StepSeconds(1.2);
        engine::sdl::OffscreenCanvas canvas;
        ASSERT_TRUE(canvas.ok());
        // Two renders of the same scene, with the label and without it; the pixels that differ are
        // the label's letters, whatever else is drawn there.
        std::vector<uint32_t> shown, hidden;
        int labels = 0, lines = 0;
        for (std::size_t k = 1; k <= level().nodes.size(); ++k) {
            engine::GameObject* node = main().NodeObject(static_cast<int>(k));
            engine::GameObject* tip = node->FindChild("Canvas/lb_tip");
            if (!tip->activeInHierarchy()) continue;
            ++labels;
            auto* text = tip->GetComponent<engine::Text>();
            for (char c : text->text) lines += c == '\n' ? 1 : 0;
            canvas.Render(h.engine());
            canvas.ReadPixels(shown);
            const engine::Color kept = text->color;
            // Only the alpha changes and the object stays active, so nothing but the letters
            // differs between the renders. The colour is put back before the next node, or later
            // renders would lack this label.
            text->color = kept.WithAlpha(0);
            canvas.Render(h.engine());
            canvas.ReadPixels(hidden);
            text->color = kept;
            // The node's rectangle in canvas pixels (top-left origin).
            const engine::Rect r = node->transform()->WorldRect();
            const int x0 = static_cast<int>(r.xMin()), x1 = static_cast<int>(r.xMax());
            // World y grows upwards and canvas rows grow downwards, so the rectangle's upper edge
            // yMax becomes the first row y0 and yMin becomes the end row y1.
            const int y0 = static_cast<int>(engine::kCanvasHeight - r.yMax());
            const int y1 = static_cast<int>(engine::kCanvasHeight - r.yMin());
            int inside = 0, outside = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * canvas.width() + x;
                    if (shown[at] == hidden[at]) continue;
                    (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside) += 1;
                }
            // A label that drew nothing would pass the outside check with 0 pixels, so some
            // letters must be seen inside as well.
            EXPECT_GT(inside, 20) << "node " << k << " \"" << text->text << "\"";
            EXPECT_EQ(outside, 0) << "node " << k << " \"" << text->text << "\"";
        }
        EXPECT_GT(labels, 3);
        if (levelIndex == 253) {
            EXPECT_GT(lines, 0) << "the four-visit label is set on two lines";
        }
    }
}

TEST_F(TipTest, PressingTheTipButtonTwiceOpensThePanelOnce) {
    PlayLevel(10);
    ASSERT_TRUE(h.TapObject("btnTip"));
    // No time is stepped between the taps, so the second one arrives before the panel has finished
    // opening.
    ASSERT_TRUE(h.TapObject("btnTip"));
    h.StepSeconds(1.1);
    EXPECT_TRUE(panel().isShowed);
    EXPECT_NEAR(h.Find("TipPanel")->transform()->anchoredPosition.y, kPanelShownY, 1);
    ASSERT_TRUE(h.TapObject("btnNo"));
    h.StepSeconds(1.1);
    EXPECT_FALSE(panel().isShowed);
    // The fallback of 3 lets this pass whether the supply was stored or not; what matters is that
    // declining spent no tip.
    EXPECT_EQ(h.prefs().GetInt("tipRemain", 3), 3);
}

// Keys and taps act on what lies on top: under the time-out popup the board's
// T and R do nothing, and its Retry starts the new attempt on the board.
TEST_F(TipTest, TheTimeOutPopupTakesTheKeysFromTheBoard) {
    for (const bool tipOpenAtTimeOut : {false, true}) {
        SCOPED_TRACE(tipOpenAtTimeOut ? "tip panel open" : "board");
        PlayLevel(3);
        if (tipOpenAtTimeOut) OpenPanel();
        // Just over the 120 s a level allows. In the second round the popup must come up too, so
        // the clock has to run on under the open tip panel.
        h.StepSeconds(121.5);
        ASSERT_TRUE(Shown("PanelGameOver"));
        EXPECT_EQ(main().TopLayer(), InputLayer::TimeOut);
        h.Key(engine::KeyCode::T);
        h.Key(engine::KeyCode::R);
        h.StepSeconds(1.1);
        EXPECT_EQ(panel().isShowed, tipOpenAtTimeOut);
        EXPECT_EQ(main().timeCount, 0);
        // The panel's own buttons wait under the popup as well.
        if (tipOpenAtTimeOut) {
            // Calls the handler directly instead of tapping, so the refusal has to come from the
            // handler itself and not from the popup covering the button.
            panel().noHandler();
            h.StepSeconds(1.1);
            EXPECT_TRUE(panel().isShowed);
        }

        ASSERT_TRUE(h.TapObject("OnRetryClickGameOver"));
        h.StepSeconds(1.2);
        EXPECT_FALSE(Shown("PanelGameOver"));
        EXPECT_FALSE(panel().isShowed);
        EXPECT_FALSE(GameData::getInstance().isLock);
        EXPECT_EQ(main().TopLayer(), InputLayer::Board);
        // The board takes the path again and T opens the panel over it.
        Trace({level().path[0], level().path[1]});
        // One traced link leaves all but one, which shows that the lock is gone and the new
        // attempt takes strokes.
        EXPECT_EQ(main().board().LinksLeft(), static_cast<int>(level().links.size()) - 1);
        h.Key(engine::KeyCode::T);
        h.StepSeconds(1.1);
        EXPECT_TRUE(panel().isShowed);
        EXPECT_EQ(main().TopLayer(), InputLayer::Tip);
    }
}

TEST_F(TipTest, WithNoTipsLeftTheCountdownRunsAndATipComesBack) {
    const std::int64_t now = RefillClockNow();
    h.prefs().SetInt("tipRemain", 0);
    h.prefs().SetString("tipStart", std::to_string(now - 100));
    PlayLevel(10);
    EXPECT_EQ(h.TextOf("btnTip"), "0");
    OpenPanel();
    EXPECT_FALSE(Usable("btnYes"));
    EXPECT_TRUE(Shown("lb_notip"));
    const std::string text = h.TextOf("lb_notip");
    EXPECT_EQ(text.rfind("Next tip in ", 0), 0u) << text;
    // The prefix "Next tip in " is 12 characters long, and stoi stops at the first character after
    // the digits.
    const int wait = std::stoi(text.substr(12));
    // 100 of the 300 seconds are used up, so 200 remain; the lower bound allows five seconds for
    // the steps in between.
    EXPECT_TRUE(wait >= 195 && wait <= 200) << text;
    // The first tip of the supply was used 301 seconds ago: one tip comes back.
    h.prefs().SetString("tipStart", std::to_string(now - 301));
    // The running game holds its own copy of the start, so both the copy and the pref are moved
    // back.
    GameData::getInstance().tickStartTime = std::to_string(now - 301);
    h.Step(22);
    EXPECT_EQ(GameData::getInstance().tipRemain, 1);
    EXPECT_EQ(h.prefs().GetInt("tipRemain"), 1);
    EXPECT_EQ(h.prefs().GetString("tipStart"), "0");
    EXPECT_TRUE(Usable("btnYes"));
    EXPECT_FALSE(Shown("lb_notip"));
    EXPECT_EQ(h.TextOf("btnTip"), "1");
}

TEST_F(TipTest, ATipComesBackWhileThePanelIsClosed) {
    h.prefs().SetInt("tipRemain", 0);
    // 400 seconds is past the 300 second wait, so a tip is already due when the level starts.
    h.prefs().SetString("tipStart", std::to_string(RefillClockNow() - 400));
    PlayLevel(10);
    // One frame beyond kTipCheckFrames, so the periodic check has come round without the panel
    // being opened.
    h.Step(kTipCheckFrames + 1);
    EXPECT_FALSE(panel().isShowed);
    EXPECT_EQ(h.TextOf("btnTip"), "1");
    EXPECT_EQ(h.prefs().GetInt("tipRemain"), 1);
}

TEST_F(TipTest, ADamagedRefillStartRestartsTheWait) {
    h.prefs().SetInt("tipRemain", 0);
    h.prefs().SetString("tipStart", "yesterday");
    PlayLevel(10);
    OpenPanel();
    h.Step(22);
    EXPECT_NE(h.prefs().GetString("tipStart"), "yesterday");
    // stoll throws when the text does not begin with a number, so this asks for a readable start
    // in place of the damaged one.
    EXPECT_NO_THROW((void)std::stoll(h.prefs().GetString("tipStart")));
    EXPECT_NE(h.TextOf("lb_notip").find("300"), std::string::npos) << h.TextOf("lb_notip");
}

}  // namespace
}  // namespace energylink::test
