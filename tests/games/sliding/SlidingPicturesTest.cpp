// The level pictures decoded ahead on a worker: the scene gets exactly the
// picture it would have read itself, once per run, and a file replaced
// since is read again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/backend/sdl/Png.h"
#include "engine/services/Resources.h"
#include "kit/PictureStore.h"
#include "tests/games/sliding/SlidingFixture.h"

namespace sliding::test {
namespace {

class SlidingPicturesTest : public SlidingFixture {
  protected:
    std::filesystem::path dir = h.dataDir() / "content";
    void SetUp() override {
        SlidingFixture::SetUp();
        std::filesystem::create_directories(dir / "SlidingPuzzle");
        std::filesystem::copy_file(engine::Resources::ContentDir() / "SlidingPuzzle" / "mosaic.png",
                                   dir / "SlidingPuzzle" / "mosaic.png");
        WritePicture("small", engine::Color::red());
        std::ofstream(dir / "SlidingPuzzle" / "broken.png") << "not a picture";
        std::ofstream(dir / "SlidingPuzzle" / "levels.txt")
            << "3 SlidingPuzzle/mosaic\n4 SlidingPuzzle/small\n";
        engine::Resources::SetContentDir(dir);
    }
    void TearDown() override { engine::Resources::SetContentDir(""); }

    void WritePicture(const std::string& name, engine::Color c) {
        engine::Texture t(48, 48, c);
        ASSERT_TRUE(engine::sdl::WritePng(dir / "SlidingPuzzle" / (name + ".png"), t));
    }
    // What the scene read before pictures were decoded ahead.
    static void ExpectSameAsRead(const engine::Texture& got, const std::string& name) {
        const auto read = engine::sdl::LoadContentTexture(name);
        EXPECT_EQ(got.width, read->width) << name;
        EXPECT_EQ(got.height, read->height) << name;
        EXPECT_EQ(got.sourcePath, read->sourcePath) << name;
        EXPECT_TRUE(got.pixels == read->pixels) << name;
    }
};

TEST_F(SlidingPicturesTest, PicturesDecodedAheadAreTheOnesTheSceneWouldRead) {
    // At the card's press: the picture of the level the scene opens with.
    ASSERT_TRUE(DrawPicturesAhead());
    EXPECT_FALSE(DrawPicturesAhead());  // asked for already
    const auto mosaic =
        tovani::kit::PictureStore::Load("SlidingPuzzle/mosaic");  // waits if need be
    ASSERT_TRUE(mosaic);
    ExpectSameAsRead(*mosaic, "SlidingPuzzle/mosaic");
    EXPECT_EQ(tovani::kit::PictureStore::Load("SlidingPuzzle/mosaic"),
              mosaic);  // not decoded again

    // The scene plays with it and reads no other level's picture; the
    // others are decoded once the level pop-up shows.
    Load();
    EXPECT_EQ(game().sourceImage, mosaic);
    EXPECT_FALSE(game().puzzles[1].image);
    EXPECT_EQ(tovani::kit::PictureStore::HeldCount(), 1u) << "only the level played";
    ASSERT_TRUE(h.TapObject("OpenLevelMenuPS"));
    EXPECT_GT(tovani::kit::PictureStore::HeldCount(), 1u);
    EXPECT_FALSE(
        tovani::kit::PictureStore::DrawAhead({"SlidingPuzzle/small"}));  // the pop-up asked
    const auto small = tovani::kit::PictureStore::Load("SlidingPuzzle/small");
    EXPECT_TRUE(tovani::kit::PictureStore::AheadReady());
    ASSERT_TRUE(small);
    ExpectSameAsRead(*small, "SlidingPuzzle/small");

    // Picking the next level in the pop-up plays the picture decoded ahead.
    ASSERT_TRUE(h.TapObject("newGameMediumPS"));
    h.StepSeconds(1.5);
    EXPECT_EQ(board().size(), 4);
    EXPECT_EQ(game().sourceImage, small);

    // A picture replaced on disk is read again, not served stale.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    WritePicture("small", engine::Color(0, 0, 1, 1));
    const auto replaced = tovani::kit::PictureStore::Load("SlidingPuzzle/small");
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced, small);
    ExpectSameAsRead(*replaced, "SlidingPuzzle/small");
    EXPECT_EQ(tovani::kit::PictureStore::Load("SlidingPuzzle/small"), replaced);  // and kept
}

TEST_F(SlidingPicturesTest, PicturesThatDoNotLoadAreReportedAsBefore) {
    const auto broken = tovani::kit::PictureStore::Load("SlidingPuzzle/broken");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(engine::sdl::IsPlaceholder(*broken));
    EXPECT_TRUE(h.log().Contains("broken.png does not decode"));
    const auto missing = tovani::kit::PictureStore::Load("SlidingPuzzle/missing");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(engine::sdl::IsPlaceholder(*missing));
    EXPECT_TRUE(h.log().Contains("no content named 'SlidingPuzzle/missing'"));
    // A placeholder is not kept: once the file is good it is read.
    std::filesystem::copy_file(dir / "SlidingPuzzle" / "mosaic.png",
                               dir / "SlidingPuzzle" / "broken.png",
                               std::filesystem::copy_options::overwrite_existing);
    const auto fixed = tovani::kit::PictureStore::Load("SlidingPuzzle/broken");
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(engine::sdl::IsPlaceholder(*fixed));
    EXPECT_EQ(fixed->width, 1200);
}

// Without the workers (as in every other test) a scene opened again shares
// the picture its first opening read.
TEST_F(SlidingPicturesTest, ASceneOpenedAgainReadsNoPictureAgain) {
    Load();
    const auto first = game().sourceImage;
    ASSERT_TRUE(first);
    ExpectSameAsRead(*first, "SlidingPuzzle/mosaic");
    ASSERT_TRUE(h.TapObject("reload"));
    h.StepSeconds(1.5);
    EXPECT_EQ(game().sourceImage, first);
}

}  // namespace
}  // namespace sliding::test
