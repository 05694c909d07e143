// Anti-aliased rasterization of the generated sprite shapes (ellipses,
// rings, rounded rectangles) and of the icon set. Every shape is a signed
// distance function, so one sample per pixel gives a smooth edge at any
// size. The output is white with the coverage in alpha, ready to be tinted.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Pixels are 0xAARRGGBB (SDL's ARGB8888), row 0 at the top.
using PixelBuffer = std::vector<uint32_t>;

// An ellipse filling w x h; innerFraction > 0 cuts a hole of that fraction
// of the radii (a ring whose thickness is 1 - innerFraction).
void RasterEllipse(int w, int h, float innerFraction, PixelBuffer& out);
// A rectangle of w x h with corners of the given radius in pixels.
void RasterRoundedRect(int w, int h, float radius, PixelBuffer& out);
// An icon of the set drawn into width x height (its unit square stretched
// to fit). Returns false (and draws the placeholder picture) for a name that
// is not in the set.
bool RasterIcon(std::string_view name, int width, int height, PixelBuffer& out);
inline bool RasterIcon(std::string_view name, int size, PixelBuffer& out) {
    return RasterIcon(name, size, size, out);
}
bool HasIcon(std::string_view name);
// Every icon name, in the set's order.
const std::vector<std::string_view>& IconNames();

// The icon's signed distance at a point of its unit square (x right, y
// down), negative inside; +inf for an unknown name. Exposed for tests.
float IconDistance(std::string_view name, float x, float y);

}  // namespace engine::sdl
