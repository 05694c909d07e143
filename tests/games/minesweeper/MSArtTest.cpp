// The minesweeper's pictures: each number tile carries its own colour, the
// digits are told apart, and the flag and burst leave their corners clear.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <thread>

#include "games/minesweeper/scene/MSArt.h"
#include "games/minesweeper/scene/MSPalette.h"

namespace minesweeper {
namespace {

int PixelsNear(const engine::Texture& t, engine::Color c) {
    int n = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Color p = t.GetPixel(x, y);
            if (p.a > 0.99f && std::abs(p.r - c.r) < 0.02f && std::abs(p.g - c.g) < 0.02f &&
                std::abs(p.b - c.b) < 0.02f)
                ++n;
        }
    return n;
}

TEST(MSArtPictures, NumbersInTheirColoursAndEveryPictureDistinct) {
    const MSArt art = MSArt::Make(64);
    EXPECT_EQ(PixelsNear(*art.numbers[0]->texture, palette::kNumberColors[1]), 0);
    std::set<std::vector<uint32_t>> seen{art.closed->texture->pixels, art.mine->texture->pixels};
    for (int i = 0; i <= 8; ++i) {
        const engine::Texture& t = *art.numbers[static_cast<size_t>(i)]->texture;
        EXPECT_TRUE(seen.insert(t.pixels).second) << "tile " << i << " looks like another";
        if (i > 0) {
            // A bold digit: at least 3% of the tile in the number's own colour.
            EXPECT_GT(PixelsNear(t, palette::kNumberColors[static_cast<size_t>(i)]),
                      64 * 64 * 3 / 100)
                << i;
        }
    }
}

TEST(MSArtPictures, OverlaysAreClearAtTheCornersAndSolidInTheMiddle) {
    const MSArt art = MSArt::Make(64);
    for (const auto& s : {art.flag, art.burst, art.mineIcon}) {
        const engine::Texture& t = *s->texture;
        EXPECT_LT(t.GetPixel(0, 0).a, 0.01f) << s->name;
        EXPECT_LT(t.GetPixel(t.width - 1, t.height - 1).a, 0.01f) << s->name;
    }
    EXPECT_GT(art.burst->texture->GetPixel(64, 64).a, 0.99f);
    EXPECT_GT(art.mineIcon->texture->GetPixel(32, 32).a, 0.99f);
}

TEST(MSArtDigits, StrokesOfDifferentDigitsDiffer) {
    // Sample each digit's ink on a coarse grid; no two digits share a pattern.
    std::set<std::vector<bool>> patterns;
    for (int d = 1; d <= 8; ++d) {
        std::vector<bool> ink;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x)
                ink.push_back(DigitStrokeDistance(d, -0.1f + x * 0.1f, -0.1f + y * 0.1f) < 0.1f);
        EXPECT_TRUE(patterns.insert(ink).second) << d;
    }
    EXPECT_GT(DigitStrokeDistance(0, 0.3f, 0.5f), 1e6f);
}

// Drawing ahead: a fresh copy of this program (the threadsafe death-test
// style starts one) so no earlier test has drawn the shared set yet; the
// child's exit code is the verdict.
TEST(MSArtShared, DrawnAheadOnAWorkerAndTheSameAsDrawnInPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ok = !MSArt::IsReady();
            ok = ok && MSArt::DrawAhead();
            ok = ok && !MSArt::DrawAhead();  // one drawing per run
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!MSArt::IsReady() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ok = ok && MSArt::IsReady();
            const MSArt& shared = MSArt::Shared();
            ok = ok && &shared == &MSArt::Shared();
            const MSArt here = MSArt::Make();
            ok = ok && shared.closed->texture->pixels == here.closed->texture->pixels &&
                 shared.numbers[3]->texture->pixels == here.numbers[3]->texture->pixels &&
                 shared.burst->texture->pixels == here.burst->texture->pixels;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MSArtShared, WithoutDrawAheadTheFirstSceneDrawsItOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const MSArt& shared = MSArt::Shared();
            bool ok = MSArt::IsReady() && shared.closed && shared.mineIcon;
            ok = ok && !MSArt::DrawAhead();  // already drawn: nothing to start
            ok = ok && &MSArt::Shared() == &shared;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace minesweeper
