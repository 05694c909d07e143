// The demo scene played through its buttons, as a player would.
#include <gtest/gtest.h>

#include "UifwFixture.h"
#include "uifw/demo/UIDemo.h"

using namespace engine;

namespace {

// Taps the demo's buttons in one long sequence and checks texts, screen positions and popup state
// after each slide has finished. The steps build on each other, so the visit counts and positions
// expected later depend on the earlier presses and their order.
constexpr double kSlide = 450;  // the demo's slide time

class UIDemoTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override { LoadScene(BuildUIDemoScene); }
    float X(const std::string& id) { return h.Find(id)->transform()->anchoredPosition.x; }
    void Press(const std::string& name) {
        ASSERT_TRUE(h.TapObject(name)) << name;
        double t0 = Now();
        // A frame at an unchanged time lets a slide begun by the tap take its start time; the next
        // one lands on its end.
        At(t0);
        At(t0 + kSlide);
    }
};

TEST_F(UIDemoTest, ButtonsDriveScreensOverlayPopupAndRing) {
    EXPECT_EQ(h.TextOf("percentText"), "30%");
    EXPECT_EQ(h.TextOf("mainVisits"), "Shown 1 time");
    EXPECT_FLOAT_EQ(X("main"), 0);
    Press("ProgressUp");
    EXPECT_EQ(h.TextOf("percentText"), "40%");
    // At the 10-point step seen above, four presses reach 0% and the fifth must stay there.
    for (int i = 0; i < 5; ++i) Press("ProgressDown");
    EXPECT_EQ(h.TextOf("percentText"), "0%");

    Press("ShowSecond");
    EXPECT_FLOAT_EQ(X("second"), 0);
    EXPECT_FLOAT_EQ(X("main"), -1080);

    Press("ShowOverlay");
    EXPECT_FLOAT_EQ(X("overlay"), 0);
    EXPECT_FLOAT_EQ(X("second"), 0);
    Press("ShowThird");  // covered by the overlay: nothing happens
    EXPECT_FLOAT_EQ(X("third"), -1080);
    Press("CloseOverlay");
    EXPECT_FLOAT_EQ(X("overlay"), 1080);
    // Closing the overlay counts as showing the second screen again, though it never moved from 0.
    EXPECT_EQ(h.TextOf("secondVisits"), "Shown 2 times");

    Press("ShowThird");
    Press("BackHome");
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(X("third"), 1080);
    EXPECT_EQ(h.TextOf("mainVisits"), "Shown 2 times");

    Press("ShowPopup");
    EXPECT_TRUE(h.IsActive("Popup"));
    EXPECT_FLOAT_EQ(h.Find("PopupContent")->transform()->localScale().x, 1);
    Press("ClosePopup");
    EXPECT_FALSE(h.IsActive("Popup"));
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
    EXPECT_EQ(h.log().Count(LogLevel::Warning), 0);
}

}  // namespace
