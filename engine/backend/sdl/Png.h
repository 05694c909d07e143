// PNG pictures: read into engine textures (pictures that games ship under
// content/) and written from pixels (screenshots).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine::sdl {

// Decodes a picture (PNG, or any format SDL_image reads) from memory.
// Returns nullptr and sets `error` when it does not decode.
std::shared_ptr<Texture> DecodePicture(const void* data, size_t size, std::string* error = nullptr);

// Reads a picture file. A file that is missing or does not decode logs an
// error and yields the placeholder picture, so the game still draws
// something in its place.
std::shared_ptr<Texture> LoadPngFile(const std::filesystem::path& path);

// A picture from the content folder by resource name ("Sliding/cat.png" or
// "Sliding/cat"); same fallback as LoadPngFile.
std::shared_ptr<Texture> LoadContentTexture(std::string_view name);

// The picture shown in place of one that could not be read: a small
// magenta and black checkerboard drawn with point filtering.
std::shared_ptr<Texture> PlaceholderTexture();
bool IsPlaceholder(const Texture& texture);

// Writes pixels (0xRRGGBBAA, row 0 at the top) as a PNG. The file is written
// next to the target under a temporary name and renamed over it, so a
// reader never sees half a picture.
bool WritePng(const std::filesystem::path& path, int width, int height, const uint32_t* rgba,
              std::string* error = nullptr);
bool WritePng(const std::filesystem::path& path, const Texture& texture,
              std::string* error = nullptr);

}  // namespace engine::sdl
