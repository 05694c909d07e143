// Sprites: pictures drawn by images and sprite renderers. Most of Tovani's
// pictures are generated shapes (rounded rectangles, circles, rings, icons);
// a sprite can also be a pixel texture made at run time or read from a PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An RGBA8 pixel buffer. `version` changes whenever the pixels change, so
// the renderer knows when to upload it again.
struct Texture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, row 0 at the top
    bool pointFilter = false;
    uint64_t version = 1;
    std::string sourcePath;  // PNG it was read from, if any

    Texture() = default;
    Texture(int w, int h, Color fill = Color::clear());
    void SetPixel(int x, int y, Color c);  // y from the bottom, like the engine's textures
    Color GetPixel(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Color c);  // y from the bottom
    void Apply() { ++version; }
};

enum class SpriteShape : uint8_t { Rect, RoundedRect, Circle, Ring, Icon, Texture };

struct Sprite {
    SpriteShape shape = SpriteShape::Rect;
    std::string name;
    float cornerRadius = 0;      // RoundedRect: in canvas units at the drawn size
    float ringThickness = 0.1f;  // Ring: fraction of the radius
    std::string icon;            // Icon: a name from the icon set ("sound_on", "flag", "mine"...)
    std::shared_ptr<Texture> texture;
    Rect textureRect;  // Texture: sub-rectangle in pixels (y from the bottom)
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    static std::shared_ptr<Sprite> Rectangle();
    static std::shared_ptr<Sprite> Rounded(float radius);
    static std::shared_ptr<Sprite> MakeCircle();
    static std::shared_ptr<Sprite> MakeRing(float thickness);
    static std::shared_ptr<Sprite> MakeIcon(const std::string& icon);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> tex, Rect rect,
                                               Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> tex);
    Vector2 NativeSize() const;  // texture rect size in pixels, or 100 x 100
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
