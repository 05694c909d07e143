// The SDL scene renderer: sprites and their fills (sliced, horizontal and
// radial), drawn without SDL's inaccurate textured triangles.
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

// ------------------------------------------------------------ sprites

bool SceneRenderer::ResolveSource(const Sprite* sp, float pw, float ph, float cornerPx,
                                  bool needWhole, bool reducible, Source& out) {
    // Decides how a sprite is to be drawn at pw by ph pixels. False means that its picture or
    // shape can't be had, and DrawSprite then shows the placeholder; a null sprite is no failure
    // but a plain rectangle.
    out = Source{};
    if (!sp) return true;
    // The shape's parameters are kept beside the texture because Radial rasterizes the same shape
    // again into its own pixels.
    auto shape = [&](uint8_t kind, int w, int h, int param, std::string_view icon) {
        out.kind = Source::Kind::Texture;
        out.texture = Shape(kind, w, h, param, icon);
        out.shapeKind = kind;
        out.shapeW = w;
        out.shapeH = h;
        out.shapeParam = param;
        out.icon = icon;
        return out.texture != nullptr;
    };
    switch (sp->shape) {
        case SpriteShape::Rect:
            return true;
        case SpriteShape::RoundedRect: {
            // A radius can't exceed half the shorter side; one that rounds to 0 leaves a plain
            // rectangle.
            int r = static_cast<int>(std::lround(std::min(cornerPx, std::min(pw, ph) / 2)));
            if (r < 1) return true;
            // Nine parts can be drawn only along the axes, so rotated, flipped and radial sprites
            // need one whole texture. Its radius follows the size that Quantize gives: a 4096
            // pixel square with radius 200 is rasterized at 2048 with radius 100 and looks the
            // same when stretched.
            if (needWhole) {
                int w = Quantize(pw), h = Quantize(ph);
                float scale = static_cast<float>(std::min(w, h)) / std::max(1.f, std::min(pw, ph));
                return shape(kRounded, w, h,
                             static_cast<int>(std::lround(static_cast<float>(r) * scale)), {});
            }
            out.kind = Source::Kind::Sliced;
            out.radius = r;
            return true;
        }
        case SpriteShape::Circle:
            return shape(kEllipse, Quantize(pw), Quantize(ph), 0, {});
        case SpriteShape::Ring: {
            int thickness =
                static_cast<int>(std::lround(std::clamp(sp->ringThickness, 0.f, 1.f) * 1000));
            return shape(kRing, Quantize(pw), Quantize(ph), thickness, {});
        }
        case SpriteShape::Icon:
            // A non-square rectangle stretches the icon (preserveAspect keeps it square).
            return shape(kIcon, Quantize(pw), Quantize(ph), 0, sp->icon);
        case SpriteShape::Texture: {
            if (!sp->texture) return false;
            const Texture& t = *sp->texture;
            Rect r = sp->textureRect;
            float th = static_cast<float>(t.height);
            // Drawn pixels per texel: a picture drawn at half its size or
            // less is uploaded reduced (at most 8 times a side).
            int shift = 0;
            if (reducible) {
                const bool part = r.width > 0 && r.height > 0;
                // The larger of the two ratios decides, so neither side ends up with fewer texels
                // than pixels. For 100 pixels from 400 texels it is 0.25: the tests 0.5 and 1
                // pass, 2 fails, and the shift is 2, a quarter of each side.
                const float perTexel =
                    std::max(pw / (part ? r.width : static_cast<float>(t.width)),
                             ph / (part ? r.height : static_cast<float>(t.height)));
                while (shift < 3 && perTexel * static_cast<float>(2 << shift) <= 1.f) ++shift;
            }
            // The shift that Uploaded reports, not the one asked for, is what DrawSprite scales
            // the source part by.
            out.texture = Uploaded(sp->texture, shift, &out.shift);
            if (!out.texture) return false;
            out.kind = Source::Kind::Texture;
            out.picture = sp->texture.get();
            if (r.width > 0 && r.height > 0) {
                // Texture rectangles count y from the bottom.
                out.srcX = std::clamp(static_cast<int>(std::lround(r.x)), 0, t.width);
                // In a texture 100 high, a part with y 10 and height 30 starts at row 60 from the
                // top. Position is clamped first and size against what is left, so the part never
                // reaches past the texture, which Radial relies on when it reads pixels.
                out.srcY =
                    std::clamp(static_cast<int>(std::lround(th - (r.y + r.height))), 0, t.height);
                out.srcW =
                    std::clamp(static_cast<int>(std::lround(r.width)), 0, t.width - out.srcX);
                out.srcH =
                    std::clamp(static_cast<int>(std::lround(r.height)), 0, t.height - out.srcY);
                // A part lying wholly outside the texture fails here, since a source size of 0
                // would later be read as the whole picture.
                if (out.srcW == 0 || out.srcH == 0) return false;
            }
            return true;
        }
    }
    return true;
}

void SceneRenderer::DrawSprite(const Sprite* sprite, const Xf& px, Rect local, Color color,
                               const Fill& fill, float cornerScale, bool preserveAspect,
                               const Image* owner) {
    // The fit comes before everything measured from the rectangle: a circle in a 200 by 100
    // rectangle becomes 100 by 100, centred, and is rasterized at that size.
    if (preserveAspect) local = FitAspect(local, NativeAspect(sprite));
    // The lengths of the matrix columns give the drawn size under rotation too. Below a hundredth
    // of a pixel there is nothing to show.
    float pw = std::hypot(px.a, px.b) * local.width;
    float ph = std::hypot(px.c, px.d) * local.height;
    if (pw < 0.01f || ph < 0.01f) return;
    bool axis = px.AxisAligned();
    bool radial = fill.active && fill.method == Image::FillMethod::Radial360;
    float pixelsPerUnit = local.width > 0 ? pw / local.width : 1;
    // For a world sprite with 150 pixels to the unit and a cornerScale of 100, a radius of 10
    // becomes 15 pixels.
    float cornerPx =
        sprite ? sprite->cornerRadius * pixelsPerUnit / std::max(cornerScale, kEpsilon) : 0;
    Source src;
    // Radial fills ask for a whole and unreduced source, because Radial copies the picture's own
    // pixels at full size.
    if (!ResolveSource(sprite, pw, ph, cornerPx, !axis || radial, !radial, src)) {
        DrawPlaceholder(px, local);
        return;
    }
    if (src.shift > 0 && src.srcW > 0) {
        // The part of a reduced picture: its edges at the reduced scale.
        const float k = 1.f / static_cast<float>(1 << src.shift);
        // Edges are rounded rather than sizes, so neighbouring parts still meet: at shift 1, a
        // part from 3 to 8 becomes 2 to 4, and the next one starts at 4. At least one texel is
        // kept, as 0 would select the whole texture.
        auto at = [k](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * k)); };
        const int x1 = at(src.srcX + src.srcW), y1 = at(src.srcY + src.srcH);
        src.srcX = at(src.srcX);
        src.srcY = at(src.srcY);
        src.srcW = std::max(1, x1 - src.srcX);
        src.srcH = std::max(1, y1 - src.srcY);
    }

    if (radial) {
        // A flat colour needs no pixels, so its wedge is drawn as triangles. Without an owner
        // there is no key for the cache in Radial, and the fan is used as well.
        if (src.kind == Source::Kind::Solid || !owner) {
            SolidFan(px, local, fill, color);
            return;
        }
        int w = src.picture ? (src.srcW > 0 ? src.srcW : src.picture->width) : src.shapeW;
        int h = src.picture ? (src.srcH > 0 ? src.srcH : src.picture->height) : src.shapeH;
        // The wedge is already cut into the texture's alpha, so it is drawn over the full
        // rectangle.
        if (SDL_Texture* t = Radial(*owner, src, w, h, fill))
            DrawTexture(t, 0, 0, 0, 0, px, local, color);
        return;
    }

    // A linear fill shows the first `amount` of the picture from its origin.
    Rect part = local;
    // With a width of 200 and amount 0.25, the part is 50 wide, at the left for origin 0 and at
    // the right for origin 1. Vertical fills likewise start at the bottom or, for origin 1, at the
    // top.
    if (fill.active) {
        float a = std::clamp(fill.amount, 0.f, 1.f);
        if (fill.method == Image::FillMethod::Horizontal) {
            part.width = local.width * a;
            if (fill.origin == 1) part.x = local.xMax() - part.width;
        } else {
            part.height = local.height * a;
            if (fill.origin == 1) part.y = local.yMax() - part.height;
        }
    }
    if (axis) {
        Vector2 tl = px.Apply({local.xMin(), local.yMax()});
        Vector2 br = px.Apply({local.xMax(), local.yMin()});
        SDL_Rect saved{};
        // The sprite is drawn at full size under a clip, so its corners and picture are cut, not
        // squeezed. When PushClip returns false it has left the clip as it was, so returning
        // without PopClip is right.
        if (fill.active) {
            Vector2 ptl = px.Apply({part.xMin(), part.yMax()});
            Vector2 pbr = px.Apply({part.xMax(), part.yMin()});
            if (!PushClip(ptl.x, ptl.y, pbr.x, pbr.y, saved)) return;
        }
        switch (src.kind) {
            case Source::Kind::Solid:
                FillRect(tl.x, tl.y, br.x, br.y, color);
                break;
            case Source::Kind::Sliced:
                Sliced(src, tl.x, tl.y, br.x, br.y, color);
                break;
            case Source::Kind::Texture:
                DrawTexture(src.texture, src.srcX, src.srcY, src.srcW, src.srcH, px, local, color);
                break;
        }
        if (fill.active) PopClip(saved);
        return;
    }
    // Rotated or flipped.
    if (src.kind == Source::Kind::Solid) {
        // The quad of the filled part is enough, as a flat colour has no picture to keep in place.
        SolidQuad(px, part, color);
        return;
    }
    // Only textures get this far, since needWhole rules out sliced sources off the axes. A clip
    // rectangle can't follow a rotation, so the fill cuts the source and the target by the same
    // share instead.
    int tw = 0, th = 0;
    SDL_QueryTexture(src.texture, nullptr, nullptr, &tw, &th);
    int sx = src.srcW > 0 ? src.srcX : 0, sy = src.srcW > 0 ? src.srcY : 0;
    int sw = src.srcW > 0 ? src.srcW : tw, sh = src.srcW > 0 ? src.srcH : th;
    if (fill.active) {
        float a = std::clamp(fill.amount, 0.f, 1.f);
        if (fill.method == Image::FillMethod::Horizontal) {
            // For 100 columns, amount 0.25 and origin 1, nw is 25 and sx moves on by 75. The
            // minimum of 1 matters because DrawTexture reads 0 as the whole texture.
            int nw = std::max(1, static_cast<int>(std::lround(static_cast<float>(sw) * a)));
            if (fill.origin == 1) sx += sw - nw;
            sw = nw;
        } else {
            int nh = std::max(1, static_cast<int>(std::lround(static_cast<float>(sh) * a)));
            if (fill.origin != 1) sy += sh - nh;  // from the bottom: the lower rows
            sh = nh;
        }
    }
    DrawTexture(src.texture, sx, sy, sw, sh, px, part, color);
}

// Draws the wedge as a triangle fan from the centre to points on the rectangle's edge, worked out
// in local space and then moved by px.
void SceneRenderer::SolidFan(const Xf& px, Rect local, const Fill& fill, Color color) {
    // Angles counter-clockwise from the right; the fill starts at its origin
    // (0 bottom, 1 right, 2 top, 3 left) and sweeps amount x 360 degrees.
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
    float sweep = std::clamp(fill.amount, 0.f, 1.f) * 360.f;
    float dir = fill.clockwise ? -1.f : 1.f;
    Vector2 c = local.center();
    float hw = local.width / 2, hh = local.height / 2;

    angles_.clear();
    angles_.push_back(0);
    // The rectangle's corners, as offsets from the start along the sweep.
    float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                             std::atan2(-hh, hw)};
    for (float ca : cornerAngles) {
        // Each corner within the sweep needs its own vertex, or a triangle would cut it off. In a
        // square filled clockwise from the bottom (-90), the lower left corner at -135 gives (-135
        // + 90) x -1 = 45, so it is added once the sweep passes 45 degrees.
        float rel = std::fmod((ca * Mathf::Rad2Deg - start) * dir, 360.f);
        if (rel < 0) rel += 360.f;
        if (rel > 0 && rel < sweep) angles_.push_back(rel);
    }
    angles_.push_back(sweep);
    // atan2 gives the corners in no useful order, and the fan needs its rim points in order along
    // the sweep.
    std::sort(angles_.begin(), angles_.end());

    SDL_Color col = ToSdl(color);
    auto vertexAt = [&](Vector2 p) {
        Vector2 q = px.Apply(p);
        verts_.push_back(SDL_Vertex{{q.x, q.y}, col, {0, 0}});
    };
    verts_.clear();
    indices_.clear();
    vertexAt(c);
    for (float rel : angles_) {
        float ang = (start + dir * rel) * Mathf::Deg2Rad;
        float cs = std::cos(ang), sn = std::sin(ang);
        // Distance along the ray to the nearer edge: with hw 50, hh 20 and 45 degrees it is
        // min(70.7, 28.3), which lands at (20, 20) on the top edge. The large value stands in
        // where a ray runs parallel to an edge.
        float t = std::min(std::abs(cs) > kEpsilon ? hw / std::abs(cs) : 1e9f,
                           std::abs(sn) > kEpsilon ? hh / std::abs(sn) : 1e9f);
        vertexAt({c.x + cs * t, c.y + sn * t});
    }
    // Vertex 0 is the centre; each pair of neighbouring rim points closes one triangle with it.
    for (int i = 1; i + 1 < static_cast<int>(verts_.size()); ++i)
        for (int v : {0, i, i + 1}) indices_.push_back(v);
    if (hashing_) {
        BeginCall();
        MixValue('P');
        Mix(verts_.data(), verts_.size() * sizeof(SDL_Vertex));
        Mix(indices_.data(), indices_.size() * sizeof(int));
        EndVertexCall();
        return;
    }
    if (Covered()) return;
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

SDL_Texture* SceneRenderer::Radial(const Image& owner, const Source& src, int w, int h,
                                   const Fill& fill) {
    if (w <= 0 || h <= 0) return nullptr;
    auto it = radials_.find(&owner);
    // The map is keyed by address, and a new image may be created where a dead one was. The weak
    // pointer tells them apart, so the new image does not inherit the old texture.
    if (it != radials_.end() && it->second.owner.expired()) {
        Retire(it->second.texture);
        radials_.erase(it);
        it = radials_.end();
    }
    if (it == radials_.end()) {
        it = radials_.emplace(&owner, RadialEntry{}).first;
        it->second.owner = owner.weak_from_this();
    }
    RadialEntry& e = it->second;
    e.lastUsed = frame_;
    // The picture's version is compared as well as its address, so pixels changed in place are
    // copied again. The offsets matter too, as two parts of one picture can have the same size.
    bool sameSource =
        e.w == w && e.h == h && e.shapeKind == src.shapeKind && e.shapeParam == src.shapeParam &&
        e.icon == src.icon && e.picture == src.picture &&
        (!src.picture ||
         (e.pictureVersion == src.picture->version && e.srcX == src.srcX && e.srcY == src.srcY));
    bool sameFill =
        e.amount == fill.amount && e.origin == fill.origin && e.clockwise == fill.clockwise;
    if (sameSource && sameFill && e.texture) return e.texture;

    // Keeps the unmasked pixels in base and makes a new texture only when the source changes. A
    // change of amount, as in a running countdown, goes straight to the masking below.
    if (!sameSource) {
        e.w = w;
        e.h = h;
        e.shapeKind = src.shapeKind;
        e.shapeParam = src.shapeParam;
        // The entry keeps its own copy of the name, since it outlives the view held by the Source.
        e.icon = std::string(src.icon);
        e.picture = src.picture;
        e.srcX = src.srcX;
        e.srcY = src.srcY;
        if (src.picture) {
            const Texture& t = *src.picture;
            e.pictureVersion = t.version;
            e.base.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t p =
                        t.pixels[static_cast<size_t>(src.srcY + y) * static_cast<size_t>(t.width) +
                                 static_cast<size_t>(src.srcX + x)];
                    // Moves alpha from the low byte to the high one, as ARGB8888 wants: 0x11223344
                    // becomes 0x44112233.
                    e.base[static_cast<size_t>(y) * static_cast<size_t>(w) +
                           static_cast<size_t>(x)] = (p >> 8) | (p << 24);
                }
        } else {
            RasterShape(src.shapeKind, w, h, src.shapeParam, src.icon, e.base);
        }
        Retire(e.texture);
        e.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, src.picture && src.picture->pointFilter
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
    }
    e.amount = fill.amount;
    e.origin = fill.origin;
    e.clockwise = fill.clockwise;

    // The wedge from the origin's ray sweeping amount x 360 degrees, with
    // smooth edges: the intersection (up to half a turn) or the union
    // (beyond) of the half-planes on the inner sides of its two rays.
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(fill.origin, 0, 3)] * Mathf::Deg2Rad;
    float dir = fill.clockwise ? -1.f : 1.f;
    float sweep = std::clamp(fill.amount, 0.f, 1.f) * 2 * Mathf::PI;
    float end = start + dir * sweep;
    float sx = std::cos(start), sy = std::sin(start), ex = std::cos(end), ey = std::sin(end);
    float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
    // Past half a turn the two half-planes overlap in less than the wedge, so their union is
    // taken: at 270 degrees the intersection would leave only a quarter.
    bool wide = sweep > Mathf::PI;
    upload_.resize(e.base.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Positions are taken at pixel centres and measured from the middle of the texture.
            float qx = static_cast<float>(x) + 0.5f - cx,
                  qy = cy - (static_cast<float>(y) + 0.5f);  // y up
            // Signed distances in pixels from the lines of the two rays, positive on the filled
            // side. From the top, clockwise by a quarter, d1 is qx and d2 is qy, so the upper
            // right quadrant is filled.
            float d1 = dir * (sx * qy - sy * qx);
            float d2 = -dir * (ex * qy - ey * qx);
            // Coverage runs from 0 to 1 over one pixel across the line and is 0.5 on it, which
            // smooths the edge.
            float c1 = std::clamp(0.5f + d1, 0.f, 1.f), c2 = std::clamp(0.5f + d2, 0.f, 1.f);
            float cover = wide ? std::max(c1, c2) : std::min(c1, c2);
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            uint32_t p = e.base[i];
            auto a = static_cast<uint32_t>(std::lround(static_cast<float>(p >> 24) * cover));
            // Only alpha is scaled; the colour stays as it is, which suits the texture's blend
            // mode. Reading from base each time lets a fill grow again after it has shrunk.
            upload_[i] = (a << 24) | (p & 0x00FFFFFFu);
        }
    SDL_UpdateTexture(e.texture, nullptr, upload_.data(), w * 4);
    // The texture's address stays the same while its pixels change, and DrawTexture mixes only the
    // address into the signature, so the change is recorded here.
    ++contentEpoch_;
    return e.texture;
}

}  // namespace engine::sdl
