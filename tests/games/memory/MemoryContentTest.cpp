// Checks every shipped card picture: the list names only pictures that load,
// there are enough for the largest grid, and no two look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/backend/sdl/Png.h"
#include "games/memory/rules/MemoryRules.h"
#include "games/memory/rules/PictureList.h"

namespace memory {
namespace {

const std::filesystem::path kDir = std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "Memory";

// Binary mode keeps the picture bytes as they are; text mode may change line endings on some
// platforms. A file that can't be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A 16 x 16 thumbnail, colour weighted by coverage, for comparing pictures.
std::vector<float> Thumb(const engine::Texture& t) {
    constexpr int kN = 16;
    // Four running sums per cell: red, green, blue and coverage.
    std::vector<float> out(kN * kN * 4, 0);
    std::vector<int> count(kN * kN, 0);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            // Multiplying before dividing keeps the integer division useful: in a picture 128
            // wide, x = 127 gives 127 * 16 / 128 = 15, the last column.
            const int cell = (y * kN / t.height) * kN + x * kN / t.width;
            // Weighting by alpha stops the colour stored in fully transparent pixels from making
            // two pictures look different.
            out[cell * 4 + 0] += c.r * c.a;
            out[cell * 4 + 1] += c.g * c.a;
            out[cell * 4 + 2] += c.b * c.a;
            out[cell * 4 + 3] += c.a;
            ++count[cell];
        }
    for (int i = 0; i < kN * kN; ++i)
        for (int k = 0; k < 4; ++k) out[i * 4 + k] /= std::max(1, count[i]);
    return out;
}

TEST(MemoryShippedContent, EveryListedPictureLoadsAndThereAreEnoughForTheLargestGrid) {
    const PictureList list = ParsePictureList(ReadAll(kDir / "cards.txt"));
    EXPECT_TRUE(list.refusedLines.empty());
    int largest = 0;
    // Each picture is used on two cards, so a grid of 36 cards needs 18.
    for (const MemoryLevel& l : kLevels) largest = std::max(largest, l.x * l.y / 2);
    ASSERT_GE(static_cast<int>(list.names.size()), std::max(18, largest));

    std::set<std::string> listed;
    std::vector<std::vector<float>> thumbs;
    for (const std::string& name : list.names) {
        // Must hold before substr(7) below, which cuts off this seven-character prefix:
        // "Memory/heart" becomes heart.png in the folder.
        ASSERT_EQ(name.rfind("Memory/", 0), 0u) << name;
        const std::filesystem::path file = kDir / (name.substr(7) + ".png");
        const std::string bytes = ReadAll(file);
        std::string error;
        const auto tex = engine::sdl::DecodePicture(bytes.data(), bytes.size(), &error);
        ASSERT_TRUE(tex) << name << ": " << error;
        EXPECT_EQ(tex->width, tex->height) << name;
        EXPECT_GE(tex->width, 128) << name;
        thumbs.push_back(Thumb(*tex));
        listed.insert(file.filename().string());
    }
    // Nothing ships that the list forgets.
    for (const auto& entry : std::filesystem::directory_iterator(kDir))
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
        }

    // No two pictures a player could confuse: their thumbnails differ clearly
    // in shape or colour (mean difference per channel and cell).
    float closest = 1;
    std::string pair;
    for (size_t i = 0; i < thumbs.size(); ++i)
        for (size_t j = i + 1; j < thumbs.size(); ++j) {
            float d = 0;
            // Both thumbnails have 16 * 16 * 4 = 1024 values, so one index fits both.
            for (size_t k = 0; k < thumbs[i].size(); ++k)
                d += std::abs(thumbs[i][k] - thumbs[j][k]);
            d /= static_cast<float>(thumbs[i].size());
            if (d < closest) {
                closest = d;
                // thumbs and list.names share their indexes, because the loop above adds one
                // thumbnail per name and ends the test at the first failure.
                pair = list.names[i] + " / " + list.names[j];
            }
        }
    // A mean above 0.08 over 1024 values means the differences must add up to more than about 82.
    EXPECT_GT(closest, 0.08f) << pair;
    std::cout << "closest pair: " << pair << " " << closest << "\n";
}

TEST(PictureList, SkipsCommentsAndRefusesUnsafeOrDoubledNames) {
    const PictureList l =
        ParsePictureList("# c\n\nMemory/a\r\n  Memory/b  \nMemory/a\n../x\n/abs\nC:\\x\nMemory/c");
    EXPECT_EQ(l.names, (std::vector<std::string>{"Memory/a", "Memory/b", "Memory/c"}));
    EXPECT_EQ(l.refusedLines, (std::vector<int>{5, 6, 7, 8}));
}

}  // namespace
}  // namespace memory
