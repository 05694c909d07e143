// The rasterized shapes and icons: covered where the shape is, clear
// elsewhere, with soft edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/ShapeRaster.h"

using namespace engine::sdl;

namespace {

int Alpha(const PixelBuffer& p, int w, int x, int y) {
    return static_cast<int>(p[static_cast<size_t>(y * w + x)] >> 24);
}

struct Coverage {
    double covered = 0;  // fraction of fully opaque pixels
    int partial = 0;     // pixels on a soft edge
};

Coverage Measure(const PixelBuffer& p) {
    Coverage c;
    int full = 0;
    for (uint32_t px : p) {
        uint32_t a = px >> 24;
        if (a == 255)
            ++full;
        else if (a > 0)
            ++c.partial;
    }
    c.covered = static_cast<double>(full) / static_cast<double>(p.size());
    return c;
}

TEST(ShapeRasterTest, EllipseRingAndRoundedRectCoverTheirShape) {
    PixelBuffer p;
    RasterEllipse(100, 60, 0, p);
    ASSERT_EQ(p.size(), 6000u);
    EXPECT_EQ(Alpha(p, 100, 50, 30), 255);  // centre
    EXPECT_EQ(Alpha(p, 100, 0, 0), 0);      // corner
    EXPECT_GT(Alpha(p, 100, 99, 30), 0);    // the edge touches the rectangle's side
    Coverage e = Measure(p);
    EXPECT_NEAR(e.covered, 3.14159 / 4, 0.03);
    EXPECT_GT(e.partial, 0);

    RasterEllipse(100, 100, 0.5f, p);  // ring: the inner half of the radius is empty
    EXPECT_EQ(Alpha(p, 100, 50, 50), 0);
    EXPECT_EQ(Alpha(p, 100, 50, 12), 255);
    EXPECT_EQ(Alpha(p, 100, 0, 0), 0);

    RasterRoundedRect(80, 40, 15, p);
    EXPECT_EQ(Alpha(p, 80, 0, 0), 0);
    EXPECT_EQ(Alpha(p, 80, 40, 0), 255);  // straight edge between the corners
    EXPECT_EQ(Alpha(p, 80, 40, 20), 255);
    RasterRoundedRect(0, 10, 5, p);
    EXPECT_TRUE(p.empty());
}

TEST(ShapeRasterTest, EveryIconIsAShapeWithSoftEdges) {
    const char* required[] = {"sound_on",  "sound_off",  "flag",  "mine",       "star",
                              "heart",     "check",      "cross", "arrow_left", "arrow_right",
                              "arrow_up",  "arrow_down", "pause", "play",       "restart",
                              "home",      "settings",   "share", "info",       "question",
                              "lightbulb", "trophy",     "clock", "lock",       "gear",
                              "mail",      "globe",      "trash", "plus",       "minus"};
    for (const char* name : required) EXPECT_TRUE(HasIcon(name)) << name;
    PixelBuffer p;
    for (std::string_view name : IconNames()) {
        ASSERT_TRUE(RasterIcon(name, 64, p)) << name;
        Coverage c = Measure(p);
        // Something drawn, not a filled square, anti-aliased.
        EXPECT_GT(c.covered, 0.04) << name;
        EXPECT_LT(c.covered, 0.7) << name;
        EXPECT_GT(c.partial, 20) << name;
    }
}

TEST(ShapeRasterTest, IconsPointTheWayTheirNameSays) {
    // Each arrow's tip is covered; the opposite end of its head is not.
    EXPECT_LT(IconDistance("arrow_left", 0.22f, 0.5f), 0);
    EXPECT_LT(IconDistance("arrow_right", 0.78f, 0.5f), 0);
    EXPECT_LT(IconDistance("arrow_up", 0.5f, 0.22f), 0);
    EXPECT_LT(IconDistance("arrow_down", 0.5f, 0.78f), 0);
    // The heads open the other way: the right arrow's upper barb is where the left's is not.
    EXPECT_LT(IconDistance("arrow_right", 0.54f, 0.24f), 0);
    EXPECT_GT(IconDistance("arrow_left", 0.54f, 0.24f), 0);
    EXPECT_GT(IconDistance("arrow_up", 0.5f, 0.9f), -1e-4f);  // the shaft ends before the bottom
    // A mine has a highlight hole; a plus is not a minus.
    EXPECT_GT(IconDistance("mine", 0.41f, 0.41f), 0);
    EXPECT_LT(IconDistance("plus", 0.5f, 0.25f), 0);
    EXPECT_GT(IconDistance("minus", 0.5f, 0.25f), 0);
}

TEST(ShapeRasterTest, UnknownIconDrawsThePlaceholder) {
    PixelBuffer p;
    EXPECT_FALSE(HasIcon("no_such_icon"));
    EXPECT_FALSE(RasterIcon("no_such_icon", 32, p));
    EXPECT_GT(Measure(p).covered, 0.05);  // still something to see
    EXPECT_FALSE(std::isfinite(IconDistance("no_such_icon", 0.5f, 0.5f)));
}

}  // namespace
