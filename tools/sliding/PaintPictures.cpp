// Paints the pictures of the sliding puzzle: four square scenes of 1200
// pixels, each with enough shapes, edges and colour changes that every
// piece of a 6 x 6 cut still shows where it belongs. Each picture is a
// function from a point of the unit square (y down) to a colour, sampled
// 2 x 2 per pixel.
//
//   sliding_pictures OUTPUT_DIR              writes OUTPUT_DIR/<name>.png and levels.txt
//   sliding_pictures --measure CONTENT_DIR   prints how alike the closest pieces are
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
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
    auto sky = [&](float yy) {
        Rgb c = Mix(Hex(0x1B2A6B), Hex(0x7B3F8C), yy / 0.35f);
        c = Mix(c, Hex(0xF28C38), (yy - 0.3f) / 0.3f);
        return Mix(c, Hex(0xFFD27A), (yy - 0.55f) / 0.1f);
    };
    auto ridge = [](float xx, float base, float amp, float freq, float seed) {
        return base - amp * (0.55f * std::sin(xx * freq + seed) +
                             0.3f * std::sin(xx * freq * 2.3f + seed * 2) +
                             0.15f * std::sin(xx * freq * 5.1f + seed * 3) +
                             0.6f * Fbm(xx * 6 + seed, seed));
    };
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
        // Night lingers at the upper left, with a thin new moon; a flock
        // of birds crosses the warmer sky at the upper right.
        c = Mix(c, Hex(0xB5507A), x * 0.6f * std::clamp(1 - y / 0.3f, 0.f, 1.f));
        for (int i = 0; i < 5; ++i) {
            const float gx = 0.74f + 0.05f * i, gy = 0.1f + 0.025f * (i % 3) + 0.01f * i;
            const float u = x - gx;
            if (std::abs(u) < 0.018f && std::abs(y - (gy + std::abs(u) * -0.6f)) < 0.0035f)
                return Hex(0x1B1230);
        }
        c = Mix(c, Hex(0x0E0A2E), (1 - x) * 0.5f * std::clamp(1 - y / 0.35f, 0.f, 1.f));
        if (Dist(x, y, 0.16f, 0.11f) < 0.045f && Dist(x, y, 0.178f, 0.1f) > 0.04f)
            return Hex(0xF6F1D3);
        const float sun = Dist(x, y, 0.7f, 0.47f);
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
    const float my = horizon - depth * 1.1f;
    bool hit = false;
    Rgb c = land(x + ripple, my, hit);
    if (!hit) {
        c = sky(my);
        const float sun = Dist(x + ripple * 3, my, 0.7f, 0.47f);
        if (sun < 0.08f) c = Hex(0xFFE9A8);
    }
    c = Mix(Scale(c, 0.75f), Hex(0x1A2340), depth * 1.6f);
    // A red canoe with its paddler on the lake, to the right.
    const float kx = 0.8f, ky = 0.745f;
    if (std::pow((x - kx) / 0.085f, 2.f) + std::pow((y - ky) / 0.01f, 2.f) < 1 && y > ky - 0.004f)
        return Hex(0xC1121F);
    if (Dist(x, y, kx + 0.01f, ky - 0.02f) < 0.012f) return Hex(0x2B2D42);
    if (std::pow((x - kx) / 0.085f, 2.f) + std::pow((y - ky - 0.014f) / 0.008f, 2.f) < 1)
        return Mix(c, Hex(0xC1121F), 0.4f);
    // A cabin with a lit window on the left shore, in front of the pines.
    const float cabin = 0.86f + 0.03f * std::sin(0.1f * 9);
    if (x > 0.05f && x < 0.17f && y > cabin - 0.06f && y < cabin + 0.01f) {
        if (x > 0.09f && x < 0.13f && y > cabin - 0.045f && y < cabin - 0.02f) return Hex(0xFFC857);
        return std::fmod(y * 120, 1.f) < 0.2f ? Hex(0x3B2414) : Hex(0x7A4A2A);
    }
    if (y < cabin - 0.06f && y > cabin - 0.06f - 0.7f * (0.07f - std::abs(x - 0.11f)))
        return Hex(0x4A2C1A);
    // Pines on the near shore.
    const float shore = 0.86f + 0.03f * std::sin(x * 9);
    for (int i = 0; i < 14; ++i) {
        const float tx = (i + 0.5f) / 14 + 0.02f * (Hash(i, 9) - 0.5f);
        const float h = 0.14f + 0.1f * Hash(i, 4);
        const float top = shore - h;
        if (y > top && y < shore) {
            const float half = 0.035f * (y - top) / h * (1 + 0.25f * std::sin((y - top) * 140));
            if (std::abs(x - tx) < half) return Hex(0x0E1A14);
        }
    }
    if (y > shore) return Mix(Mix(Hex(0x2A3B1E), Hex(0x122018), x), Hex(0x07100B), (y - shore) * 6);
    return c;
}

// A lighthouse on a rocky island on a bright day, a sailing boat, gulls.
// The sea shades from shallow green by the island to deep blue far out, and
// the near water holds a buoy, a kayak, rocks and the sun's glitter, so no
// two parts of it look alike.
Rgb Lighthouse(float x, float y) {
    const float sea = 0.58f;
    Rgb c;
    if (y < sea) {
        c = Mix(Mix(Hex(0x2F7FD0), Hex(0x5A6FD8), x), Mix(Hex(0xBFE6FF), Hex(0xFFE4C2), x),
                y / sea);
        const float cloud = Fbm(x * 5 + 3, y * 11);
        // Clouds thin out towards the horizon.
        const float high = std::clamp((0.46f - y) / 0.12f, 0.f, 1.f);
        if (cloud > 0.58f) c = Mix(c, Hex(0xFFFFFF), (cloud - 0.58f) * 8 * high);
        // The sun, low on the right.
        const float sun = Dist(x, y, 0.86f, 0.3f);
        if (sun < 0.06f) return Mix(Hex(0xFFFBE0), Hex(0xFFE08A), sun / 0.06f);
        c = Mix(c, Hex(0xFFF1C8), 0.6f * std::exp(-sun * 7));
        // Gulls: small arcs.
        const float gulls[][2] = {{0.2f, 0.18f}, {0.28f, 0.23f}, {0.62f, 0.12f}};
        for (auto& g : gulls) {
            for (float side : {-1.f, 1.f}) {
                const float d = Dist(x, y, g[0] + side * 0.018f, g[1] + 0.012f);
                if (std::abs(d - 0.02f) < 0.003f && y < g[1] + 0.008f) return Hex(0x263238);
            }
        }
    } else {
        const float t = (y - sea) / (1 - sea);
        // Shallow by the island on the left, deep to the right and near by.
        c = Mix(Mix(Hex(0x2FB8A8), Hex(0x1F6FB8), x * 1.4f), Hex(0x0A2F5C), t * 0.7f + x * 0.3f);
        const float wave = std::sin(x * (40 + 60 * t) + y * 300 + 4 * Noise(x * 10, y * 30));
        if (wave > 0.92f - 0.1f * t) c = Mix(c, Hex(0xD6F1FF), 0.6f);
        // The sun's glitter: a path of bright flecks below the sun.
        const float path = std::exp(-std::pow((x - 0.86f) / (0.04f + 0.12f * t), 2.f));
        if (wave > 0.3f) c = Mix(c, Hex(0xFFF3C4), 0.85f * path);
        // A red and white buoy at the lower left: a float, a mast and a lamp.
        const float bx = 0.13f, by = 0.87f;
        const float bd = Dist(x, y * 1.6f, bx, by * 1.6f);
        if (bd < 0.045f && y < by + 0.012f)
            return std::abs(y - by + 0.008f) < 0.008f ? Hex(0xF1FAEE) : Hex(0xE63946);
        if (std::abs(x - bx) < 0.005f && y > by - 0.1f && y < by) return Hex(0x14213D);
        if (Dist(x, y, bx, by - 0.105f) < 0.014f) return Hex(0xFFD166);
        // A yellow kayak with its paddler in the middle.
        const float kx = 0.47f, ky = 0.9f;
        if (std::pow((x - kx) / 0.11f, 2.f) + std::pow((y - ky) / 0.016f, 2.f) < 1)
            return Hex(0xFFC300);
        if (Dist(x, y, kx, ky - 0.035f) < 0.017f) return Hex(0xE76F51);
        if (std::abs((y - ky + 0.03f) + 0.5f * (x - kx)) < 0.005f && std::abs(x - kx) < 0.09f)
            return Hex(0x3D2B1F);
        // Dark rocks at the lower right.
        const float rocks = 1.02f - 0.1f * std::exp(-std::pow((x - 0.78f) / 0.06f, 2.f)) -
                            0.07f * std::exp(-std::pow((x - 0.93f) / 0.05f, 2.f));
        if (y > rocks) return Mix(Hex(0x4A4E69), Hex(0x22223B), Fbm(x * 40, y * 40));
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
            const bool red = static_cast<int>(t * 5) % 2 == 0;
            Rgb band = red ? Hex(0xD62828) : Hex(0xF8F4EC);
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
    if (y > by && y < by + 0.04f && std::abs(x - bx) < 0.12f - (y - by) * 1.5f)
        return Hex(0x5C3D2E);
    if (y < by && y > by - 0.26f) {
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
    auto skyline = [](float xx, float yy, bool& hit) -> Rgb {
        hit = false;
        const int cols = 17;
        const int b = static_cast<int>(xx * cols);
        const float left = static_cast<float>(b) / cols, w = 1.f / cols;
        const float h = 0.18f + 0.4f * Hash(b, 77) * Hash(b, 78) + 0.08f * Hash(b, 79);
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
        const float u = (xx - left - inset) / (w - 2 * inset), v = (yy - top) / 0.03f;
        const int wx = static_cast<int>(u * 4), wy = static_cast<int>(v);
        const float fu = u * 4 - wx, fv = v - wy;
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
        // A searchlight sweeps up from the middle of the city.
        {
            const float bx = x - 0.48f, by = 0.62f - y;
            const float across = std::abs(bx * 0.87f - by * 0.5f);
            if (by > 0 && across < 0.012f + 0.05f * by)
                sky = Mix(sky, Hex(0xE0E1FF), 0.35f * (1 - by));
        }
        // Violet haze over the east of the city.
        sky = Mix(sky, Hex(0x5A2A82),
                  0.55f * std::clamp((x - 0.55f) / 0.4f, 0.f, 1.f) *
                      std::clamp((0.55f - y) / 0.3f, 0.f, 1.f));
        // A band of northern light across the top, brighter to the right.
        const float band =
            std::exp(-std::pow((y - 0.12f - 0.08f * std::sin(x * 5.f)) / 0.05f, 2.f));
        const Rgb glow = Mix(Hex(0x5EF2B0), Hex(0xC77DFF), (x - 0.72f) / 0.2f);
        sky = Mix(sky, glow, band * (0.15f + 0.55f * x) * (0.6f + 0.4f * Fbm(x * 12, y * 3)));
        const float moon = Dist(x, y, 0.2f, 0.16f);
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
        const float arch = std::fmod(x * 6, 1.f);
        if (std::abs(arch - 0.5f) >
            0.42f - 0.35f * std::sqrt(std::max(0.f, 1 - (y - 0.79f) / 0.07f)))
            return Hex(0x2E3248);
    }
    if (y > 0.745f && y < 0.76f && std::fmod(x * 40, 1.f) < 0.15f) return Hex(0xFFD166);  // lamps
    // A lit ferry on the river at the lower right.
    if (y > 0.9f && y < 0.94f && x > 0.66f + (y - 0.9f) && x < 0.92f - (y - 0.9f) * 1.5f)
        return y < 0.915f && std::fmod(x * 60, 1.f) < 0.5f ? Hex(0xFFE29A) : Hex(0xC8553D);
    if (y > 0.87f && y < 0.9f && x > 0.72f && x < 0.84f) return Hex(0xF2E9E4);
    if (y > 0.845f && y < 0.87f && x > 0.76f && x < 0.79f) return Hex(0x22223B);
    // A stone quay with a lamp post at the lower left.
    if (y > 0.93f && x < 0.24f) {
        const bool joint = std::fmod(x * 25, 1.f) < 0.06f || std::fmod(y * 50, 1.f) < 0.1f;
        return joint ? Hex(0x2B2D42) : Mix(Hex(0x5C5470), Hex(0x3E3B4F), Fbm(x * 50, y * 50));
    }
    if (std::abs(x - 0.1f) < 0.004f && y > 0.85f && y < 0.93f) return Hex(0x22223B);
    if (Dist(x, y, 0.1f, 0.845f) < 0.012f) return Hex(0xFFD166);
    const float wob = 0.01f * std::sin(y * 220 + 6 * Noise(x * 8, y * 40));
    bool hit = false;
    Rgb c = skyline(x + wob, river - d * 1.2f, hit);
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

// Hot-air balloons over a patchwork of fields at sunrise: the fields are
// each their own colour and furrow direction, the sky warms towards the sun,
// and every balloon is striped differently.
Rgb Balloons(float x, float y) {
    const float horizon = 0.56f + 0.04f * std::sin(x * 5 + 1);
    Rgb c;
    if (y < horizon) {
        c = Mix(Mix(Hex(0x4F7CAC), Hex(0x7D5BA6), x), Mix(Hex(0xFFD6A5), Hex(0xFFADAD), x),
                y / horizon);
        const float sun = Dist(x, y, 0.2f, horizon - 0.02f);
        if (sun < 0.07f) return Mix(Hex(0xFFF7D6), Hex(0xFFD166), sun / 0.07f);
        c = Mix(c, Hex(0xFFE8B0), 0.7f * std::exp(-sun * 6));
        // Far hills.
        if (y > horizon - 0.05f - 0.03f * std::sin(x * 13 + 2)) c = Mix(Hex(0x8E7DBE), c, 0.3f);
    } else {
        // Fields: a skewed grid of patches, each with its own crop colour
        // and furrows at its own angle, smaller towards the horizon.
        const float depth = (y - horizon) / (1 - horizon);
        const float u = (x - 0.5f) / (0.35f + 0.65f * depth) + 0.5f;
        const float v = std::pow(depth, 0.7f) * 5;
        const int fu = static_cast<int>(std::floor(u * 6 + v * 0.3f)), fv = static_cast<int>(v);
        const float crop = Hash(fu * 3 + 11, fv * 7 + 5);
        const Rgb crops[] = {Hex(0x6A994E), Hex(0xA7C957), Hex(0xF2C14E), Hex(0xBC6C25),
                             Hex(0x386641), Hex(0xDDA15E), Hex(0x90A955), Hex(0xE9D8A6)};
        c = crops[static_cast<int>(crop * 8) % 8];
        const float angle = Hash(fu + 40, fv + 9) * kPi;
        const float furrow = std::sin((u * std::cos(angle) + v * 0.2f * std::sin(angle)) * 160);
        c = Scale(c, 0.88f + 0.12f * furrow);
        c = Mix(c, Hex(0xFFD6A5), 0.35f * (1 - depth));
        // Hedges between the fields.
        const float eu = u * 6 + v * 0.3f - fu, ev = v - fv;
        if (eu < 0.03f || ev < 0.04f) c = Hex(0x2D4A22);
        // A road winding towards the horizon.
        const float road = 0.62f + 0.12f * std::sin(depth * 6) * depth - 0.1f * (1 - depth);
        if (std::abs(x - road) < 0.004f + 0.03f * depth) c = Hex(0x8D8B86);
    }
    // The balloons: envelope, stripes, basket and ropes.
    struct B {
        float x, y, r;
        uint32_t a, b;
        int stripes;
    };
    const B balloons[] = {{0.68f, 0.2f, 0.13f, 0xE63946, 0xF1FAEE, 6},
                          {0.3f, 0.32f, 0.085f, 0x1D3557, 0xFFB703, 4},
                          {0.86f, 0.52f, 0.06f, 0x2A9D8F, 0xE9C46A, 8},
                          {0.12f, 0.12f, 0.05f, 0x9B5DE5, 0xF15BB5, 3},
                          {0.5f, 0.66f, 0.075f, 0xFB8500, 0x219EBC, 5}};
    for (const B& b : balloons) {
        const float dx = (x - b.x) / b.r, dy = (y - b.y) / b.r;
        // A round top narrowing to a point below.
        const float width =
            dy < 0 ? std::sqrt(std::max(0.f, 1 - dy * dy)) : std::max(0.f, 1 - dy * 0.8f);
        if (dy > -1 && dy < 1.05f && std::abs(dx) < width) {
            const float lon = std::asin(std::clamp(dx / std::max(width, 0.01f), -1.f, 1.f));
            const int band = static_cast<int>(std::floor((lon / kPi + 0.5f) * b.stripes));
            Rgb col = band % 2 ? Hex(b.a) : Hex(b.b);
            return Scale(col, 0.75f + 0.25f * std::cos(lon) - 0.1f * dy);
        }
        if (dy > 1.25f && dy < 1.5f && std::abs(dx) < 0.22f) return Hex(0x7F5539);
        if (dy > 1.05f && dy < 1.25f &&
            std::abs(std::abs(dx) - (0.2f - (dy - 1.05f) * 0.1f)) < 0.02f)
            return Hex(0x3D2B1F);
    }
    return c;
}

// A coral reef seen by a diver: light from above fading into deep blue,
// sun rays, corals of many colours on the sand, fish and bubbles.
Rgb Reef(float x, float y) {
    Rgb c = Mix(Mix(Hex(0x48CAE4), Hex(0x4EA8DE), x), Mix(Hex(0x03045E), Hex(0x1B263B), x), y);
    // Rays from the surface, leaning to the right.
    const float ray = std::sin((x - y * 0.35f) * 22 + 2 * Noise(x * 3, 1));
    if (ray > 0.75f) c = Mix(c, Hex(0xCAF0F8), 0.25f * (1 - y));
    // The surface ripples along the top.
    if (y < 0.04f + 0.01f * std::sin(x * 40)) c = Mix(c, Hex(0xE0FBFC), 0.6f);
    // The sandy floor, rising to the left.
    const float floor = 0.8f + 0.08f * x + 0.02f * std::sin(x * 17);
    if (y > floor) {
        c = Mix(Hex(0xE9C46A), Hex(0xB08968), (y - floor) * 4 + 0.3f * Fbm(x * 30, y * 30));
        c = Mix(c, Hex(0x1B263B), 0.4f * x);
    }
    // Corals: branching fans, round brains and tall tubes, each its own colour.
    for (int i = 0; i < 9; ++i) {
        const float cx = 0.05f + i * 0.113f + 0.03f * (Hash(i, 3) - 0.5f);
        const float base = 0.8f + 0.08f * cx + 0.02f * std::sin(cx * 17) + 0.01f;
        const Rgb col = Hsv(0.02f + 0.11f * i + 0.05f * Hash(i, 8), 0.65f, 0.9f - 0.04f * i);
        const float h = 0.12f + 0.14f * Hash(i, 5);
        const float dx = x - cx, dy = base - y;
        switch (i % 3) {
            case 0:  // a fan: a half disc of branches
                if (dy > 0 && std::hypot(dx, dy) < h && std::sin(std::atan2(dy, dx) * 30) > -0.2f)
                    return Scale(col, 0.7f + 0.3f * dy / h);
                break;
            case 1:  // a brain coral: a wrinkled dome
                if (dy > -0.01f && std::hypot(dx * 1.2f, dy * 1.6f) < h * 0.6f)
                    return Scale(col, 0.8f + 0.2f * std::sin(dx * 300 + std::sin(dy * 200) * 2));
                break;
            default:  // tubes of different heights
                for (int k = -1; k <= 1; ++k)
                    if (std::abs(dx - k * 0.022f) < 0.008f && dy > 0 && dy < h * (1 - 0.3f * k * k))
                        return Scale(col, dy > h * (1 - 0.3f * k * k) - 0.01f ? 0.5f : 0.95f);
                break;
        }
    }
    // Fish: an oval body with a tail and an eye, in a few sizes and colours.
    struct F {
        float x, y, s;
        uint32_t body, stripe;
        bool left;
    };
    const F fish[] = {{0.28f, 0.3f, 0.07f, 0xFF7F11, 0xFFFFFF, false},
                      {0.72f, 0.22f, 0.05f, 0xFFD60A, 0x003566, true},
                      {0.58f, 0.5f, 0.09f, 0x7B2CBF, 0xF72585, true},
                      {0.16f, 0.62f, 0.045f, 0x06D6A0, 0x073B4C, false},
                      {0.86f, 0.64f, 0.055f, 0xEF476F, 0xFFD166, true},
                      {0.42f, 0.14f, 0.035f, 0xF8F9FA, 0x1D3557, false}};
    for (const F& f : fish) {
        float u = (x - f.x) / f.s, v = (y - f.y) / f.s;
        if (f.left) u = -u;
        if (u * u + v * v * 2.8f < 1) {
            if (Dist(u, v, 0.55f, -0.12f) < 0.1f) return Hex(0x111111);
            return std::abs(u + 0.1f) < 0.12f ? Hex(f.stripe) : Hex(f.body);
        }
        if (u < -0.8f && u > -1.45f && std::abs(v) < (-0.8f - u) * 0.9f)
            return Scale(Hex(f.body), 0.8f);
    }
    // A sea turtle gliding on the left: shell, head and flippers.
    {
        const float u = (x - 0.27f) / 0.1f, v = (y - 0.47f) / 0.1f;
        if (u * u + v * v * 1.8f < 1) {
            const bool plate = std::sin(u * 9) * std::sin(v * 11) > 0.2f;
            return plate ? Hex(0x6B8F71) : Hex(0x3E5641);
        }
        if (Dist(u, v, 1.15f, -0.1f) < 0.28f) return Hex(0x9CB380);
        for (float side : {-1.f, 1.f})
            if (std::pow((u - 0.45f) / 0.5f, 2.f) + std::pow((v - side * 0.75f) / 0.18f, 2.f) < 1)
                return Hex(0x83A46F);
    }
    // A jellyfish drifting on the right: a glowing bell and trailing threads.
    {
        const float jx = 0.88f, jy = 0.4f;
        const float u = (x - jx) / 0.06f, v = (y - jy) / 0.05f;
        if (v < 0 && u * u + v * v < 1) return Mix(Hex(0xFFC8DD), Hex(0xCDB4DB), -v);
        if (v >= 0 && v < 4 && std::abs(u) < 0.9f &&
            std::abs(std::fmod(u * 2.5f + 0.3f * std::sin(v * 3) + 10, 1.f) - 0.5f) < 0.07f)
            return Mix(Hex(0xFFAFCC), c, v / 4);
    }
    // Bubbles rising on the left.
    for (int i = 0; i < 7; ++i) {
        const float bx = 0.08f + 0.02f * std::sin(i * 2.1f), by = 0.1f + i * 0.07f;
        const float d = Dist(x, y, bx, by);
        if (std::abs(d - 0.006f - 0.002f * i) < 0.0025f) return Hex(0xE0FBFC);
    }
    return c;
}

// paint is called with points of the unit square and must return the same colour for the same
// point, as the drawing functions above do.
struct Picture {
    std::string name;
    int size;  // the level it is cut for
    std::function<Rgb(float, float)> paint;
};

}  // namespace

// How far apart the two most alike pieces of an n x n cut are, as a player
// sees them at a glance: each piece averaged down to 8 x 8 blocks, then the
// mean difference of the blocks' colour channels (0 = the same, 1 = black
// against white).
struct Closest {
    double difference = 1;
    int a = -1, b = -1;
};
Closest ClosestPieces(const std::vector<uint32_t>& px, int side, int n) {
    constexpr int kBlocks = 8;
    const int piece = side / n, block = piece / kBlocks;
    std::vector<std::vector<double>> thumbs;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            std::vector<double> t;
            for (int by = 0; by < kBlocks; ++by)
                for (int bx = 0; bx < kBlocks; ++bx) {
                    double sum[3] = {0, 0, 0};
                    for (int y = 0; y < block; ++y)
                        for (int x = 0; x < block; ++x) {
                            const uint32_t v = px[static_cast<size_t>(
                                (r * piece + by * block + y) * side + c * piece + bx * block + x)];
                            for (int k = 0; k < 3; ++k) sum[k] += (v >> (24 - 8 * k) & 255) / 255.0;
                        }
                    for (double v : sum) t.push_back(v / (block * block));
                }
            thumbs.push_back(std::move(t));
        }
    Closest best;
    for (size_t i = 0; i < thumbs.size(); ++i)
        for (size_t j = i + 1; j < thumbs.size(); ++j) {
            double d = 0;
            for (size_t k = 0; k < thumbs[i].size(); ++k)
                d += std::fabs(thumbs[i][k] - thumbs[j][k]);
            d /= static_cast<double>(thumbs[i].size());
            if (d < best.difference) best = {d, static_cast<int>(i), static_cast<int>(j)};
        }
    return best;
}

// Prints the closest pair of pieces of every picture in a level list.
int Measure(const std::filesystem::path& content) {
    std::ifstream listFile(content / "SlidingPuzzle" / "levels.txt");
    std::string line;
    int failures = 0;
    while (std::getline(listFile, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int n = 0;
        fields >> n;
        for (std::string name; fields >> name;) {
            std::ifstream f(content / (name + ".png"), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(f)),
                                    std::istreambuf_iterator<char>());
            std::string error;
            const auto tex = engine::sdl::DecodePicture(bytes.data(), bytes.size(), &error);
            if (!tex) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                ++failures;
                continue;
            }
            const Closest c = ClosestPieces(tex->pixels, tex->width, n);
            std::printf("%-28s %d x %d  closest pieces %2d and %2d differ by %.3f\n", name.c_str(),
                        n, n, c.a + 1, c.b + 1, c.difference);
        }
    }
    return failures == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--measure") return Measure(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR | --measure CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // Level by level, easy to expert; a level with two pictures shows one of
    // them in each game.
    const std::vector<Picture> pictures = {
        {"mountains", 3, Mountains}, {"lighthouse", 4, Lighthouse},
        {"balloons", 4, Balloons},   {"city", 5, City},
        {"reef", 5, Reef},           {"mosaic", 6, Mosaic}};
    std::string list =
        "# Sliding puzzle levels, easy to expert: the grid size (pieces per\n"
        "# side) and the resource names of the level's pictures; a game shows\n"
        "# one of them. Painted by tools/sliding.\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        std::vector<uint32_t> px(kSide * kSide);
        for (int py = 0; py < kSide; ++py) {
            for (int pxl = 0; pxl < kSide; ++pxl) {
                Rgb sum;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const Rgb c = p.paint((pxl + (sx + 0.5f) / kSamples) / kSide,
                                              (py + (sy + 0.5f) / kSamples) / kSide);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    }
                const float k = 1.f / (kSamples * kSamples);
                const auto byte = [](float v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
                };
                px[py * kSide + pxl] =
                    byte(sum.r * k) << 24 | byte(sum.g * k) << 16 | byte(sum.b * k) << 8 | 255u;
            }
        }
        std::string error;
        if (!engine::sdl::WritePng(out / (p.name + ".png"), kSide, kSide, px.data(), &error)) {
            std::fprintf(stderr, "%s: %s\n", p.name.c_str(), error.c_str());
            return 1;
        }
        const bool sameLevel = i > 0 && pictures[i - 1].size == p.size;
        if (!sameLevel) list += (i > 0 ? "\n" : "") + std::to_string(p.size);
        list += " SlidingPuzzle/" + p.name;
    }
    list += "\n";
    std::ofstream(out / "levels.txt", std::ios::binary) << list;
    return 0;
}
