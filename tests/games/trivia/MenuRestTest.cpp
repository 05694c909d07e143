// The quiz menu at rest: the controller reads no clock while nothing moves,
// and the colour-cycling title wakes the loop only when its drawn colour
// changes, yet cycles as it does at the full frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "games/trivia/scene/OrbAnimateColors.h"
#include "tests/games/trivia/TriviaFixture.h"

namespace Orbet::testing {
namespace {

OrbAnimateColors& TitleColours() {
    auto* c = engine::FindObjectOfType<OrbAnimateColors>();
    EXPECT_NE(c, nullptr);
    return *c;
}

TEST(TriviaMenuRest, TheMenuRestsWhenItsTitleStandsStill) {
    TriviaGame t;
    ASSERT_TRUE(t.Load());
    t.h.StepSeconds(2);
    TitleColours().Pause(true);
    t.h.Step(2);
    EXPECT_TRUE(std::isinf(t.h.engine().SecondsUntilNeeded()));

    // A question on screen runs its timer: every frame is needed.
    TitleColours().Pause(false);
    ASSERT_TRUE(t.Choose("Geography"));
    t.h.Step(1);
    EXPECT_EQ(t.h.engine().SecondsUntilNeeded(), 0);
}

TEST(TriviaMenuRest, TheTitleCyclesAsAtTheFullRateWithFewerFrames) {
    // The same six seconds of the menu: once frame by frame at 60 Hz, once
    // with the loop resting whenever the title says it may.
    auto run = [](bool rest, int& frames) {
        TriviaGame t;
        EXPECT_TRUE(t.Load());
        engine::Color seen[3];
        frames = 0;
        double clock = 0;
        for (int k = 0; k < 3; ++k) {
            const double until = 2.0 * (k + 1);
            while (clock < until - 1e-9) {
                double step = 1.0 / 60;
                if (rest) step = std::max(step, t.h.engine().SecondsUntilNeeded());
                step = std::min(step, until - clock);
                t.h.Frame(step);
                clock += step;
                ++frames;
            }
            seen[k] = TitleColours().GetComponent<engine::Text>()->color;
        }
        return std::array{seen[0], seen[1], seen[2]};
    };
    int full = 0, rested = 0;
    const auto a = run(false, full), b = run(true, rested);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(a[k].r, b[k].r, 3 / 255.0);
        EXPECT_NEAR(a[k].g, b[k].g, 3 / 255.0);
        EXPECT_NEAR(a[k].b, b[k].b, 3 / 255.0);
    }
    EXPECT_FALSE(a[0] == a[1] && a[1] == a[2]) << "the title changes colour";
    EXPECT_LT(rested, full * 3 / 4) << full << " frames at the full rate";
}

}  // namespace
}  // namespace Orbet::testing
