#include "engine/backend/sdl/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace engine::sdl {
namespace {

constexpr const char* kPlaceholderSource = "<placeholder>";

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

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
        if (rc == 0) return tex;
    }
    // Formats SDL does not convert pixel by pixel (a palette) go through a
    // converted surface.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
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

}  // namespace

std::shared_ptr<Texture> DecodePicture(const void* data, size_t size, std::string* error) {
    if (!data || size == 0) {
        SetError(error, "empty data");
        return nullptr;
    }
    if (size > static_cast<size_t>(INT32_MAX)) {
        SetError(error, "picture too large");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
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
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            tex->pixels[static_cast<size_t>(y * kSize + x)] =
                ((x / 2 + y / 2) % 2 == 0) ? 0xFF00FFFFu : 0x000000FFu;
    tex->pointFilter = true;
    tex->sourcePath = kPlaceholderSource;
    return tex;
}

bool IsPlaceholder(const Texture& texture) {
    return texture.sourcePath == kPlaceholderSource;
}

std::shared_ptr<Texture> LoadPngFile(const std::filesystem::path& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) {
        Log::Error("picture: cannot open " + path.string() + ", drawing a placeholder");
        return PlaceholderTexture();
    }
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        Log::Error("picture: " + path.string() + " does not decode (" + IMG_GetError() +
                   "), drawing a placeholder");
        return PlaceholderTexture();
    }
    auto tex = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!tex) {
        Log::Error("picture: " + path.string() + " could not be converted, drawing a placeholder");
        return PlaceholderTexture();
    }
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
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
        SetError(error, "cannot write " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool WritePng(const std::filesystem::path& path, const Texture& texture, std::string* error) {
    if (texture.pixels.size() !=
        static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height)) {
        SetError(error, "texture size does not match its pixels");
        return false;
    }
    return WritePng(path, texture.width, texture.height, texture.pixels.data(), error);
}

}  // namespace engine::sdl
