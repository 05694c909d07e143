// The card pictures decoded ahead on workers: the cards get exactly the
// pictures the scene would have read itself, once per run, and a list entry
// that does not load is still logged and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/backend/sdl/Png.h"
#include "engine/services/Resources.h"
#include "kit/PictureStore.h"
#include "tests/games/memory/MemoryFixture.h"

namespace memory::test {
namespace {

class MemoryPicturesTest : public MemoryFixture {
  protected:
    std::filesystem::path dir = h.dataDir() / "content";
    void SetUp() override {
        MemoryFixture::SetUp();
        std::filesystem::create_directories(dir / "Memory");
        // Six pictures: enough for the easy grid.
        for (const char* name : {"heart", "star", "drop", "leaf", "sun", "moon"})
            std::filesystem::copy_file(
                engine::Resources::ContentDir() / "Memory" / (std::string(name) + ".png"),
                dir / "Memory" / (std::string(name) + ".png"));
        std::ofstream(dir / "Memory" / "broken.png") << "not a picture";
        std::ofstream(dir / "Memory" / "cards.txt") << "Memory/heart\nMemory/broken\nMemory/star\n"
                                                       "Memory/drop\nMemory/leaf\nMemory/sun\n"
                                                       "Memory/moon\n";
        engine::Resources::SetContentDir(dir);
    }
    void TearDown() override { engine::Resources::SetContentDir(""); }
};

// The only test in this program that starts the workers: they run once per
// process.
TEST_F(MemoryPicturesTest, CardsShowThePicturesDecodedAhead) {
    ASSERT_TRUE(DrawPicturesAhead());
    EXPECT_FALSE(tovani::kit::PictureStore::DrawAhead({"Memory/heart"}));  // once per run

    const auto pictures = LoadCardPictures();  // waits for the workers if need be
    EXPECT_TRUE(tovani::kit::PictureStore::AheadReady());
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_TRUE(h.log().Contains("Memory/broken does not load, skipped"));
    const char* names[] = {"heart", "star", "drop", "leaf", "sun", "moon"};
    std::set<const engine::Texture*> ahead;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = std::string("Memory/") + names[i];
        const auto& got = pictures[i]->texture;
        ASSERT_TRUE(got) << name;
        EXPECT_EQ(got, tovani::kit::PictureStore::Load(name)) << name;  // not decoded again
        const auto read = engine::sdl::LoadContentTexture(name);
        EXPECT_EQ(got->width, read->width) << name;
        EXPECT_EQ(got->sourcePath, read->sourcePath) << name;
        EXPECT_TRUE(got->pixels == read->pixels) << name;
        ahead.insert(got.get());
    }

    // The dealt cards show those pictures.
    Load();
    int faces = 0;
    for (int i = 0; i < game().round().cardCount(); ++i) {
        engine::GameObject* card = h.Find(Card(i));
        ASSERT_TRUE(card) << i;
        engine::GameObject* face = card->FindChild("Face");
        engine::GameObject* pic = face ? face->FindChild("Picture") : nullptr;
        ASSERT_TRUE(pic) << i;
        const auto& sprite = pic->GetComponent<engine::Image>()->sprite;
        EXPECT_TRUE(ahead.count(sprite->texture.get())) << i;
        ++faces;
    }
    EXPECT_EQ(faces, 12);

    // Once the player has left the game (a scene opened that asks for none
    // of them), the store lets go of its pictures: the next opening decodes
    // them again, while the cards still on screen keep theirs.
    using tovani::kit::PictureStore;
    PictureStore::SceneOpened();  // the game's own scene: all asked for since
    EXPECT_EQ(PictureStore::HeldCount(), 7u) << "six pictures and the broken one";
    PictureStore::SceneOpened();  // the start menu
    EXPECT_EQ(PictureStore::HeldCount(), 0u);
    const auto again = PictureStore::Load("Memory/heart");
    EXPECT_FALSE(ahead.count(again.get())) << "decoded again";
    EXPECT_TRUE(again->pixels == pictures[0]->texture->pixels);
}

}  // namespace
}  // namespace memory::test
