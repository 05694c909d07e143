// Checks every shipped sliding picture: the level list is whole, every
// picture loads, is square and large, and every piece of its cut shows
// something of its own, so a player can tell where each piece belongs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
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

// An 8 x 8 thumbnail of one piece (row r, column c of an n x n cut).
std::vector<float> Piece(const engine::Texture& t, int n, int r, int c) {
    constexpr int kN = 8;
    std::vector<float> out(kN * kN * 3, 0);
    const int side = t.width / n;
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) {
            // Texture rows count from the bottom; piece row 0 is the top.
            const int px = c * side + (x * side + side / 2) / kN;
            const int py = t.height - 1 - (r * side + (y * side + side / 2) / kN);
            const engine::Color col = t.GetPixel(px, py);
            out[(y * kN + x) * 3 + 0] = col.r;
            out[(y * kN + x) * 3 + 1] = col.g;
            out[(y * kN + x) * 3 + 2] = col.b;
        }
    return out;
}

TEST(SlidingShippedContent, EveryLevelHasASquareDetailedPicture) {
    const LevelList list = ParseLevelList(ReadAll(kContent / "SlidingPuzzle" / "levels.txt"));
    EXPECT_TRUE(list.refusedLines.empty());
    ASSERT_EQ(static_cast<int>(list.levels.size()), kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) {
        const LevelEntry& e = list.levels[i];
        EXPECT_EQ(e.size, kLevelSizes[i]);
        const std::string bytes = ReadAll(kContent / (e.picture + ".png"));
        std::string error;
        const auto tex = engine::sdl::DecodePicture(bytes.data(), bytes.size(), &error);
        ASSERT_TRUE(tex) << e.picture << ": " << error;
        EXPECT_EQ(tex->width, tex->height) << e.picture;
        EXPECT_GE(tex->width, 1080) << e.picture;

        // Every piece differs from every other piece of the same cut.
        std::vector<std::vector<float>> pieces;
        for (int r = 0; r < e.size; ++r)
            for (int c = 0; c < e.size; ++c) pieces.push_back(Piece(*tex, e.size, r, c));
        float closest = 1;
        for (size_t a = 0; a < pieces.size(); ++a)
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                float d = 0;
                for (size_t k = 0; k < pieces[a].size(); ++k)
                    d += std::abs(pieces[a][k] - pieces[b][k]);
                closest = std::min(closest, d / static_cast<float>(pieces[a].size()));
            }
        EXPECT_GT(closest, 0.02f) << e.picture;
        std::cout << e.picture << ": closest pieces differ by " << closest << "\n";
    }
}

}  // namespace
}  // namespace sliding
