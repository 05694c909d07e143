// PNG pictures: written and read back unchanged; a file that is missing or
// does not decode gives the placeholder and an error line.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes small pictures and broken files into a folder of the running test's own, loads them
// through the sdl functions, and compares pixels, placeholders and log lines. File and content
// loads answer a failure with a placeholder and a logged error, while DecodePicture returns null
// and fills an error string. The content folder is shared state, so a test that points it at its
// own folder sets it back before removing that folder.
fs::path TempDir() {
    fs::path d =
        fs::temp_directory_path() /
        ("tovani-png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Accepts a folder that already exists, such as one left when a failed ASSERT returned before
    // the test's remove_all.
    fs::create_directories(d);
    return d;
}

TEST(PngTest, WrittenPicturesReadBackPixelForPixel) {
    fs::path dir = TempDir();
    Texture t(3, 2);
    // Pixels are 0xRRGGBBAA, row by row. The bytes of 0x12345678 all differ, so any swap of
    // channels shows, and the alphas include partial and zero ones.
    t.pixels = {0xff000080u, 0x00ff00ffu, 0x0000ffffu, 0x12345678u, 0xffffffffu, 0x00000000u};
    std::string error;
    // Nothing has made "sub" yet, so the write must create the folder too.
    ASSERT_TRUE(sdl::WritePng(dir / "sub" / "pic.png", t, &error)) << error;
    EXPECT_FALSE(fs::exists(dir / "sub" / "pic.png.tmp"));
    auto back = sdl::LoadPngFile(dir / "sub" / "pic.png");
    ASSERT_TRUE(back);
    EXPECT_FALSE(sdl::IsPlaceholder(*back));
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, t.pixels);
    EXPECT_EQ(back->sourcePath, (dir / "sub" / "pic.png").string());

    // Through the content folder, by resource name with or without extension.
    Resources::SetContentDir(dir);
    auto viaContent = sdl::LoadContentTexture("sub/pic");
    EXPECT_EQ(viaContent->pixels, t.pixels);
    Resources::SetContentDir({});
    fs::remove_all(dir);
}

// Every shipped picture (opaque, with alpha, paletted) reads as SDL_image
// reads it, converted to the texture's pixel order.
TEST(PngTest, ShippedPicturesReadAsSdlImageReadsThem) {
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(Resources::ContentDir())) {
        if (e.path().extension() != ".png") continue;
        SCOPED_TRACE(e.path().string());
        auto tex = sdl::LoadPngFile(e.path());
        // Stops here on a placeholder, whose size and pixels would only give misleading
        // differences below.
        ASSERT_FALSE(sdl::IsPlaceholder(*tex));
        SDL_Surface* raw = IMG_Load(e.path().c_str());
        ASSERT_NE(raw, nullptr);
        // RGBA8888 is a packed format with red in the top byte of each 32-bit value on any byte
        // order, so its values compare directly with the texture's.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(rgba, nullptr);
        ASSERT_EQ(tex->width, rgba->w);
        ASSERT_EQ(tex->height, rgba->h);
        // Counted rather than expected pixel by pixel, so a bad picture gives one failure instead
        // of thousands.
        size_t differ = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // The pitch is in bytes and may exceed four times the width, so the row is found on a
            // byte pointer before the cast.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x)
                differ += row[x] != tex->pixels[static_cast<size_t>(y * rgba->w + x)];
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(differ, 0u);
        ++checked;
    }
    // Without this an empty content folder would pass with nothing compared.
    EXPECT_GT(checked, 10);
}

TEST(PngTest, BadPicturesGiveThePlaceholderAndAnError) {
    fs::path dir = TempDir();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "junk.png") << "this is not a picture";
    {
        // Each block has its own capture, so the count of one error covers this load alone.
        LogCapture log;
        auto junk = sdl::LoadPngFile(dir / "junk.png");
        EXPECT_TRUE(sdl::IsPlaceholder(*junk));
        EXPECT_TRUE(log.Contains("does not decode"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    {
        LogCapture log;
        auto missing = sdl::LoadPngFile(dir / "missing.png");
        EXPECT_TRUE(sdl::IsPlaceholder(*missing));
        EXPECT_TRUE(log.Contains("cannot open"));
    }
    {
        LogCapture log;
        Resources::SetContentDir(dir);
        EXPECT_TRUE(sdl::IsPlaceholder(*sdl::LoadContentTexture("no/such/picture")));
        EXPECT_TRUE(log.Contains("no content named 'no/such/picture'"));
        Resources::SetContentDir({});
    }
    std::string error;
    const char bytes[] = "\x89PNG\r\n\x1a\n truncated";
    // Passes the PNG signature followed by no valid chunk; the -1 leaves out the literal's closing
    // zero byte.
    EXPECT_EQ(sdl::DecodePicture(bytes, sizeof bytes - 1, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(sdl::DecodePicture(nullptr, 0, &error), nullptr);

    auto ph = sdl::PlaceholderTexture();
    EXPECT_TRUE(ph->pointFilter);
    EXPECT_EQ(ph->pixels.size(), static_cast<size_t>(ph->width * ph->height));
    EXPECT_FALSE(sdl::WritePng(dir / "x.png", 0, 0, nullptr, &error));
    fs::remove_all(dir);
}

// The checksum of a PNG chunk (type and data).
uint32_t Crc32(const char* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A picture's header can claim any size in a few bytes: one larger than any
// content is refused before decoding reserves its pixels.
TEST(PngTest, HugePicturesAreRefusedBeforeDecoding) {
    fs::path dir = TempDir();
    Texture t(2, 2);
    t.pixels = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};
    ASSERT_TRUE(sdl::WritePng(dir / "small.png", t));
    std::ifstream in(dir / "small.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 24u);
    // The untouched bytes must decode, or the refusals below would prove nothing about size.
    EXPECT_TRUE(sdl::DecodePicture(bytes.data(), bytes.size()));

    struct Case {
        uint32_t width, height;
        bool decodes;
    };
    // The 2 x 2 row claims the true size, which shows that patching the header does not itself
    // break the file. The kMaxPictureSide + 1 row has few pixels, so each side is limited and not
    // just the area.
    for (const Case& c :
         {Case{20000, 20000, false}, Case{65535, 65535, false},
          Case{sdl::kMaxPictureSide + 1, 1, false}, Case{1, 0, false}, Case{2, 2, true}}) {
        std::string claimed = bytes;  // the IHDR's width and height, big-endian
        for (int i = 0; i < 4; ++i) {
            // The highest byte goes first: 20000 is 0x4E20, so the shifts by 24, 16, 8 and 0 store
            // 00 00 4E 20.
            claimed[16 + i] = static_cast<char>(c.width >> (24 - 8 * i));
            claimed[20 + i] = static_cast<char>(c.height >> (24 - 8 * i));
        }
        // With its checksum right, as a crafted file has it.
        const uint32_t crc = Crc32(claimed.data() + 12, 17);
        // The checksum covers the 4 type bytes and 13 data bytes from offset 12, so it is stored
        // at 12 + 17 = 29. A stale one could get the file refused for the wrong reason.
        for (int i = 0; i < 4; ++i) claimed[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
        std::string error;
        EXPECT_EQ(sdl::DecodePicture(claimed.data(), claimed.size(), &error) != nullptr, c.decodes)
            << c.width << " x " << c.height;
        if (!c.decodes) {
            EXPECT_NE(error.find("pixels"), std::string::npos) << error;
        }
        // Opening truncates the file, so each case replaces the one before.
        std::ofstream(dir / "claimed.png", std::ios::binary) << claimed;
        LogCapture log;
        EXPECT_EQ(sdl::IsPlaceholder(*sdl::LoadPngFile(dir / "claimed.png")), !c.decodes);
        if (!c.decodes) {
            // The limit is spelled out here, while the table takes it from kMaxPictureSide; keep
            // the two in step. The zero height is expected to give this same line.
            EXPECT_TRUE(log.Contains("more than 4096 a side"));
        }
    }
    fs::remove_all(dir);
}

}  // namespace
