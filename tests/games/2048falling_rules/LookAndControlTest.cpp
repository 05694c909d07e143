// Tile styles, sideways moves by the drag rule and by keys, and the
// character carousel's arithmetic.
#include <cmath>

#include "WellFixture.h"
#include "games/2048falling/rules/Carousel2048.h"
#include "games/2048falling/rules/SwipeAnchor2048.h"
#include "games/2048falling/rules/TileLook2048.h"

namespace _2048FALLING::test {
namespace {

TEST(FallingLook, EveryValueHasItsStyle) {
    struct Case {
        int value;
        int style;
        bool ownNumber;
        const char* text;
    };
    // Powers of two from 2 to 4096 take styles 0 to 11 in order, 6, 12, 24 and 48 take 12 to 15,
    // and the marker -1 takes 16. Other values, such as 96 or 8192, share style 9 with 1024. That
    // style cannot show their number, so ownNumber is false and the text carries it. The marker
    // has neither.
    const Case cases[] = {
        {-1, 16, false, ""},  {2, 0, true, ""},     {4, 1, true, ""},         {6, 12, true, ""},
        {8, 2, true, ""},     {12, 13, true, ""},   {16, 3, true, ""},        {24, 14, true, ""},
        {32, 4, true, ""},    {48, 15, true, ""},   {64, 5, true, ""},        {128, 6, true, ""},
        {256, 7, true, ""},   {512, 8, true, ""},   {1024, 9, true, ""},      {2048, 10, true, ""},
        {4096, 11, true, ""}, {96, 9, false, "96"}, {8192, 9, false, "8192"}, {3, 9, false, "3"},
    };
    for (const Case& c : cases) {
        const TileLook look = LookOf(c.value);
        EXPECT_EQ(look.style, c.style) << c.value;
        EXPECT_EQ(look.ownNumber, c.ownNumber) << c.value;
        EXPECT_EQ(look.text, c.text) << c.value;
    }
}

// Every value up to 4096 a game can make (doubles, triples and quadruples of
// spawned values) has a style; the style indices are all different.
TEST(FallingLook, StyleIndicesAreDistinctAndInRange) {
    std::vector<int> seen(kTileStyleCount, 0);
    for (int v : {-1, 2, 4, 6, 8, 12, 16, 24, 32, 48, 64, 128, 256, 512, 1024, 2048, 4096}) {
        const int i = StyleIndexOf(v);
        // The range is asserted before the index is used, as a bad one would write outside the
        // vector.
        ASSERT_GE(i, 0);
        ASSERT_LT(i, kTileStyleCount);
        ++seen[i];
    }
    // Exactly 1 everywhere means that no two values share a style and that no style is left
    // without a value. Adding 96 to the list would count style 9 twice.
    for (int n : seen) EXPECT_EQ(n, 1);
}

// A drag of 3.5 units in small steps moves the tile three columns; it stops
// at the walls and never enters a cell holding a tile.
TEST(FallingControl, DragMovesOneColumnPerDistance) {
    struct Case {
        const char* name;
        float travel;    // pointer travel, + = larger x
        int blockedCol;  // a resting tile in the tile's row, -1 none
        int startCol;
        int endCol;
    };
    // Column 0 is drawn at the right, so travel towards smaller x raises the column: -3.5 from
    // column 1 ends at 4. With a tile in column 3 the same drag ends at 2, and the tile may not
    // jump over it to 4.
    const Case cases[] = {
        {"3.5 units towards smaller x: three columns up", -3.5f, -1, 1, 4},
        {"3.5 units towards larger x: three columns down", 3.5f, -1, 3, 0},
        {"past the wall it stays at 4", -6.f, -1, 2, 4},
        {"past the wall it stays at 0", 6.f, -1, 2, 0},
        {"a tile in the way stops it", -3.5f, 3, 1, 2},
        {"1.0 unit is not enough", 1.0f, -1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWell t;
        Grid g{};
        if (c.blockedCol >= 0) g[2][c.blockedCol] = 64;
        t.well.SetPosition(g, 2, c.startCol, 4, 2);
        SwipeAnchor2048 anchor;
        anchor.Press(10);
        // Move does nothing unless ismoving is set, so the well has to be told that the pointer is
        // down.
        t.well.ismoving = anchor.Held();
        const int steps = 100;
        // Each Drag call reports at most one column step, so the travel is cut into 100 small
        // ones: 0.035 units each for a travel of 3.5. The last call lands on the full distance.
        for (int i = 1; i <= steps; ++i) {
            const auto step = anchor.Drag(10 + c.travel * static_cast<float>(i) / steps);
            // Left here means a lower column number, which is the right side of the screen; a drag
            // towards larger x therefore arrives as Left.
            if (step == SwipeAnchor2048::Step::Left) t.well.Move(MoveDirection::Left);
            if (step == SwipeAnchor2048::Step::Right) t.well.Move(MoveDirection::Right);
        }
        EXPECT_EQ(t.well.isCol, c.endCol);
        EXPECT_EQ(t.well.At(2, c.endCol), 4);
        // The sum shows that a move neither leaves a copy behind nor overwrites the resting 64: 4
        // alone, or 68 with it.
        EXPECT_EQ(t.TileSum(), 4 + (c.blockedCol >= 0 ? 64 : 0));
    }
}

TEST(FallingControl, MovesNeedAHeldPointerAndAFreeTile) {
    TestWell t;
    t.well.SetPosition({}, 1, 2, 4, 1);
    t.well.Move(MoveDirection::Left);
    EXPECT_EQ(t.well.isCol, 2) << "pointer not held";
    t.well.ismoving = true;
    // Only sideways moves exist; Up and Down are ignored even with the pointer held.
    t.well.Move(MoveDirection::Up);
    t.well.Move(MoveDirection::Down);
    EXPECT_EQ(t.well.isCol, 2);
    EXPECT_EQ(t.well.isRow, 1);
    t.well.canControl = false;
    t.well.Move(MoveDirection::Left);
    // canControl blocks the drag path and the key path alike.
    t.well.MoveByKey(MoveDirection::Left);
    EXPECT_EQ(t.well.isCol, 2) << "a merged tile";
    t.well.canControl = true;
    t.well.ismoving = false;
    // Left goes from column 2 to column 1, with ismoving off.
    t.well.MoveByKey(MoveDirection::Left);
    EXPECT_EQ(t.well.isCol, 1) << "keys need no pointer";
    // In the top row the tile passes over the marker and leaves no trace.
    TestWell top;
    // The marker is in column 3, right where the tile is about to go.
    top.well.SetPosition({}, 0, 2, 8, 3);
    top.well.MoveByKey(MoveDirection::Right);
    EXPECT_EQ(top.well.isCol, 3);
    EXPECT_EQ(top.well.At(0, 3), 8);
    EXPECT_EQ(top.well.At(0, 2), 0);
}

TEST(FallingCarousel, PlacesInARowAndOnACircle) {
    CarouselSettings row;
    const CarouselPlace current = PlaceOf(2, 2, 5, row);
    EXPECT_FLOAT_EQ(current.x, 0);
    EXPECT_FLOAT_EQ(current.scale, 1.5f);
    EXPECT_FLOAT_EQ(current.z, 2);
    const CarouselPlace next = PlaceOf(3, 2, 5, row);
    EXPECT_FLOAT_EQ(next.x, 3);
    EXPECT_FLOAT_EQ(next.scale, 1);
    EXPECT_FLOAT_EQ(next.z, 0);

    CarouselSettings circle;
    circle.style = 1;
    const CarouselPlace front = PlaceOf(0, 0, 4, circle);
    EXPECT_NEAR(front.x, 0, 1e-4);
    EXPECT_NEAR(front.z, 0, 1e-4);
    const CarouselPlace quarter = PlaceOf(1, 0, 4, circle);
    EXPECT_NEAR(quarter.x, 100, 1e-3);
    EXPECT_NEAR(quarter.z, -100, 1e-3);
    const CarouselPlace none = PlaceOf(0, 0, 0, circle);
    EXPECT_TRUE(std::isfinite(none.x) && std::isfinite(none.z));
}

TEST(FallingCarousel, SwipeStepWithoutDividingByZero) {
    CarouselSettings s;
    struct Case {
        float dx, seconds;
        int step;
    };
    // A swipe to the left (negative dx) goes to the next character, +1. Distance or speed can
    // qualify: 100 units count even at 0.5 s, while 30 units count at 0.05 s (600 per second) but
    // not at 1 s (30 per second). With a time of zero or below there is no usable speed, so 30
    // units give no step.
    const Case cases[] = {
        {-100, 0.5f, 1}, {100, 0.5f, -1},  // long swipes
        {-30, 0.05f, 1}, {30, 0.05f, -1},  // quick flicks
        {-30, 1.0f, 0},                    // slow and short
        {-30, 0.f, 0},   {-100, 0.f, 1},   // a zero time difference: distance alone
        {0.5f, 0.f, 0},  {-30, -1.f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeStep(c.dx, c.seconds, s), c.step) << c.dx << " in " << c.seconds;
}

}  // namespace
}  // namespace _2048FALLING::test
