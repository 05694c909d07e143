#include "engine/backend/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

namespace engine::sdl {
namespace {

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

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Shapes are rasterized at their drawn size, so they are copied unscaled
// (sharp, and the fastest copy in the software renderer). Big sizes are
// rounded up a little so that an animated size does not rasterize a large
// texture every frame.
int Quantize(float v) {
    int n = std::max(1, static_cast<int>(std::lround(v)));
    if (n > 256) n = (n + 7) / 8 * 8;
    return std::min(n, kMaxShapeSide);
}

// The rectangle's own aspect when the sprite has one (pictures, circles, icons).
float NativeAspect(const Sprite* s) {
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

Rect FitAspect(Rect r, float aspect) {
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
NodeXf ComputeNode(const Transform& t, const Affine2& parentWorld, const Rect& parentRect,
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

}  // namespace

// ------------------------------------------------------------ viewport

Viewport Viewport::Fit(int outWidth, int outHeight) {
    Viewport v;
    v.outWidth = std::max(0, outWidth);
    v.outHeight = std::max(0, outHeight);
    if (v.outWidth == 0 || v.outHeight == 0) return v;
    v.scale = std::min(static_cast<float>(v.outWidth) / kCanvasWidth,
                       static_cast<float>(v.outHeight) / kCanvasHeight);
    v.left = (static_cast<float>(v.outWidth) - kCanvasWidth * v.scale) / 2;
    v.top = (static_cast<float>(v.outHeight) - kCanvasHeight * v.scale) / 2;
    return v;
}

Vector2 Viewport::PixelToCanvas(float x, float y) const {
    if (!valid()) return {0, 0};
    return {(x - left) / scale, kCanvasHeight - (y - top) / scale};
}

Vector2 Viewport::CanvasToPixel(Vector2 c) const {
    return {left + c.x * scale, top + (kCanvasHeight - c.y) * scale};
}

bool SceneRenderer::Xf::AxisAligned() const {
    return std::abs(b) < kEpsilon && std::abs(c) < kEpsilon && a > 0 && d < 0;
}

// ------------------------------------------------------------ setup

size_t SceneRenderer::ShapeHash::operator()(const ShapeKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.icon);
    for (int v : {static_cast<int>(k.kind), k.w, k.h, k.param})
        h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer),
      fonts_(fonts ? std::move(fonts) : std::make_shared<FontLibrary>()),
      texts_(renderer, *fonts_) {
    canvases_.reserve(16);
    world_.reserve(256);
    verts_.reserve(256);
    indices_.reserve(512);
    angles_.reserve(16);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [k, s] : shapes_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [k, u] : uploads_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    for (auto& [k, r] : radials_)
        if (r.texture) SDL_DestroyTexture(r.texture);
}

// ------------------------------------------------------------ frame

void SceneRenderer::Draw(Engine& engine, int outWidth, int outHeight) {
    ++frame_;
    stats_.images = stats_.texts = stats_.rawImages = stats_.sprites = stats_.lines =
        stats_.placeholders = 0;
    viewport_ = Viewport::Fit(outWidth, outHeight);
    if (!viewport_.valid()) return;

    canvases_.clear();
    world_.clear();
    seq_ = 0;
    hasCamera_ = false;
    mainCameraRank_ = 0;
    background_ = Color::black();
    for (const Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (const auto& root : scene->rootObjects())
            Collect(root.get(), Affine2{}, kScreenRect, false);

    // The canvas area; the bars around it stay as the caller cleared them.
    float x0 = viewport_.left, y0 = viewport_.top;
    float x1 = x0 + kCanvasWidth * viewport_.scale, y1 = y0 + kCanvasHeight * viewport_.scale;
    clip_ = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
             static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
             static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
    ApplyClip();
    FillRect(x0, y0, x1, y1, background_.WithAlpha(1));

    DrawWorld();

    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const CanvasItem& c : canvases_) {
        GameObject* parent = c.object->parent();
        float alpha = parent ? CanvasGroup::AlphaOf(parent) : 1.f;
        DrawUi(c.object, c.parentWorld, c.parentRect, c.hasParent, alpha);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);

    if (frame_ % kEvictEvery == 0) EvictCaches();
    stats_.textRenders = texts_.renders();
    stats_.cachedTexts = texts_.size();
    stats_.cachedShapes = shapes_.size();
    stats_.cachedTextures = uploads_.size();
}

void SceneRenderer::Collect(GameObject* g, const Affine2& parentWorld, const Rect& parentRect,
                            bool hasParent) {
    if (!g->activeSelf() || g->IsDestroyPending()) return;
    NodeXf n = ComputeNode(*g->transform(), parentWorld, parentRect, hasParent);
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (c->IsDestroyPending()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // A canvas and everything below it is drawn in the UI pass.
            canvases_.push_back(
                {g, parentWorld, parentRect, hasParent, canvas->sortingOrder, seq_++});
            return;
        }
    }
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (c->IsDestroyPending()) continue;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
            if (sr->enabled())
                world_.push_back({sr, n.world, SortingLayers::IndexOf(sr->sortingLayerName),
                                  sr->sortingOrder, seq_++, false});
        } else if (auto* lr = dynamic_cast<LineRenderer*>(c)) {
            if (lr->enabled())
                world_.push_back({lr, n.world, SortingLayers::IndexOf(lr->sortingLayerName),
                                  lr->sortingOrder, seq_++, true});
        } else if (auto* cam = dynamic_cast<Camera*>(c)) {
            int rank = g->CompareTag("MainCamera") ? 2 : 1;
            if (rank > mainCameraRank_) {
                mainCameraRank_ = rank;
                hasCamera_ = true;
                cameraPosition_ = {n.world.tx, n.world.ty};
                unitsToCanvas_ = cam->UnitsToCanvas();
                background_ = cam->clearWithBackground ? cam->backgroundColor : Color::black();
            }
        }
    }
    for (const auto& ch : g->children()) Collect(ch.get(), n.world, n.rect, true);
}

Affine2 SceneRenderer::WorldToCanvas() const {
    Affine2 m;
    float k = hasCamera_ ? unitsToCanvas_ : 1.f;
    Vector2 cam = hasCamera_ ? cameraPosition_ : Vector2{kCanvasWidth / 2, kCanvasHeight / 2};
    m.a = m.d = k;
    m.tx = kCanvasWidth / 2 - k * cam.x;
    m.ty = kCanvasHeight / 2 - k * cam.y;
    return m;
}

SceneRenderer::Xf SceneRenderer::PixelXf(const Affine2& m) const {
    float s = viewport_.scale;
    return {s * m.a,
            -s * m.b,
            s * m.c,
            -s * m.d,
            viewport_.left + s * m.tx,
            viewport_.top + s * (kCanvasHeight - m.ty)};
}

void SceneRenderer::DrawWorld() {
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    for (const WorldItem& item : world_) {
        if (item.isLine)
            DrawLine(*static_cast<const LineRenderer*>(item.component), item.world);
        else
            DrawSpriteRenderer(*static_cast<const SpriteRenderer*>(item.component), item.world);
    }
}

void SceneRenderer::DrawUi(GameObject* g, const Affine2& parentWorld, const Rect& parentRect,
                           bool hasParent, float alpha) {
    if (!g->activeSelf() || g->IsDestroyPending()) return;
    NodeXf n = ComputeNode(*g->transform(), parentWorld, parentRect, hasParent);
    bool masked = false;
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (!c->enabled() || c->IsDestroyPending()) continue;
        if (auto* cg = dynamic_cast<CanvasGroup*>(c))
            alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        else if (dynamic_cast<RectMask2D*>(c))
            masked = true;
    }
    if (alpha <= 0) return;  // nothing below is visible
    Clip saved{};
    if (masked) {
        Xf px = PixelXf(n.world);
        Vector2 p[4] = {
            px.Apply({n.rect.xMin(), n.rect.yMin()}), px.Apply({n.rect.xMin(), n.rect.yMax()}),
            px.Apply({n.rect.xMax(), n.rect.yMax()}), px.Apply({n.rect.xMax(), n.rect.yMin()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        if (!PushClip(x0, y0, x1, y1, saved)) return;  // clipped away entirely
    }
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (!c->enabled() || c->IsDestroyPending()) continue;
        auto* graphic = dynamic_cast<Graphic*>(c);
        if (!graphic) continue;
        Color color = graphic->color * graphic->tint;
        color.a *= alpha;
        if (color.a <= 0) continue;
        if (auto* image = dynamic_cast<Image*>(graphic))
            DrawImage(*image, n.world, n.rect, color);
        else if (auto* text = dynamic_cast<Text*>(graphic))
            DrawText(*text, n.world, n.rect, color);
        else if (auto* raw = dynamic_cast<RawImage*>(graphic))
            DrawRawImage(*raw, n.world, n.rect, color);
    }
    for (const auto& ch : g->children()) DrawUi(ch.get(), n.world, n.rect, true, alpha);
    if (masked) PopClip(saved);
}

// ------------------------------------------------------------ components

void SceneRenderer::DrawImage(const Image& image, const Affine2& world, Rect rect, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ++stats_.images;
    Fill fill;
    if (image.type == Image::Type::Filled && image.fillAmount < 1) {
        if (image.fillAmount <= 0) return;
        fill.active = true;
        fill.method = image.fillMethod;
        fill.origin = image.fillOrigin;
        fill.amount = image.fillAmount;
        fill.clockwise = image.fillClockwise;
    }
    DrawSprite(image.sprite.get(), PixelXf(world), rect, color, fill, 1.f, image.preserveAspect,
               &image);
}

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
    float u0 = std::clamp(raw.uvRect.x, 0.f, 1.f),
          u1 = std::clamp(raw.uvRect.x + raw.uvRect.width, 0.f, 1.f);
    float v0 = std::clamp(1 - (raw.uvRect.y + raw.uvRect.height), 0.f, 1.f),
          v1 = std::clamp(1 - raw.uvRect.y, 0.f, 1.f);
    int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(v0 * th));
    int sw = static_cast<int>(std::lround(u1 * tw)) - sx,
        sh = static_cast<int>(std::lround(v1 * th)) - sy;
    if (sw <= 0 || sh <= 0) return;
    DrawTexture(t, sx, sy, sw, sh, px, rect, color);
}

void SceneRenderer::DrawSpriteRenderer(const SpriteRenderer& sr, const Affine2& world) {
    if (sr.color.a <= 0 || sr.size.x == 0 || sr.size.y == 0) return;
    ++stats_.sprites;
    Vector2 pivot = sr.sprite ? sr.sprite->pivot : Vector2{0.5f, 0.5f};
    Rect local{-pivot.x * sr.size.x, -pivot.y * sr.size.y, sr.size.x, sr.size.y};
    Affine2 m = WorldToCanvas() * world;
    if (sr.flipX) {
        m.a = -m.a;
        m.b = -m.b;
    }
    if (sr.flipY) {
        m.c = -m.c;
        m.d = -m.d;
    }
    float k = hasCamera_ ? unitsToCanvas_ : 1.f;
    DrawSprite(sr.sprite.get(), PixelXf(m), local, sr.color, Fill{}, k, false, nullptr);
}

void SceneRenderer::DrawLine(const LineRenderer& line, const Affine2& world) {
    if (line.points.size() < 2 || line.width <= 0 || line.color.a <= 0) return;
    ++stats_.lines;
    Xf px = PixelXf(WorldToCanvas());
    float k = hasCamera_ ? unitsToCanvas_ : 1.f;
    float half = line.width * k * viewport_.scale / 2;
    if (half <= 0) return;
    SDL_Color col = ToSdl(line.color);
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
        if (len < kEpsilon) continue;
        Vector2 nrm{-d.y / len * half, d.x / len * half};
        int v0 = vertex(a + nrm), v1 = vertex(b + nrm), v2 = vertex(b - nrm), v3 = vertex(a - nrm);
        for (int v : {v0, v1, v2, v0, v2, v3}) indices_.push_back(v);
    }
    // Round joints, so thick bends have no notches.
    constexpr int kJointSides = 12;
    if (half >= 1.5f)
        for (size_t i = 1; i + 1 < line.points.size(); ++i) {
            Vector2 c = at(i);
            int centre = vertex(c);
            int first = static_cast<int>(verts_.size());
            for (int s = 0; s < kJointSides; ++s) {
                float ang = 2 * Mathf::PI * static_cast<float>(s) / kJointSides;
                vertex({c.x + std::cos(ang) * half, c.y + std::sin(ang) * half});
            }
            for (int s = 0; s < kJointSides; ++s)
                for (int v : {centre, first + s, first + (s + 1) % kJointSides})
                    indices_.push_back(v);
        }
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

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
    style.wrapWidth = text.wrap ? std::max(1, boxW) : 0;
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
    if (tt) {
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
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.center().y + blockH / 2
                           : rect.yMin() + blockH;
    Rect block{x, top - blockH, blockW, blockH};
    if (!tt) {
        ++stats_.placeholders;
        SolidQuad(px, block, color.WithAlpha(color.a * 0.35f));
        return;
    }
    if (px.AxisAligned() && std::abs(px.a - s) < 1e-3f && std::abs(px.d + s) < 1e-3f) {
        // Unscaled: whole pixels, so glyphs stay sharp.
        Vector2 p = px.Apply({block.xMin(), block.yMax()});
        SDL_FRect dst{std::round(p.x), std::round(p.y), static_cast<float>(tt->width),
                      static_cast<float>(tt->height)};
        Tint(tt->texture, color);
        SDL_RenderCopyF(renderer_, tt->texture, nullptr, &dst);
        return;
    }
    DrawTexture(tt->texture, 0, 0, 0, 0, px, block, color);
}

void SceneRenderer::DrawPlaceholder(const Xf& px, Rect local) {
    ++stats_.placeholders;
    SolidQuad(px, local, Color(1, 0, 1, 1));
}

// ------------------------------------------------------------ sprites

bool SceneRenderer::ResolveSource(const Sprite* sp, float pw, float ph, float cornerPx,
                                  bool needWhole, Source& out) {
    out = Source{};
    if (!sp) return true;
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
            int r = static_cast<int>(std::lround(std::min(cornerPx, std::min(pw, ph) / 2)));
            if (r < 1) return true;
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
            out.texture = Uploaded(sp->texture);
            if (!out.texture) return false;
            out.kind = Source::Kind::Texture;
            out.picture = sp->texture.get();
            const Texture& t = *sp->texture;
            Rect r = sp->textureRect;
            float th = static_cast<float>(t.height);
            if (r.width > 0 && r.height > 0) {
                // Texture rectangles count y from the bottom.
                out.srcX = std::clamp(static_cast<int>(std::lround(r.x)), 0, t.width);
                out.srcY =
                    std::clamp(static_cast<int>(std::lround(th - (r.y + r.height))), 0, t.height);
                out.srcW =
                    std::clamp(static_cast<int>(std::lround(r.width)), 0, t.width - out.srcX);
                out.srcH =
                    std::clamp(static_cast<int>(std::lround(r.height)), 0, t.height - out.srcY);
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
    if (preserveAspect) local = FitAspect(local, NativeAspect(sprite));
    float pw = std::hypot(px.a, px.b) * local.width;
    float ph = std::hypot(px.c, px.d) * local.height;
    if (pw < 0.01f || ph < 0.01f) return;
    bool axis = px.AxisAligned();
    bool radial = fill.active && fill.method == Image::FillMethod::Radial360;
    float pixelsPerUnit = local.width > 0 ? pw / local.width : 1;
    float cornerPx =
        sprite ? sprite->cornerRadius * pixelsPerUnit / std::max(cornerScale, kEpsilon) : 0;
    Source src;
    if (!ResolveSource(sprite, pw, ph, cornerPx, !axis || radial, src)) {
        DrawPlaceholder(px, local);
        return;
    }

    if (radial) {
        if (src.kind == Source::Kind::Solid || !owner) {
            SolidFan(px, local, fill, color);
            return;
        }
        int w = src.picture ? (src.srcW > 0 ? src.srcW : src.picture->width) : src.shapeW;
        int h = src.picture ? (src.srcH > 0 ? src.srcH : src.picture->height) : src.shapeH;
        if (SDL_Texture* t = Radial(*owner, src, w, h, fill))
            DrawTexture(t, 0, 0, 0, 0, px, local, color);
        return;
    }

    // A linear fill shows the first `amount` of the picture from its origin.
    Rect part = local;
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
        Clip saved{};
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
        SolidQuad(px, part, color);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(src.texture, nullptr, nullptr, &tw, &th);
    int sx = src.srcW > 0 ? src.srcX : 0, sy = src.srcW > 0 ? src.srcY : 0;
    int sw = src.srcW > 0 ? src.srcW : tw, sh = src.srcW > 0 ? src.srcH : th;
    if (fill.active) {
        float a = std::clamp(fill.amount, 0.f, 1.f);
        if (fill.method == Image::FillMethod::Horizontal) {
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
        float rel = std::fmod((ca * Mathf::Rad2Deg - start) * dir, 360.f);
        if (rel < 0) rel += 360.f;
        if (rel > 0 && rel < sweep) angles_.push_back(rel);
    }
    angles_.push_back(sweep);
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
        float t = std::min(std::abs(cs) > kEpsilon ? hw / std::abs(cs) : 1e9f,
                           std::abs(sn) > kEpsilon ? hh / std::abs(sn) : 1e9f);
        vertexAt({c.x + cs * t, c.y + sn * t});
    }
    for (int i = 1; i + 1 < static_cast<int>(verts_.size()); ++i)
        for (int v : {0, i, i + 1}) indices_.push_back(v);
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

SDL_Texture* SceneRenderer::Radial(const Image& owner, const Source& src, int w, int h,
                                   const Fill& fill) {
    if (w <= 0 || h <= 0) return nullptr;
    auto it = radials_.find(&owner);
    if (it != radials_.end() && it->second.owner.expired()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        radials_.erase(it);
        it = radials_.end();
    }
    if (it == radials_.end()) {
        it = radials_.emplace(&owner, RadialEntry{}).first;
        it->second.owner = owner.weak_from_this();
    }
    RadialEntry& e = it->second;
    e.lastUsed = frame_;
    bool sameSource =
        e.w == w && e.h == h && e.shapeKind == src.shapeKind && e.shapeParam == src.shapeParam &&
        e.icon == src.icon && e.picture == src.picture &&
        (!src.picture ||
         (e.pictureVersion == src.picture->version && e.srcX == src.srcX && e.srcY == src.srcY));
    bool sameFill =
        e.amount == fill.amount && e.origin == fill.origin && e.clockwise == fill.clockwise;
    if (sameSource && sameFill && e.texture) return e.texture;

    if (!sameSource) {
        e.w = w;
        e.h = h;
        e.shapeKind = src.shapeKind;
        e.shapeParam = src.shapeParam;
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
                    e.base[static_cast<size_t>(y) * static_cast<size_t>(w) +
                           static_cast<size_t>(x)] = (p >> 8) | (p << 24);
                }
        } else {
            RasterShape(src.shapeKind, w, h, src.shapeParam, src.icon, e.base);
        }
        if (e.texture) SDL_DestroyTexture(e.texture);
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
    bool wide = sweep > Mathf::PI;
    upload_.resize(e.base.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float qx = static_cast<float>(x) + 0.5f - cx,
                  qy = cy - (static_cast<float>(y) + 0.5f);  // y up
            float d1 = dir * (sx * qy - sy * qx);
            float d2 = -dir * (ex * qy - ey * qx);
            float c1 = std::clamp(0.5f + d1, 0.f, 1.f), c2 = std::clamp(0.5f + d2, 0.f, 1.f);
            float cover = wide ? std::max(c1, c2) : std::min(c1, c2);
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            uint32_t p = e.base[i];
            auto a = static_cast<uint32_t>(std::lround(static_cast<float>(p >> 24) * cover));
            upload_[i] = (a << 24) | (p & 0x00FFFFFFu);
        }
    SDL_UpdateTexture(e.texture, nullptr, upload_.data(), w * 4);
    return e.texture;
}

// ------------------------------------------------------------ primitives

void SceneRenderer::FillRect(float x0, float y0, float x1, float y1, Color color) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(renderer_, &r);
}

void SceneRenderer::DrawTexture(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH,
                                const Xf& px, Rect local, Color color) {
    if (!texture) return;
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
    int r = std::min({src.radius, w / 2, h / 2});
    auto fill = [&](int ax, int ay, int bx, int by) {
        FillRect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                 static_cast<float>(by), color);
    };
    if (r < 1) {
        fill(x0, y0, x1, y1);
        return;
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
    constexpr int L = kSliceStraight;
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

bool SceneRenderer::PushClip(float x0, float y0, float x1, float y1, Clip& saved) {
    saved = clip_;
    SDL_Rect a{clip_.x, clip_.y, clip_.w, clip_.h};
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    SDL_Rect b{ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
               static_cast<int>(std::lround(y1)) - iy0};
    SDL_Rect out;
    if (b.w <= 0 || b.h <= 0 || !SDL_IntersectRect(&a, &b, &out)) return false;
    clip_ = {out.x, out.y, out.w, out.h};
    ApplyClip();
    return true;
}

void SceneRenderer::PopClip(const Clip& saved) {
    clip_ = saved;
    ApplyClip();
}

void SceneRenderer::ApplyClip() {
    SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// ------------------------------------------------------------ caches

void SceneRenderer::RasterShape(uint8_t kind, int w, int h, int param, std::string_view icon,
                                PixelBuffer& out) {
    switch (kind) {
        case kEllipse:
            RasterEllipse(w, h, 0, out);
            break;
        case kRing:
            RasterEllipse(w, h, 1 - static_cast<float>(param) / 1000.f, out);
            break;
        case kRounded:
        case kSlice:
            RasterRoundedRect(w, h, static_cast<float>(param), out);
            break;
        case kIcon:
            if (!RasterIcon(icon, w, h, out) &&
                std::find(badIcons_.begin(), badIcons_.end(), icon) == badIcons_.end()) {
                badIcons_.emplace_back(icon);
                Log::Error("icon: unknown icon '" + std::string(icon) + "', drawing a placeholder");
            }
            break;
        default:
            out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
            break;
    }
    ++stats_.shapeRasters;
}

SDL_Texture* SceneRenderer::Shape(uint8_t kind, int w, int h, int param, std::string_view icon) {
    ShapeKeyView key{kind, w, h, param, icon};
    auto it = shapes_.find(key);
    if (it != shapes_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    RasterShape(kind, w, h, param, icon, raster_);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_UpdateTexture(t, nullptr, raster_.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    shapes_.emplace(ShapeKey{kind, w, h, param, std::string(icon)}, CachedTexture{t, w, h, frame_});
    return t;
}

SDL_Texture* SceneRenderer::Uploaded(const std::shared_ptr<Texture>& tex) {
    const Texture* key = tex.get();
    auto it = uploads_.find(key);
    if (it != uploads_.end() && it->second.owner.expired()) {
        // The address belongs to a new texture now.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
        it = uploads_.end();
    }
    if (it != uploads_.end() && it->second.version == tex->version && it->second.w == tex->width &&
        it->second.h == tex->height && it->second.pointFilter == tex->pointFilter) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    bool sane =
        tex->width > 0 && tex->height > 0 && tex->width <= 16384 && tex->height <= 16384 &&
        tex->pixels.size() == static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height);
    if (!sane) {
        if (std::find(badTextures_.begin(), badTextures_.end(), key) == badTextures_.end()) {
            badTextures_.push_back(key);
            Log::Error("texture: " + std::to_string(tex->width) + " x " +
                       std::to_string(tex->height) + " with " + std::to_string(tex->pixels.size()) +
                       " pixels cannot be drawn, drawing a placeholder");
        }
        return nullptr;
    }
    if (it == uploads_.end()) it = uploads_.emplace(key, Upload{}).first;
    Upload& u = it->second;
    if (u.texture && (u.w != tex->width || u.h != tex->height)) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      tex->width, tex->height);
        if (!u.texture) return nullptr;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    }
    upload_.resize(tex->pixels.size());
    for (size_t i = 0; i < tex->pixels.size(); ++i) {
        uint32_t p = tex->pixels[i];  // 0xRRGGBBAA → 0xAARRGGBB
        upload_[i] = (p >> 8) | (p << 24);
    }
    SDL_UpdateTexture(u.texture, nullptr, upload_.data(), tex->width * 4);
    SDL_SetTextureScaleMode(u.texture,
                            tex->pointFilter ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    u.owner = tex;
    u.version = tex->version;
    u.w = tex->width;
    u.h = tex->height;
    u.pointFilter = tex->pointFilter;
    u.lastUsed = frame_;
    ++stats_.textureUploads;
    return u.texture;
}

void SceneRenderer::EvictCaches() {
    uint64_t oldest = frame_ > maxCacheAge ? frame_ - maxCacheAge : 0;
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.lastUsed < oldest || it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = radials_.begin(); it != radials_.end();) {
        if (it->second.lastUsed < oldest || it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = radials_.erase(it);
        } else {
            ++it;
        }
    }
    texts_.Evict(frame_, maxCacheAge);
}

}  // namespace engine::sdl
