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

// The largest picture read: far above any content (the largest is 1200 a
// side; a screenshot is 1080 x 1920), far below what would strain memory
// (64 MiB of pixels at most).
inline constexpr uint32_t kMaxPictureSide = 4096;
// A PNG of that size compresses below its raw pixels.
inline constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

// Decodes a PNG or JPEG picture from memory. Returns nullptr and sets
// `error` when it does not decode, or when its header claims more than
// kMaxPictureSide pixels a side (checked before anything is decoded).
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
