/*
 * Turns PNG and JPEG bytes into textures of 0xRRGGBBAA words and writes such words back out as PNG
 * files. DecodePicture checks the byte count, then the format and the size claimed in the header,
 * and only then lets libpng (when built in) or SDL_image decode. It reports failure with a null
 * result and a message, whereas the two loaders above it log the failure and return the
 * placeholder, so their callers get a texture either way. Writing goes to a temporary file that
 * replaces the target only once it is complete.
 */
#include "engine/backend/sdl/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef TOVANI_HAVE_LIBPNG
#include <png.h>
#endif

#include <bit>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Resources.h"

namespace engine::sdl {
namespace {

constexpr const char* kPlaceholderSource = "<placeholder>";

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Returns a new texture and leaves the surface to the caller to free. A null result means that the
// fallback conversion failed as well, with the reason in SDL_GetError.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface) {
    // Straight from the decoded surface into the texture's pixels: no third
    // full-size buffer while a large picture is read.
    if (surface->w > 0 && surface->h > 0 && SDL_LockSurface(surface) == 0) {
        auto tex = std::make_shared<Texture>();
        tex->width = surface->w;
        tex->height = surface->h;
        tex->pixels.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
        const int rc = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                         surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA8888,
                                         tex->pixels.data(), surface->w * 4);
        SDL_UnlockSurface(surface);
        // On failure the half-filled texture is dropped and the slower path below starts afresh.
        if (rc == 0) return tex;
    }
    // Formats SDL does not convert pixel by pixel (a palette) go through a
    // converted surface.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than w * 4, while the texture's
    // rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(rgba->pixels) +
                          static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        std::memcpy(&tex->pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                    static_cast<size_t>(rgba->w) * sizeof(uint32_t));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The size a picture's header claims, read before anything is decoded. Only
// PNG and JPEG are taken: for them the header is easy to trust and every
// picture we ship is one of them.
bool HeaderSize(const unsigned char* d, size_t size, uint32_t& width, uint32_t& height,
                std::string& why) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(d, kPng, 8) == 0) {
        // The first chunk must be IHDR: length, "IHDR", width, height.
        if (size < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) {
            why = "no PNG header";
            return false;
        }
        width = BigEndian32(d + 16);
        height = BigEndian32(d + 20);
        return true;
    }
    if (size >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) {
        // Walks the segments up to the frame header (SOF0..SOF15 but DHT,
        // JPG and DAC), which holds the height and then the width.
        size_t i = 2;
        // Four bytes must remain for the 0xFF, the marker and the two length bytes. Every break
        // leads to the "no JPEG frame header" error below.
        while (i + 4 <= size) {
            if (d[i] != 0xFF) break;
            const unsigned char marker = d[i + 1];
            if (marker == 0xFF) {  // fill byte
                // Moves on by one byte only, so that the second 0xFF is read again as the possible
                // start of a marker.
                ++i;
                continue;
            }
            const size_t length = (size_t{d[i + 2]} << 8) | d[i + 3];
            // A segment's length counts its own two bytes, so a smaller value cannot be right.
            if (length < 2) break;
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                marker != 0xCC) {
                // The last byte read is d[i + 8]: marker (2), length (2), sample precision (1),
                // height (2), width (2).
                if (i + 9 > size) break;
                // Big-endian pairs: the bytes 0x04 0x38 give 4 * 256 + 56 = 1080.
                height = (uint32_t{d[i + 5]} << 8) | d[i + 6];
                width = (uint32_t{d[i + 7]} << 8) | d[i + 8];
                return true;
            }
            // The length leaves out the two marker bytes, hence the extra 2: a segment at 2 with
            // length 16 is followed by one at 20.
            i += 2 + length;
        }
        why = "no JPEG frame header";
        return false;
    }
    why = "not a PNG or JPEG picture";
    return false;
}

#ifdef TOVANI_HAVE_LIBPNG
// A PNG decoded by libpng straight into the texture's pixels: the one
// full-size buffer the picture needs (SDL_image decodes into a surface of
// its own, which then has to be converted into a second one).
std::shared_ptr<Texture> DecodePngInto(const void* data, size_t size, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        SetError(error, image.message);
        return nullptr;
    }
    // Bytes A, B, G, R: 0xRRGGBBAA in a little-endian word.
    static_assert(std::endian::native == std::endian::little);
    image.format = PNG_FORMAT_ABGR;
    auto tex = std::make_shared<Texture>();
    tex->width = static_cast<int>(image.width);
    tex->height = static_cast<int>(image.height);
    tex->pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // A row stride of 0 tells libpng that the rows are packed, which matches how the pixels were
    // sized above.
    if (!png_image_finish_read(&image, nullptr, tex->pixels.data(), 0, nullptr)) {
        SetError(error, image.message);
        png_image_free(&image);
        return nullptr;
    }
    return tex;
}
#endif

}  // namespace

std::shared_ptr<Texture> DecodePicture(const void* data, size_t size, std::string* error) {
    if (!data || size == 0) {
        SetError(error, "empty data");
        return nullptr;
    }
    if (size > kMaxPictureFileBytes) {
        SetError(error,
                 "the file is larger than " + std::to_string(kMaxPictureFileBytes) + " bytes");
        return nullptr;
    }
    // Refused before decoding: a header of a few bytes can claim a picture
    // that would take gigabytes.
    uint32_t width = 0, height = 0;
    std::string why;
    if (!HeaderSize(static_cast<const unsigned char*>(data), size, width, height, why)) {
        SetError(error, why);
        return nullptr;
    }
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        SetError(error, "the picture claims " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels, more than " +
                            std::to_string(kMaxPictureSide) + " a side");
        return nullptr;
    }
#ifdef TOVANI_HAVE_LIBPNG
    // HeaderSize has accepted only PNG, which starts with 0x89, and JPEG, which starts with 0xFF,
    // so the first byte is enough to tell them apart.
    if (static_cast<const unsigned char*>(data)[0] == 0x89) return DecodePngInto(data, size, error);
#endif
    // The cast to int cannot overflow, since size is at most kMaxPictureFileBytes (64 MiB). The
    // stream reads from the caller's memory, which has to stay alive until the picture is decoded.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    // The 1 makes SDL_image close the stream, also when loading fails, so rw must not be closed
    // here.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        SetError(error, IMG_GetError());
        return nullptr;
    }
    auto tex = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!tex) SetError(error, SDL_GetError());
    return tex;
}

std::shared_ptr<Texture> PlaceholderTexture() {
    constexpr int kSize = 8;
    auto tex = std::make_shared<Texture>(kSize, kSize);
    // Halving the coordinates makes tiles of 2 x 2 pixels: (0,0) sums to 0 and is magenta, (2,0)
    // sums to 1 and is black, (2,2) sums to 2 and is magenta again.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            tex->pixels[static_cast<size_t>(y * kSize + x)] =
                ((x / 2 + y / 2) % 2 == 0) ? 0xFF00FFFFu : 0x000000FFu;
    tex->pointFilter = true;
    tex->sourcePath = kPlaceholderSource;
    return tex;
}

// Recognised by the marker in sourcePath, not by its pixels, so replacing a placeholder's
// sourcePath makes it pass for an ordinary picture.
bool IsPlaceholder(const Texture& texture) {
    return texture.sourcePath == kPlaceholderSource;
}

std::shared_ptr<Texture> LoadPngFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxPictureFileBytes);
    if (!bytes) {
        Log::Error("picture: cannot open " + path.string() + ", drawing a placeholder");
        return PlaceholderTexture();
    }
    std::string error;
    auto tex = DecodePicture(bytes->data(), bytes->size(), &error);
    if (!tex) {
        Log::Error("picture: " + path.string() + " does not decode (" + error +
                   "), drawing a placeholder");
        return PlaceholderTexture();
    }
    // Set only after a successful decode; the placeholders returned above keep their own marker.
    tex->sourcePath = path.string();
    return tex;
}

std::shared_ptr<Texture> LoadContentTexture(std::string_view name) {
    auto path = Resources::Find(name);
    if (!path) {
        Log::Error("picture: no content named '" + std::string(name) + "', drawing a placeholder");
        return PlaceholderTexture();
    }
    return LoadPngFile(*path);
}

bool WritePng(const std::filesystem::path& path, int width, int height, const uint32_t* rgba,
              std::string* error) {
    if (width <= 0 || height <= 0 || !rgba) {
        SetError(error, "nothing to write");
        return false;
    }
    // The surface borrows the caller's pixels instead of copying them: they must outlive it, and
    // SDL_FreeSurface leaves them alone. The const_cast only satisfies SDL's signature, as saving
    // just reads. The pitch of width * 4 requires packed rows.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    std::error_code ec;
    // The error code is not looked at here; a folder that could not be made shows up as a failed
    // save below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Kept in the target's own folder, so the rename does not cross file systems: shot.png is
    // first written as shot.png.tmp.
    std::filesystem::path temp = path;
    temp += ".tmp";
    int rc = IMG_SavePNG(surface, temp.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        SetError(error, std::string("cannot write ") + path.string() + ": " + IMG_GetError());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites ec.
        SetError(error, "cannot write " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool WritePng(const std::filesystem::path& path, const Texture& texture, std::string* error) {
    // The other overload trusts width and height, so a shorter pixel vector would be read past its
    // end.
    if (texture.pixels.size() !=
        static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height)) {
        SetError(error, "texture size does not match its pixels");
        return false;
    }
    return WritePng(path, texture.width, texture.height, texture.pixels.data(), error);
}

}  // namespace engine::sdl
