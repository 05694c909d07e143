// The SDL scene renderer: drawing primitives and the clip stack of masks.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SceneRendererDetail.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

namespace engine::sdl {

using namespace render_detail;

// ------------------------------------------------------------ primitives

void SceneRenderer::FillRect(float x0, float y0, float x1, float y1, Color color) {
    if (x1 <= x0 || y1 <= y0) return;
    if (hashing_) {
        BeginCall();
        MixValue('F');
        for (float v : {x0, y0, x1, y1}) MixValue(v);
        MixColor(color);
        EndCall(x0, y0, x1, y1);
        if (ToSdl(color).a == 255)
            NoteCover(0, static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)),
                      static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)));
        return;
    }
    if (!nestedFill_ && Covered()) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 255 && fillTarget_ && FillDirect(x0, y0, x1, y1, c)) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(renderer_, &r);
}

bool SceneRenderer::FillDirect(float x0, float y0, float x1, float y1, SDL_Color c) {
    SDL_Surface* s = fillTarget_;
    if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || !s->pixels) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    // What the software renderer fills for this rectangle: its corner and
    // size truncated, at least a pixel a side, moved by the viewport and
    // cut to the clip and the viewport.
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    SDL_Rect r{static_cast<int>(x0) + view.x, static_cast<int>(y0) + view.y,
               std::max(static_cast<int>(x1 - x0), 1), std::max(static_cast<int>(y1 - y0), 1)};
    SDL_Rect bound = view;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        clip.x += view.x;
        clip.y += view.y;
        if (!SDL_IntersectRect(&view, &clip, &bound)) return true;
    }
    const SDL_Rect surface{0, 0, s->w, s->h};
    if (!SDL_IntersectRect(&bound, &surface, &bound) || !SDL_IntersectRect(&r, &bound, &r))
        return true;
    // Calls already made land first.
    SDL_RenderFlush(renderer_);
    const Uint32 pixel = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(r.y) * s->pitch +
                static_cast<ptrdiff_t>(r.x) * 4;
    for (int y = 0; y < r.h; ++y, row += s->pitch)
        std::fill_n(reinterpret_cast<Uint32*>(row), r.w, pixel);
    return true;
}

void SceneRenderer::DrawTexture(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH,
                                const Xf& px, Rect local, Color color) {
    if (!texture) return;
    if (hashing_) {
        BeginCall();
        MixValue('T');
        MixValue(texture);
        for (int v : {srcX, srcY, srcW, srcH}) MixValue(v);
        MixXf(px, local);
        MixColor(color);
        EndCall(px, local, false);
        return;
    }
    if (Covered()) return;
    Tint(texture, color);
    SDL_Rect src{srcX, srcY, srcW, srcH};
    const SDL_Rect* srcp = srcW > 0 && srcH > 0 ? &src : nullptr;
    if (px.AxisAligned()) {
        Vector2 tl = px.Apply({local.xMin(), local.yMax()});
        Vector2 br = px.Apply({local.xMax(), local.yMin()});
        SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
        SDL_RenderCopyF(renderer_, texture, srcp, &dst);
        return;
    }
    // A rotation (and a mirror image where the axes are flipped): SDL's
    // rotated copy is exact in every renderer, textured triangles are not.
    Vector2 c = px.Apply(local.center());
    float w = std::hypot(px.a, px.b) * local.width;
    float h = std::hypot(px.c, px.d) * local.height;
    double angle = std::atan2(px.b, px.a) * Mathf::Rad2Deg;
    SDL_RendererFlip flip = px.a * px.d - px.b * px.c > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, texture, srcp, &dst, angle, nullptr, flip);
}

void SceneRenderer::Sliced(const Source& src, float fx0, float fy0, float fx1, float fy1,
                           Color color) {
    // Whole pixels, so the nine parts meet without seams.
    int x0 = static_cast<int>(std::lround(fx0)), y0 = static_cast<int>(std::lround(fy0));
    int x1 = static_cast<int>(std::lround(fx1)), y1 = static_cast<int>(std::lround(fy1));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    if (hashing_) {
        BeginCall();
        MixValue('S');
        MixValue(src.texture);
        MixValue(src.radius);
        for (int v : {x0, y0, x1, y1}) MixValue(v);
        MixColor(color);
        EndCall(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                static_cast<float>(y1));
        if (ToSdl(color).a == 255) {
            // Every way below fills the straight bands between the corners
            // (a pixel in from the ends, for smoothing's sake).
            const int r = std::min({src.radius, w / 2, h / 2}) + 1;
            NoteCover(0, x0, y0 + r, x1, y1 - r);
            NoteCover(1, x0 + r, y0, x1 - r, y1);
        }
        return;
    }
    if (Covered()) return;
    nestedFill_ = true;
    struct Nested {
        bool& flag;
        ~Nested() { flag = false; }
    } nested{nestedFill_};
    int r = std::min({src.radius, w / 2, h / 2});
    auto fill = [&](int ax, int ay, int bx, int by) {
        FillRect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                 static_cast<float>(by), color);
    };
    if (r < 1) {
        fill(x0, y0, x1, y1);
        return;
    }
    constexpr int L = kSliceStraight;
    if (ToSdl(color).a == 255) {
        // Opaque: only the four corners are blended; the rest is filled,
        // which costs a small part of a blend per pixel. The shape's straight
        // edges lie on pixel boundaries, so they are wholly covered and the
        // pixels are those of a copy of the whole shape. A tile that moves or
        // pops in size is drawn from the same corners, with nothing
        // rasterized again for its new size.
        if (SDL_Texture* t = Shape(kSlice, 2 * r + L, 2 * r + L, r, {})) {
            Tint(t, color);
            auto corner = [&](int sx, int sy, int dx, int dy) {
                SDL_Rect s{sx, sy, r, r};
                SDL_Rect d{dx, dy, r, r};
                SDL_RenderCopy(renderer_, t, &s, &d);
            };
            corner(0, 0, x0, y0);
            corner(r + L, 0, x1 - r, y0);
            corner(0, r + L, x0, y1 - r);
            corner(r + L, r + L, x1 - r, y1 - r);
            fill(x0 + r, y0, x1 - r, y1);
            fill(x0, y0 + r, x0 + r, y1 - r);
            fill(x1 - r, y0 + r, x1, y1 - r);
            return;
        }
    }
    if (w <= kWholeRoundedSide && h <= kWholeRoundedSide) {
        // Small enough to keep whole: one copy is cheaper than nine parts.
        if (SDL_Texture* whole = Shape(kRounded, w, h, r, {})) {
            Tint(whole, color);
            SDL_Rect d{x0, y0, w, h};
            SDL_RenderCopy(renderer_, whole, nullptr, &d);
            return;
        }
    }
    // A rounded rectangle of radius r with a straight part between its
    // corners: corners and edge pieces are copied from it at their size.
    SDL_Texture* t = Shape(kSlice, 2 * r + L, 2 * r + L, r, {});
    if (!t) {
        fill(x0, y0, x1, y1);
        return;
    }
    Tint(t, color);
    auto part = [&](int sx, int sy, int sw, int sh, int dx, int dy) {
        SDL_Rect s{sx, sy, sw, sh};
        SDL_Rect d{dx, dy, sw, sh};
        SDL_RenderCopy(renderer_, t, &s, &d);
    };
    part(0, 0, r, r, x0, y0);
    part(r + L, 0, r, r, x1 - r, y0);
    part(0, r + L, r, r, x0, y1 - r);
    part(r + L, r + L, r, r, x1 - r, y1 - r);
    for (int x = x0 + r; x < x1 - r; x += L) {
        int len = std::min(L, x1 - r - x);
        part(r, 0, len, r, x, y0);
        part(r, r + L, len, r, x, y1 - r);
    }
    for (int y = y0 + r; y < y1 - r; y += L) {
        int len = std::min(L, y1 - r - y);
        part(0, r, r, len, x0, y);
        part(r + L, r, r, len, x1 - r, y);
    }
    fill(x0 + r, y0 + r, x1 - r, y1 - r);
}

void SceneRenderer::SolidQuad(const Xf& px, Rect local, Color color) {
    if (px.AxisAligned()) {
        Vector2 tl = px.Apply({local.xMin(), local.yMax()});
        Vector2 br = px.Apply({local.xMax(), local.yMin()});
        FillRect(tl.x, tl.y, br.x, br.y, color);
        return;
    }
    if (hashing_) {
        BeginCall();
        MixValue('Q');
        MixXf(px, local);
        MixColor(color);
        EndCall(px, local);
        return;
    }
    if (Covered()) return;
    SDL_Color col = ToSdl(color);
    Vector2 p0 = px.Apply({local.xMin(), local.yMax()});
    Vector2 p1 = px.Apply({local.xMax(), local.yMax()});
    Vector2 p2 = px.Apply({local.xMax(), local.yMin()});
    Vector2 p3 = px.Apply({local.xMin(), local.yMin()});
    SDL_Vertex v[4] = {{{p0.x, p0.y}, col, {0, 0}},
                       {{p1.x, p1.y}, col, {0, 0}},
                       {{p2.x, p2.y}, col, {0, 0}},
                       {{p3.x, p3.y}, col, {0, 0}}};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIdx, 6);
}

// Narrows the current clip and hands the previous one to the caller, so the stack lives in the
// callers' local variables. On false the clip is unchanged and nothing is visible: the caller
// skips its drawing and must not call PopClip.
bool SceneRenderer::PushClip(float x0, float y0, float x1, float y1, SDL_Rect& saved) {
    saved = clip_;
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    // The edges are rounded, not the width, so neighbouring clips meet exactly: 10.4 to 20.6
    // becomes 10 to 21, a width of 11.
    SDL_Rect b{ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
               static_cast<int>(std::lround(y1)) - iy0};
    SDL_Rect out;
    if (b.w <= 0 || b.h <= 0 || !SDL_IntersectRect(&saved, &b, &out)) return false;
    clip_ = out;
    ApplyClip();
    return true;
}

// Clips must be popped in the reverse order of their pushes, each with the rectangle its own
// PushClip saved.
void SceneRenderer::PopClip(const SDL_Rect& saved) {
    clip_ = saved;
    ApplyClip();
}

void SceneRenderer::ApplyClip() {
    if (hashing_) {
        // A clip changes what the calls after it draw, all inside it.
        BeginCall();
        MixValue('C');
        for (int v : {clip_.x, clip_.y, clip_.w, clip_.h}) MixValue(v);
        EndCall(static_cast<float>(clip_.x), static_cast<float>(clip_.y),
                static_cast<float>(clip_.x + clip_.w), static_cast<float>(clip_.y + clip_.h));
        return;
    }
    Covered();  // counted as the signature counts it, never skipped
    SDL_Rect r = clip_;
    // Nothing of this clip is to be redrawn: a clip off the output draws
    // nothing (an empty one would switch clipping off).
    if (limit_ && !SDL_IntersectRect(&clip_, &*limit_, &r)) r = {-16, -16, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine::sdl
