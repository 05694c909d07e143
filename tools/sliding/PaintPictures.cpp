// Paints the pictures of the sliding puzzle: four square scenes of 1200
// pixels, each with enough shapes, edges and colour changes that every
// piece of a 6 x 6 cut still shows where it belongs. Each picture is a
// function from a point of the unit square (y down) to a colour, sampled
// 2 x 2 per pixel.
//
//   sliding_pictures OUTPUT_DIR    writes OUTPUT_DIR/<name>.png and levels.txt
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/Png.h"

namespace {

// 1200 divides evenly by 3, 4, 5 and 6, so the grids listed in main cut pieces of 400, 300, 240
// and 200 whole pixels.
constexpr int kSide = 1200;
constexpr int kSamples = 2;
constexpr float kPi = 3.14159265f;

// Channels run from 0 to 1 and are clamped only when main packs the pixels.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Hex(uint32_t v) {
    return {(v >> 16 & 255) / 255.f, (v >> 8 & 255) / 255.f, (v & 255) / 255.f};
}
// The clamp on t lets callers write gradients without range checks: (yy - 0.3) / 0.3 is negative
// above yy = 0.3 and leaves a unchanged, and past 0.6 it stays at b.
Rgb Mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
Rgb Hsv(float h, float s, float v) {
    h = h - std::floor(h);
    // i is the sixth of the colour wheel and f the position within it. Below, p is the lowest
    // channel, q falls across the sixth and t rises.
    const float i = std::floor(h * 6), f = h * 6 - i;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // A tiny negative hue can round to exactly 1 after wrapping, which gives i = 6; the remainder
    // brings it back to case 0.
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

// Cheap value noise in [0, 1] from an integer hash.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, so the same cell gives the same value
    // on each run; negative coordinates convert just as predictably.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly, and divides by the largest such value, so both 0
    // and 1 can occur.
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.f;
}
// Blends the hashes of the four lattice corners around the point. floor, unlike a plain cast,
// keeps the cells even in size across zero.
float Noise(float x, float y) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    // Smoothstep weights have zero slope at 0 and 1, which hides the creases that straight
    // blending would show along the lattice lines.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1),
                d = Hash(ix + 1, iy + 1);
    // Bilinear blending multiplied out: with sx = sy = 1, all terms but d cancel.
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}
// Adds layers of noise, each about twice as fine and half as strong. Dividing by the sum of the
// weights, 0.9375 for four octaves, keeps the result within [0, 1]; octaves must be at least 1.
float Fbm(float x, float y, int octaves = 4) {
    float sum = 0, amp = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y);
        total += amp;
        // A factor slightly off 2 keeps the lattices of successive octaves from lining up
        // regularly.
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / total;
}
float Dist(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

// Mountains at sunset over a lake, with pines on the near shore.
Rgb Mountains(float x, float y) {
    const float horizon = 0.64f;
    // Three overlapping ramps: violet by y = 0.35, orange from 0.3 to 0.6 and yellow from 0.55 to
    // 0.65.
    auto sky = [&](float yy) {
        Rgb c = Mix(Hex(0x1B2A6B), Hex(0x7B3F8C), yy / 0.35f);
        c = Mix(c, Hex(0xF28C38), (yy - 0.3f) / 0.3f);
        return Mix(c, Hex(0xFFD27A), (yy - 0.55f) / 0.1f);
    };
    // Returns the y of a ridge line at xx. As y points down, a larger amp lifts the peaks; seed
    // shifts the waves and the noise so that the ranges differ.
    auto ridge = [](float xx, float base, float amp, float freq, float seed) {
        return base - amp * (0.55f * std::sin(xx * freq + seed) +
                             0.3f * std::sin(xx * freq * 2.3f + seed * 2) +
                             0.15f * std::sin(xx * freq * 5.1f + seed * 3) +
                             0.6f * Fbm(xx * 6 + seed, seed));
    };
    // Tests the ranges from nearest to farthest, so nearer ones hide those behind. When hit comes
    // back false the returned colour means nothing and the caller paints sky.
    auto land = [&](float xx, float yy, bool& hit) -> Rgb {
        hit = true;
        const float far = ridge(xx, 0.5f, 0.22f, 5.f, 1.3f);
        const float mid = ridge(xx, 0.58f, 0.16f, 7.f, 4.1f);
        const float nearR = ridge(xx, 0.64f, 0.08f, 11.f, 7.7f);
        if (yy > nearR) return Mix(Hex(0x2E2147), Hex(0x1C1530), (yy - nearR) * 8);
        if (yy > mid)
            return Mix(Hex(0x5B3A6E), Hex(0x3E2A58), (yy - mid) * 6 + 0.2f * Fbm(xx * 30, yy * 30));
        if (yy > far) {
            Rgb rock =
                Mix(Hex(0x9A6A8E), Hex(0x6E4C79), (yy - far) * 5 + 0.3f * Fbm(xx * 40, yy * 40));
            // Snow reaches 0.045 to 0.065 below the crest, and the noise along x makes its lower
            // edge ragged.
            if (yy < far + 0.045f + 0.02f * Noise(xx * 50, 3))
                rock = Mix(Hex(0xFFF1E6), Hex(0xF6C7B0), xx);
            return rock;
        }
        hit = false;
        return {};
    };
    if (y < horizon) {
        bool hit = false;
        const Rgb l = land(x, y, hit);
        if (hit) return l;
        Rgb c = sky(y);
        const float sun = Dist(x, y, 0.7f, 0.47f);
        // The land was tested before this, so the ridges hide the sun where they overlap it.
        if (sun < 0.08f) return Mix(Hex(0xFFF5C0), Hex(0xFFE08A), sun / 0.08f);
        c = Mix(c, Hex(0xFFE9A8), 0.5f * std::exp(-sun * 9));
        // Streaks of cloud lit from below.
        const float band = std::sin(y * 90 + 6 * Fbm(x * 3, y * 8));
        if (y > 0.18f && y < 0.42f && band > 0.86f && Fbm(x * 4, y * 12) > 0.45f)
            c = Mix(c, Hex(0xFFB38A), 0.7f);
        // Stars high up.
        if (y < 0.2f && Hash(static_cast<int>(x * 400), static_cast<int>(y * 400)) > 0.996f)
            c = Mix(c, Hex(0xFFFFFF), 1 - y * 4);
        return c;
    }
    // The lake: the sky and the mountains mirrored, broken by ripples.
    const float depth = y - horizon;
    const float ripple = 0.006f * std::sin(y * 260 + 8 * Noise(x * 20, y * 60));
    // Mirrors y about the horizon with a slight stretch: y = 0.74 has depth 0.1 and shows what is
    // at 0.64 - 0.11 = 0.53.
    const float my = horizon - depth * 1.1f;
    bool hit = false;
    Rgb c = land(x + ripple, my, hit);
    if (!hit) {
        c = sky(my);
        // The sun's sideways shift is three times that of the land, so its reflection breaks up
        // more.
        const float sun = Dist(x + ripple * 3, my, 0.7f, 0.47f);
        if (sun < 0.08f) c = Hex(0xFFE9A8);
    }
    c = Mix(Scale(c, 0.75f), Hex(0x1A2340), depth * 1.6f);
    // Pines on the near shore.
    const float shore = 0.86f + 0.03f * std::sin(x * 9);
    for (int i = 0; i < 14; ++i) {
        // Evenly spaced trees, each moved by up to 0.01 to either side. The hash depends on i
        // alone, so a tree keeps its place and height for each sample.
        const float tx = (i + 0.5f) / 14 + 0.02f * (Hash(i, 9) - 0.5f);
        const float h = 0.14f + 0.1f * Hash(i, 4);
        const float top = shore - h;
        if (y > top && y < shore) {
            // The half width grows from 0 at the tip to about 0.035 at the foot, and the sine
            // varies it by a quarter to suggest tiers of branches.
            const float half = 0.035f * (y - top) / h * (1 + 0.25f * std::sin((y - top) * 140));
            if (std::abs(x - tx) < half) return Hex(0x0E1A14);
        }
    }
    if (y > shore) return Mix(Hex(0x122018), Hex(0x07100B), (y - shore) * 6);
    return c;
}

// A lighthouse on a rocky island on a bright day, a sailing boat, gulls.
Rgb Lighthouse(float x, float y) {
    const float sea = 0.58f;
    Rgb c;
    if (y < sea) {
        c = Mix(Hex(0x3A8EDB), Hex(0xBFE6FF), y / sea);
        const float cloud = Fbm(x * 5 + 3, y * 11);
        // The threshold is also where the blend starts from zero, so clouds fade in without a hard
        // edge.
        if (y < 0.4f && cloud > 0.58f) c = Mix(c, Hex(0xFFFFFF), (cloud - 0.58f) * 8);
        // Gulls: small arcs.
        const float gulls[][2] = {{0.2f, 0.18f}, {0.28f, 0.23f}, {0.78f, 0.12f}};
        for (auto& g : gulls) {
            for (float side : {-1.f, 1.f}) {
                // Each wing is the top of a thin circle of radius 0.02, and the limit on y drops
                // the rest of that circle.
                const float d = Dist(x, y, g[0] + side * 0.018f, g[1] + 0.012f);
                if (std::abs(d - 0.02f) < 0.003f && y < g[1] + 0.008f) return Hex(0x263238);
            }
        }
    } else {
        const float t = (y - sea) / (1 - sea);
        c = Mix(Hex(0x1F7FB8), Hex(0x0A3A66), t);
        const float wave = std::sin(x * (40 + 60 * t) + y * 300 + 4 * Noise(x * 10, y * 30));
        // The threshold drops from 0.92 at the horizon to 0.82 at the bottom, so crests grow wider
        // towards the viewer.
        if (wave > 0.92f - 0.1f * t) c = Mix(c, Hex(0xD6F1FF), 0.6f);
    }
    // The island.
    const float bump = std::exp(-std::pow((x - 0.33f) / 0.22f, 2));
    const float rockTop = 0.56f - 0.18f * bump + 0.015f * Fbm(x * 30, 1);
    if (bump > 0.12f && y > rockTop && y < 0.6f + 0.1f * bump + 0.02f * std::sin(x * 17)) {
        const float g = Fbm(x * 25, y * 25);
        c = Mix(Hex(0x6D5A4B), Hex(0x3F342C), g + (y - rockTop) * 2);
        if (y < rockTop + 0.03f) c = Mix(Hex(0x6FA84A), Hex(0x4E8A35), g);
        return c;
    }
    // The tower: red and white bands narrowing upwards.
    const float base = 0.44f, top = 0.14f;
    if (y > top && y < base) {
        const float t = (y - top) / (base - top);
        const float half = 0.04f + 0.03f * t;
        if (std::abs(x - 0.33f) < half) {
            // Five bands, each 0.06 high, with red for the even ones, so the top and bottom bands
            // are both red.
            const bool red = static_cast<int>(t * 5) % 2 == 0;
            Rgb band = red ? Hex(0xD62828) : Hex(0xF8F4EC);
            // Shades the tower from full brightness at its left edge to 0.78 at the right, which
            // makes it look round.
            return Scale(band, 0.78f + 0.22f * (1 - (x - 0.33f + half) / (2 * half)));
        }
    }
    if (y > 0.1f && y < 0.14f && std::abs(x - 0.33f) < 0.045f) return Hex(0xFFE066);  // the lamp
    if (y > 0.08f && y < 0.1f && std::abs(x - 0.33f) < 0.055f) return Hex(0x2B2D42);
    if (y > 0.05f && y < 0.08f && std::abs(x - 0.33f) < 0.055f * (y - 0.05f) / 0.03f)
        return Hex(0xD62828);
    // Light beams.
    const float ang = std::atan2(y - 0.12f, x - 0.33f);
    if (y < 0.3f && (std::abs(ang - 0.18f) < 0.05f || std::abs(ang - 2.95f) < 0.05f))
        c = Mix(c, Hex(0xFFF6C8), 0.45f);
    // The boat: hull, two sails.
    const float bx = 0.74f, by = 0.66f;
    // The hull's half width shrinks from 0.12 at the deck to 0.06 at the keel.
    if (y > by && y < by + 0.04f && std::abs(x - bx) < 0.12f - (y - by) * 1.5f)
        return Hex(0x5C3D2E);
    if (y < by && y > by - 0.26f) {
        // t runs from 0 at the deck to 1 at the masthead, narrowing both sails. They start 0.008
        // from the centre, which leaves room for the mast of half width 0.006.
        const float t = (by - y) / 0.26f;
        if (x > bx + 0.008f && x < bx + 0.008f + 0.14f * (1 - t)) return Hex(0xFFF8E7);
        if (x < bx - 0.008f && x > bx - 0.008f - 0.09f * (1 - t) && t < 0.8f) return Hex(0xF4A259);
        if (std::abs(x - bx) < 0.006f) return Hex(0x3B2A20);
    }
    return c;
}

// A city at night by a river: lit windows, a moon, stars, reflections.
Rgb City(float x, float y) {
    const float river = 0.72f;
    // Finds the building at a point. Its height, wall colour and windows come from hashes of its
    // column number, so the mirrored call in the river sees the same city.
    auto skyline = [](float xx, float yy, bool& hit) -> Rgb {
        hit = false;
        const int cols = 17;
        const int b = static_cast<int>(xx * cols);
        const float left = static_cast<float>(b) / cols, w = 1.f / cols;
        // Multiplying two hashes makes tall buildings rare; heights lie between 0.18 and 0.66.
        const float h = 0.18f + 0.4f * Hash(b, 77) * Hash(b, 78) + 0.08f * Hash(b, 79);
        // 0.72 repeats the value of river, which this lambda does not capture. The two must change
        // together, or the buildings would no longer stand on the waterline.
        const float top = 0.72f - h;
        const float inset = w * 0.06f;
        if (yy < top || xx < left + inset || xx > left + w - inset) {
            // A spire on the tallest ones.
            if (h > 0.42f && std::abs(xx - (left + w / 2)) < 0.003f && yy > top - 0.06f &&
                yy < top) {
                hit = true;
                return Hex(0x9AA5C4);
            }
            return {};
        }
        hit = true;
        const Rgb wall = Hsv(0.62f + 0.08f * Hash(b, 3), 0.45f, 0.18f + 0.12f * Hash(b, 5));
        // u runs from 0 to 1 across the wall, and v counts floors of 0.03 down from the roof. The
        // code below splits each floor into four window cells.
        const float u = (xx - left - inset) / (w - 2 * inset), v = (yy - top) / 0.03f;
        const int wx = static_cast<int>(u * 4), wy = static_cast<int>(v);
        const float fu = u * 4 - wx, fv = v - wy;
        // The window fills the middle of its cell and is lit for about 55% of the hashes. As wx
        // stays below 31, b * 31 + wx gives neighbouring buildings different patterns.
        if (fu > 0.25f && fu < 0.75f && fv > 0.3f && fv < 0.75f && Hash(b * 31 + wx, wy) > 0.45f)
            return Hsv(0.11f + 0.05f * Hash(b, wy), 0.55f + 0.3f * Hash(wx, b), 0.95f);
        return wall;
    };
    if (y < river) {
        bool hit = false;
        const Rgb c = skyline(x, y, hit);
        if (hit) return c;
        Rgb sky = Mix(Mix(Hex(0x0B0F2E), Hex(0x0E3B4F), x), Mix(Hex(0x4A2C6B), Hex(0x2C6B5E), x),
                      y / river);
        sky = Mix(sky, Hex(0xD9667A), (y - 0.5f) / 0.3f);
        // A band of northern light across the top, brighter to the right.
        const float band =
            std::exp(-std::pow((y - 0.12f - 0.08f * std::sin(x * 5.f)) / 0.05f, 2.f));
        sky = Mix(sky, Hex(0x5EF2B0),
                  band * (0.15f + 0.55f * x) * (0.6f + 0.4f * Fbm(x * 12, y * 3)));
        const float moon = Dist(x, y, 0.2f, 0.16f);
        // A crescent: inside the moon's disc but outside a second one shifted to the right.
        if (moon < 0.07f && Dist(x, y, 0.235f, 0.14f) > 0.06f) return Hex(0xFFF3C4);
        sky = Mix(sky, Hex(0x6C5A9E), 0.35f * std::exp(-moon * 8));
        if (Hash(static_cast<int>(x * 500), static_cast<int>(y * 500)) > 0.995f && y < 0.45f)
            return Mix(sky, Hex(0xFFFFFF), 0.9f);
        return sky;
    }
    // The river: the skyline mirrored with wobble, darker, with a bridge.
    const float d = y - river;
    if (y > 0.76f && y < 0.79f) return Hex(0x3A3F58);  // the bridge deck
    if (y > 0.79f && y < 0.86f) {
        // The position within one of six bridge spans, from 0 to 1.
        const float arch = std::fmod(x * 6, 1.f);
        // The opening's half width grows from 0.07 of a span under the deck to 0.42 at the bottom,
        // and the rest is pier. max keeps rounding from passing a negative number to sqrt.
        if (std::abs(arch - 0.5f) >
            0.42f - 0.35f * std::sqrt(std::max(0.f, 1 - (y - 0.79f) / 0.07f)))
            return Hex(0x2E3248);
    }
    if (y > 0.745f && y < 0.76f && std::fmod(x * 40, 1.f) < 0.15f) return Hex(0xFFD166);  // lamps
    const float wob = 0.01f * std::sin(y * 220 + 6 * Noise(x * 8, y * 40));
    bool hit = false;
    // Looks up the skyline at the mirrored height, squeezed by 1.2, so y = 0.82 shows what stands
    // at 0.60.
    Rgb c = skyline(x + wob, river - d * 1.2f, hit);
    // The lambda knows no sky, so gaps between buildings get their own gradient, from the
    // horizon's pink to the upper colours.
    if (!hit) c = Mix(Hex(0xD9667A), Mix(Hex(0x4A2C6B), Hex(0x2C6B5E), x), d * 4);
    return Mix(Scale(c, 0.6f), Mix(Hex(0x070A1C), Hex(0x06242A), x), d * 2.5f);
}

// A colour wheel of tiles: hue turns around the centre, brightness falls
// towards the edges, and every tile carries one of four marks, so each part
// of the picture differs from every other.
Rgb Mosaic(float x, float y) {
    const int n = 12;
    // The tile's column and row. In a 6 x 6 cut each piece holds 2 x 2 whole tiles.
    const int cx = static_cast<int>(x * n), cy = static_cast<int>(y * n);
    const float fx = x * n - cx, fy = y * n - cy;
    // Colour is taken from the tile's centre, so it is uniform in hue. With an even n no centre
    // falls on the middle of the picture, and atan2 never gets two zeros.
    const float tx = (cx + 0.5f) / n - 0.5f, ty = (cy + 0.5f) / n - 0.5f;
    const float hue = std::atan2(ty, tx) / (2 * kPi) + 0.5f;
    const float r = std::hypot(tx, ty);
    const Rgb tile =
        Hsv(hue, 0.35f + 0.6f * std::min(1.f, r * 1.6f), 1.0f - 0.45f * std::min(1.f, r * 1.3f));
    const Rgb grout = Hex(0x1D1B26);
    const float e = 0.06f;
    // Grout is tested before the ring and the sun, so its grid runs across them too.
    if (fx < e || fy < e || fx > 1 - e || fy > 1 - e) return grout;
    const float u = fx - 0.5f, v = fy - 0.5f;
    const Rgb mark = Scale(Hsv(hue + 0.5f, 0.7f, 0.95f), 0.9f);
    bool in = false;
    // One step right or down changes the result by 3 modulo 4, so tiles that share an edge carry
    // different marks.
    switch ((cx * 7 + cy * 3) % 4) {
        case 0:
            in = std::hypot(u, v) < 0.2f;
            break;
        case 1:
            in = std::abs(u) + std::abs(v) < 0.24f;
            break;
        case 2:
            in = (std::abs(u) < 0.2f && std::abs(v) < 0.06f) ||
                 (std::abs(v) < 0.2f && std::abs(u) < 0.06f);
            break;
        default:
            in = std::abs(std::hypot(u, v) - 0.17f) < 0.045f;
            break;
    }
    // A big ring and a sun in the middle tie the tiles into one picture.
    const float R = std::hypot(x - 0.5f, y - 0.5f);
    if (std::abs(R - 0.36f) < 0.018f) return Hex(0xFDF6E3);
    if (R < 0.09f) return Mix(Hex(0xFFF3B0), Hex(0xFFB703), R / 0.09f);
    if (in) return mark;
    return Mix(tile, Scale(tile, 0.8f), fy);
}

// paint is called with points of the unit square and must return the same colour for the same
// point, as the drawing functions above do.
struct Picture {
    std::string name;
    int size;  // the level it is cut for
    std::function<Rgb(float, float)> paint;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The order here is the order of the lines in levels.txt.
    const std::vector<Picture> pictures = {{"mountains", 3, Mountains},
                                           {"lighthouse", 4, Lighthouse},
                                           {"city", 5, City},
                                           {"mosaic", 6, Mosaic}};
    std::ofstream list(out / "levels.txt");
    list << "# Sliding puzzle levels, easy to expert: the grid size (pieces per\n"
            "# side) and the picture's resource name. Painted by tools/sliding.\n";
    for (const Picture& p : pictures) {
        std::vector<uint32_t> px(kSide * kSide);
        for (int py = 0; py < kSide; ++py) {
            for (int pxl = 0; pxl < kSide; ++pxl) {
                Rgb sum;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples lie at 0.25 and 0.75 of the pixel on each axis.
                        const Rgb c = p.paint((pxl + (sx + 0.5f) / kSamples) / kSide,
                                              (py + (sy + 0.5f) / kSamples) / kSide);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    }
                const float k = 1.f / (kSamples * kSamples);
                const auto byte = [](float v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
                };
                // Averages the four samples and packs red highest and alpha lowest; alpha is fixed
                // at 255 because the scenes fill the whole square.
                px[py * kSide + pxl] =
                    byte(sum.r * k) << 24 | byte(sum.g * k) << 16 | byte(sum.b * k) << 8 | 255u;
            }
        }
        std::string error;
        // A failed write stops the run with exit code 1, before that picture's line is added to
        // the list.
        if (!engine::sdl::WritePng(out / (p.name + ".png"), kSide, kSide, px.data(), &error)) {
            std::fprintf(stderr, "%s: %s\n", p.name.c_str(), error.c_str());
            return 1;
        }
        // A line pairs the grid size with the name, for example "3 SlidingPuzzle/mountains".
        list << p.size << " SlidingPuzzle/" << p.name << "\n";
    }
    return 0;
}
