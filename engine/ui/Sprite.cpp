/*
 * Writes and reads packed pixels for run-time textures and builds sprites by filling in the fields
 * their shape uses. Callers count y from the bottom while the buffer starts with the top row, so
 * each access flips the row. Writes leave the texture's version alone; a caller ends a batch of
 * them with Apply, which raises it so the renderer uploads again.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint32_t Pack(Color c) {
    // Clamping first keeps a channel outside 0 to 1 from spilling into its neighbour's byte; 0.5
    // becomes 127.5 and rounds to 128.
    auto b = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}
}  // namespace

// A negative size counts as 0, which leaves an empty buffer where every coordinate is out of
// bounds.
Texture::Texture(int w, int h, Color fill)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      pixels(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)),
             Pack(fill)) {}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // In a texture 4 pixels high, y 0 lands in stored row 3, the last one.
    pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
           static_cast<size_t>(x)] = Pack(c);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    uint32_t p = pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                        static_cast<size_t>(x)];
    return Color::RGBA((p >> 24) & 255, (p >> 16) & 255, (p >> 8) & 255, p & 255);
}

void Texture::FillRect(int x, int y, int w, int h, Color c) {
    uint32_t v = Pack(c);
    // Clipping both ends keeps the loops inside the buffer: x -2 with w 5 covers columns 0 to 2,
    // and a negative size fills nothing.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            pixels[static_cast<size_t>(height - 1 - yy) * static_cast<size_t>(width) +
                   static_cast<size_t>(xx)] = v;
}

std::shared_ptr<Sprite> Sprite::Rectangle() {
    auto s = std::make_shared<Sprite>();
    s->name = "rect";
    return s;
}

std::shared_ptr<Sprite> Sprite::Rounded(float radius) {
    auto s = std::make_shared<Sprite>();
    s->shape = SpriteShape::RoundedRect;
    s->cornerRadius = radius;
    s->name = "rounded";
    return s;
}

std::shared_ptr<Sprite> Sprite::MakeCircle() {
    auto s = std::make_shared<Sprite>();
    s->shape = SpriteShape::Circle;
    s->name = "circle";
    return s;
}

std::shared_ptr<Sprite> Sprite::MakeRing(float thickness) {
    auto s = std::make_shared<Sprite>();
    s->shape = SpriteShape::Ring;
    s->ringThickness = thickness;
    s->name = "ring";
    return s;
}

std::shared_ptr<Sprite> Sprite::MakeIcon(const std::string& icon) {
    auto s = std::make_shared<Sprite>();
    s->shape = SpriteShape::Icon;
    s->icon = icon;
    s->name = icon;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> tex, Rect rect, Vector2 pivot,
                                            float ppu) {
    auto s = std::make_shared<Sprite>();
    s->shape = SpriteShape::Texture;
    s->texture = std::move(tex);
    s->textureRect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu;
    s->name = "texture";
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> tex) {
    // The size has to be read before tex is moved from. A null texture gives an empty rect, and
    // NativeSize then falls back to 100 x 100.
    Rect r{0, 0, static_cast<float>(tex ? tex->width : 0),
           static_cast<float>(tex ? tex->height : 0)};
    return FromTexture(std::move(tex), r);
}

Vector2 Sprite::NativeSize() const {
    if (shape == SpriteShape::Texture && texture) return {textureRect.width, textureRect.height};
    return {100, 100};
}

}  // namespace engine
