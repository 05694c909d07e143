// Checks every shipped sliding picture: the level list is whole, every
// picture of every level loads, is square and large, and every piece of its
// cut looks different from every other, so a player can tell where each
// piece belongs with the numbers off.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/backend/sdl/Png.h"
#include "games/sliding/rules/LevelList.h"
#include "games/sliding/rules/SlidingBoard.h"

namespace sliding {
namespace {

const std::filesystem::path kContent = std::filesystem::path(TOVANI_SOURCE_DIR) / "content";

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One piece (row r, column c of an n x n cut) as a player sees it at a
// glance: averaged down to 8 x 8 blocks of colour.
std::vector<float> Piece(const engine::Texture& t, int n, int r, int c) {
    constexpr int kN = 8;
    std::vector<float> out(kN * kN * 3, 0);
    const int side = t.width / n, block = side / kN;
    for (int y = 0; y < kN * block; ++y)
        for (int x = 0; x < kN * block; ++x) {
            // Texture rows count from the bottom; piece row 0 is the top.
            const engine::Color col = t.GetPixel(c * side + x, t.height - 1 - (r * side + y));
            float* cell = &out[((y / block) * kN + x / block) * 3];
            cell[0] += col.r;
            cell[1] += col.g;
            cell[2] += col.b;
        }
    for (float& v : out) v /= static_cast<float>(block * block);
    return out;
}

// Two pieces whose blocks differ by less than this on average (a channel
// runs from 0 to 1) are too alike to tell apart with the numbers off: two
// pieces of plain sea differ by about 0.006.
constexpr float kDistinct = 0.035f;

TEST(SlidingShippedContent, EveryLevelHasASquareDetailedPicture) {
    const LevelList list = ParseLevelList(ReadAll(kContent / "SlidingPuzzle" / "levels.txt"));
    EXPECT_TRUE(list.refusedLines.empty());
    ASSERT_EQ(static_cast<int>(list.levels.size()), kLevelCount);
    std::set<std::string> pictures;
    for (int i = 0; i < kLevelCount; ++i) {
        const LevelEntry& e = list.levels[i];
        EXPECT_EQ(e.size, kLevelSizes[i]);
        for (int k = 0; k < e.PictureCount(); ++k) {
            const std::string& name = e.Picture(k);
            SCOPED_TRACE(name);
            EXPECT_TRUE(pictures.insert(name).second) << "a picture used twice";
            const std::string bytes = ReadAll(kContent / (name + ".png"));
            std::string error;
            const auto tex = engine::sdl::DecodePicture(bytes.data(), bytes.size(), &error);
            ASSERT_TRUE(tex) << error;
            EXPECT_EQ(tex->width, tex->height);
            EXPECT_GE(tex->width, 1080);

            // Every piece differs from every other piece of the same cut.
            std::vector<std::vector<float>> pieces;
            for (int r = 0; r < e.size; ++r)
                for (int c = 0; c < e.size; ++c) pieces.push_back(Piece(*tex, e.size, r, c));
            float closest = 1;
            for (size_t a = 0; a < pieces.size(); ++a)
                for (size_t b = a + 1; b < pieces.size(); ++b) {
                    float d = 0;
                    for (size_t j = 0; j < pieces[a].size(); ++j)
                        d += std::abs(pieces[a][j] - pieces[b][j]);
                    closest = std::min(closest, d / static_cast<float>(pieces[a].size()));
                }
            EXPECT_GT(closest, kDistinct);
            std::cout << name << ": closest pieces differ by " << closest << "\n";
        }
    }
    EXPECT_GE(pictures.size(), 6u) << "some levels offer a second picture";
}

}  // namespace
}  // namespace sliding
