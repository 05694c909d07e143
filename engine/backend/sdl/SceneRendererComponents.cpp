// The SDL scene renderer: each drawable component (images, raw images, world
// sprites, lines, texts).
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

// ------------------------------------------------------------ components

void SceneRenderer::DrawImage(const Image& image, const Affine2& world, Rect rect, Color color) {
    // An image without area draws nothing and is not counted. An image filled to 0 or less is
    // counted but not drawn.
    if (rect.width <= 0 || rect.height <= 0) return;
    ++stats_.images;
    Fill fill;
    // A full fill (amount 1 or more) leaves the Fill inactive, so the sprite takes the plain path
    // with no clip or wedge.
    if (image.type == Image::Type::Filled && image.fillAmount < 1) {
        if (image.fillAmount <= 0) return;
        fill.active = true;
        fill.method = image.fillMethod;
        fill.origin = image.fillOrigin;
        fill.amount = image.fillAmount;
        fill.clockwise = image.fillClockwise;
    }
    // The image itself goes along because DrawSprite keys the cached texture of a radial fill by
    // it.
    DrawSprite(image.sprite.get(), PixelXf(world), rect, color, fill, 1.f, image.preserveAspect,
               &image);
}

// A raw image without a texture is a flat quad in its colour; one whose texture can't be uploaded
// gets the placeholder instead.
void SceneRenderer::DrawRawImage(const RawImage& raw, const Affine2& world, Rect rect,
                                 Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ++stats_.rawImages;
    Xf px = PixelXf(world);
    if (!raw.texture) {
        SolidQuad(px, rect, color);
        return;
    }
    SDL_Texture* t = Uploaded(raw.texture);
    if (!t) {
        DrawPlaceholder(px, rect);
        return;
    }
    // uv rectangles count y from the bottom; tiling beyond 0..1 is not drawn.
    float tw = static_cast<float>(raw.texture->width), th = static_cast<float>(raw.texture->height);
    // Both edges are clamped, and v is turned over because texture rows count from the top. With y
    // 0 and height 0.25, v0 is 0.75 and v1 is 1: in a texture of 100 rows that is rows 75 to 100,
    // the bottom quarter.
    float u0 = std::clamp(raw.uvRect.x, 0.f, 1.f),
          u1 = std::clamp(raw.uvRect.x + raw.uvRect.width, 0.f, 1.f);
    float v0 = std::clamp(1 - (raw.uvRect.y + raw.uvRect.height), 0.f, 1.f),
          v1 = std::clamp(1 - raw.uvRect.y, 0.f, 1.f);
    int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(v0 * th));
    // Each edge is rounded and the size taken as their difference, so neighbouring uv rectangles
    // share an edge with no texel lost or doubled.
    int sw = static_cast<int>(std::lround(u1 * tw)) - sx,
        sh = static_cast<int>(std::lround(v1 * th)) - sy;
    // DrawTexture takes a zero source size to mean the whole texture, so an empty part has to stop
    // here.
    if (sw <= 0 || sh <= 0) return;
    DrawTexture(t, sx, sy, sw, sh, px, rect, color);
}

void SceneRenderer::DrawSpriteRenderer(const SpriteRenderer& sr, const Affine2& world) {
    if (sr.color.a <= 0 || sr.size.x == 0 || sr.size.y == 0) return;
    ++stats_.sprites;
    Vector2 pivot = sr.sprite ? sr.sprite->pivot : Vector2{0.5f, 0.5f};
    // The rectangle is laid around the pivot, which sits at the local origin: pivot (0.5, 0) and
    // size (2, 4) give x -1 to 1 and y 0 to 4.
    Rect local{-pivot.x * sr.size.x, -pivot.y * sr.size.y, sr.size.x, sr.size.y};
    Affine2 m = WorldToCanvas() * world;
    // Negating a column of the matrix mirrors that local axis about the origin, so the sprite
    // flips in place around its pivot.
    if (sr.flipX) {
        m.a = -m.a;
        m.b = -m.b;
    }
    if (sr.flipY) {
        m.c = -m.c;
        m.d = -m.d;
    }
    // DrawSprite divides the corner radius by this, which keeps the radius in canvas units
    // although the size is in world units.
    float k = hasCamera_ ? unitsToCanvas_ : 1.f;
    DrawSprite(sr.sprite.get(), PixelXf(m), local, sr.color, Fill{}, k, false, nullptr);
}

// Builds the whole line as one triangle list in pixels: a quad for each segment, then discs at the
// inner points. Fewer than two points, no width or no opacity draws nothing.
void SceneRenderer::DrawLine(const LineRenderer& line, const Affine2& world) {
    if (line.points.size() < 2 || line.width <= 0 || line.color.a <= 0) return;
    ++stats_.lines;
    Xf px = PixelXf(WorldToCanvas());
    float k = hasCamera_ ? unitsToCanvas_ : 1.f;
    // Half the thickness in pixels. The object's own scale is not part of it, even when its matrix
    // places the points.
    float half = line.width * k * viewport_.scale / 2;
    if (half <= 0) return;
    SDL_Color col = ToSdl(line.color);
    // These buffers are scratch space shared with SolidFan, so they are cleared before use and
    // hold nothing between calls.
    verts_.clear();
    indices_.clear();
    auto at = [&](size_t i) {
        Vector2 p{line.points[i].x, line.points[i].y};
        if (!line.useWorldSpace) p = world.Apply(p);
        return px.Apply(p);
    };
    auto vertex = [&](Vector2 p) {
        verts_.push_back(SDL_Vertex{{p.x, p.y}, col, {0, 0}});
        return static_cast<int>(verts_.size() - 1);
    };
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        Vector2 a = at(i), b = at(i + 1);
        Vector2 d = b - a;
        float len = d.magnitude();
        // Points that fall on the same pixel position have no direction, and dividing by their
        // length would give invalid vertices.
        if (len < kEpsilon) continue;
        // The segment's normal, scaled to half the width: a segment running along (10, 0) with
        // half 2 gives (0, 2), so the quad reaches 2 pixels to either side.
        Vector2 nrm{-d.y / len * half, d.x / len * half};
        int v0 = vertex(a + nrm), v1 = vertex(b + nrm), v2 = vertex(b - nrm), v3 = vertex(a - nrm);
        for (int v : {v0, v1, v2, v0, v2, v3}) indices_.push_back(v);
    }
    // Round joints, so thick bends have no notches.
    constexpr int kJointSides = 12;
    // Below 3 pixels of width the notches are too small to be worth the extra triangles.
    if (half >= 1.5f)
        for (size_t i = 1; i + 1 < line.points.size(); ++i) {
            Vector2 c = at(i);
            int centre = vertex(c);
            int first = static_cast<int>(verts_.size());
            for (int s = 0; s < kJointSides; ++s) {
                float ang = 2 * Mathf::PI * static_cast<float>(s) / kJointSides;
                vertex({c.x + std::cos(ang) * half, c.y + std::sin(ang) * half});
            }
            // Each joint is a fan around its centre; the modulo joins the last side (11) back to
            // rim vertex 0.
            for (int s = 0; s < kJointSides; ++s)
                for (int v : {centre, first + s, first + (s + 1) % kJointSides})
                    indices_.push_back(v);
        }
    // Stops before the split between hashing and drawing, so a line without triangles is counted
    // in neither pass.
    if (indices_.empty()) return;
    if (hashing_) {
        BeginCall();
        MixValue('L');
        Mix(verts_.data(), verts_.size() * sizeof(SDL_Vertex));
        Mix(indices_.data(), indices_.size() * sizeof(int));
        EndVertexCall();
        return;
    }
    if (Covered()) return;
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// Sizes are worked out in pixels for the text cache, then turned back to canvas units to place the
// block in the rectangle.
void SceneRenderer::DrawText(const Text& text, const Affine2& world, Rect rect, Color color) {
    if (text.text.empty() || rect.width <= 0 || rect.height <= 0) return;
    ++stats_.texts;
    float s = viewport_.scale;
    int boxW = static_cast<int>(std::floor(rect.width * s));
    int boxH = static_cast<int>(std::floor(rect.height * s));
    TextStyle style;
    style.font = text.font;
    style.bold = text.bold;
    style.lineSpacing = text.lineSpacing > 0 ? text.lineSpacing : 1.f;
    // A width of 0 stands for no wrapping, so a wrapped text in a very narrow box still gets at
    // least 1.
    style.wrapWidth = text.wrap ? std::max(1, boxW) : 0;
    // Alignment counts along rows of three: value 5 gives column 2 and row 1, which is right and
    // middle.
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;
    style.align = column == 0   ? LineAlign::Left
                  : column == 1 ? LineAlign::Center
                                : LineAlign::Right;
    int size = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * s));
    if (text.resizeTextForBestFit && fonts_->ok())
        size = texts_.BestFit(
            text.text, style,
            static_cast<int>(std::lround(static_cast<float>(text.resizeTextMinSize) * s)),
            static_cast<int>(std::lround(static_cast<float>(text.resizeTextMaxSize) * s)), boxW,
            boxH, frame_);
    if (size < 1) return;  // too small to read at this window size
    style.pixelSize = size;
    Xf px = PixelXf(world);

    float blockW, blockH;
    const TextTexture* tt = fonts_->ok() ? texts_.Get(text.text, style, frame_) : nullptr;
    if (hashing_) {
        // A text's call is named by what it says as well as by its texture,
        // whose address a later text may reuse.
        BeginCall();
        Mix(text.text.data(), text.text.size());
        MixValue(style.pixelSize);
        // No EndCall here: the call stays open for the one drawing below (bar, copy or
        // DrawTexture), which adds its own values and ends it.
        callOpen_ = true;
    }
    if (tt) {
        // The texture is in pixels while px expects canvas units, so the window scale is divided
        // out before px applies it again.
        blockW = static_cast<float>(tt->width) / s;
        blockH = static_cast<float>(tt->height) / s;
    } else {
        // No font: a bar where the line would be, so the layout stays readable.
        blockW = std::min(rect.width, static_cast<float>(text.text.size()) *
                                          static_cast<float>(text.fontSize) * 0.5f);
        blockH = static_cast<float>(text.fontSize);
    }
    float x = column == 0   ? rect.xMin()
              : column == 1 ? rect.center().x - blockW / 2
                            : rect.xMax() - blockW;
    // Canvas y points up, so the block is placed by its top edge and its origin lies blockH below.
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.center().y + blockH / 2
                           : rect.yMin() + blockH;
    Rect block{x, top - blockH, blockW, blockH};
    if (!tt) {
        ++stats_.placeholders;
        SolidQuad(px, block, color.WithAlpha(color.a * 0.35f));
        return;
    }
    // The d term is compared with -s because canvas y points up and pixel y down.
    if (px.AxisAligned() && std::abs(px.a - s) < 1e-3f && std::abs(px.d + s) < 1e-3f) {
        // Unscaled: whole pixels, so glyphs stay sharp.
        Vector2 p = px.Apply({block.xMin(), block.yMax()});
        SDL_FRect dst{std::round(p.x), std::round(p.y), static_cast<float>(tt->width),
                      static_cast<float>(tt->height)};
        if (hashing_) {
            BeginCall();
            MixValue('X');
            MixValue(tt->texture);
            MixValue(dst);
            MixColor(color);
            EndCall(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
            return;
        }
        if (Covered()) return;
        Tint(tt->texture, color);
        SDL_RenderCopyF(renderer_, tt->texture, nullptr, &dst);
        return;
    }
    // Zero source sizes select the whole texture; a scaled or rotated text is resampled from it.
    DrawTexture(tt->texture, 0, 0, 0, 0, px, block, color);
}

// Opaque magenta marks content that could not be resolved or uploaded.
void SceneRenderer::DrawPlaceholder(const Xf& px, Rect local) {
    ++stats_.placeholders;
    SolidQuad(px, local, Color(1, 0, 1, 1));
}

}  // namespace engine::sdl
