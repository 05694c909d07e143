// Constants and small helpers shared by the parts of the SDL scene renderer
// (SceneRenderer*.cpp); not for use outside them.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl::render_detail {

constexpr Rect kScreenRect{0, 0, kCanvasWidth, kCanvasHeight};
constexpr float kEpsilon = 1e-4f;
constexpr uint64_t kEvictEvery = 60;  // frames between cache sweeps
constexpr int kMaxShapeSide = 2048;
// The straight part of a rounded rectangle's nine-slice texture: edges are
// drawn in pieces of up to this length, unscaled.
constexpr int kSliceStraight = 64;
// Rounded rectangles up to this size are rasterized whole, bigger ones drawn
// in nine parts (corners and edges copied, the middle filled).
constexpr int kWholeRoundedSide = 256;

enum ShapeKind : uint8_t { kEllipse = 1, kRing, kRounded, kSlice, kIcon };

inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
inline SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

inline void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Shapes are rasterized at their drawn size, so they are copied unscaled
// (sharp, and the fastest copy in the software renderer). Big sizes are
// rounded up a little so that an animated size does not rasterize a large
// texture every frame.
inline int Quantize(float v) {
    int n = std::max(1, static_cast<int>(std::lround(v)));
    if (n > 256) n = (n + 7) / 8 * 8;
    return std::min(n, kMaxShapeSide);
}

// The rectangle's own aspect when the sprite has one (pictures, circles, icons).
inline float NativeAspect(const Sprite* s) {
    if (!s) return 0;
    switch (s->shape) {
        case SpriteShape::Texture:
            if (s->texture) {
                float w = s->textureRect.width > 0 ? s->textureRect.width
                                                   : static_cast<float>(s->texture->width);
                float h = s->textureRect.height > 0 ? s->textureRect.height
                                                    : static_cast<float>(s->texture->height);
                return h > 0 ? w / h : 0;
            }
            return 0;
        case SpriteShape::Circle:
        case SpriteShape::Ring:
        case SpriteShape::Icon:
            return 1;
        default:
            return 0;
    }
}

inline Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float ra = r.width / r.height;
    if (ra > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

struct NodeXf {
    Affine2 world;
    Rect rect;
};

// The same placement as Transform::LocalToWorld and Transform::rect, but
// computed top-down from the parent's results, so a frame costs one step
// per object instead of a walk to the root for each.
inline NodeXf ComputeNode(const Transform& t, const Affine2& parentWorld, const Rect& parentRect,
                          bool hasParent) {
    NodeXf n;
    Vector2 pos;
    if (t.isRect) {
        Rect pr = hasParent ? parentRect : kScreenRect;
        Vector2 size{pr.width * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x,
                     pr.height * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y};
        n.rect = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
        Vector2 a{t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x,
                  t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y};
        pos = Vector2{pr.x + pr.width * a.x, pr.y + pr.height * a.y} + t.anchoredPosition;
    } else {
        Vector3 lp = t.localPosition();
        pos = {lp.x, lp.y};
    }
    Vector3 s = t.localScale();
    n.world = parentWorld * Affine2::TRS(pos, t.localRotation(), {s.x, s.y});
    return n;
}

}  // namespace engine::sdl::render_detail
