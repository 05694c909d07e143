// The SDL scene renderer: the viewport, set-up, and the walk over the scene
// that draws the world, then the canvases, in order.
#include "engine/backend/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/SceneRendererDetail.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

namespace engine::sdl {

using namespace render_detail;

// ------------------------------------------------------------ viewport

Viewport Viewport::Fit(int outWidth, int outHeight) {
    // The smaller of the two ratios keeps the whole canvas visible, and the rest is split into
    // equal bars. An output of 1080 x 2400 gives min(1, 1.25) = 1, left = 0 and top = (2400 -
    // 1920) / 2 = 240.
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
    // An invalid viewport would make the division by scale meaningless, so it maps to the origin.
    if (!valid()) return {0, 0};
    // Pixel y grows downwards and canvas y upwards. With scale 1 and top 240, pixel y 240 is
    // canvas y 1920, and pixel y 1240 is 1920 - 1000 = 920.
    return {(x - left) / scale, kCanvasHeight - (y - top) / scale};
}

Vector2 Viewport::CanvasToPixel(Vector2 c) const {
    return {left + c.x * scale, top + (kCanvasHeight - c.y) * scale};
}

bool SceneRenderer::Xf::AxisAligned() const {
    // d is negative for an upright object because PixelXf flips y. Rotated, skewed and mirrored
    // transforms all fail this test.
    return std::abs(b) < kEpsilon && std::abs(c) < kEpsilon && a > 0 && d < 0;
}

// ------------------------------------------------------------ setup

size_t SceneRenderer::ShapeHash::operator()(const ShapeKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.icon);
    // Each step mixes in the hash so far, so the order of the values counts: 2 x 3 and 3 x 2 do
    // not simply cancel to the same result.
    for (int v : {static_cast<int>(k.kind), k.w, k.h, k.param})
        h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// texts_ keeps working with *fonts_, so fonts_ has to be initialised first, which means declared
// before it in the class. Passing null gives this renderer a library of its own.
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

// Needs the SDL renderer to be still alive, since the textures belong to it: whoever owns both
// must destroy this object first.
SceneRenderer::~SceneRenderer() {
    for (auto& [k, s] : shapes_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [k, u] : uploads_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    for (auto& [k, r] : radials_)
        if (r.texture) SDL_DestroyTexture(r.texture);
}

// ------------------------------------------------------------ frame

void SceneRenderer::Mix(const void* data, size_t size) {
    // FNV-1a, 64-bit, for the whole frame and for the call being made.
    const auto* p = static_cast<const unsigned char*>(data);
    // hash_ runs on over the whole frame, while callHash_ is restarted by BeginCall, so one pass
    // yields both the frame's signature and a hash per call.
    for (size_t i = 0; i < size; ++i) {
        hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
        callHash_ = (callHash_ ^ p[i]) * 0x100000001b3ull;
    }
}

void SceneRenderer::PixelBounds(const Xf& px, Rect local, float& x0, float& y0, float& x1,
                                float& y1) {
    // All four corners are taken because a rotation or the y flip can make any of them the extreme
    // one. For a rotated rectangle the result is the upright box around it.
    const Vector2 p[4] = {
        px.Apply({local.xMin(), local.yMin()}), px.Apply({local.xMin(), local.yMax()}),
        px.Apply({local.xMax(), local.yMax()}), px.Apply({local.xMax(), local.yMin()})};
    x0 = x1 = p[0].x;
    y0 = y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
}

void SceneRenderer::BeginCall() {
    if (callOpen_) {
        callOpen_ = false;  // the text that opened it already named what is drawn
        return;
    }
    // Starts again from the FNV offset basis, so a call hashes the same whatever was drawn before
    // it.
    callHash_ = 0xcbf29ce484222325ull;
}

void SceneRenderer::EndCall(float x0, float y0, float x1, float y1, bool exact) {
    // Two pixels more on each side: smoothing and rounding reach that far.
    int ix0 = static_cast<int>(std::floor(std::min(x0, x1))) - 2;
    int iy0 = static_cast<int>(std::floor(std::min(y0, y1))) - 2;
    int ix1 = static_cast<int>(std::ceil(std::max(x0, x1))) + 2;
    int iy1 = static_cast<int>(std::ceil(std::max(y0, y1))) + 2;
    // With x from 10.4 to 20.6 the box runs from 10 - 2 = 8 to 21 + 2 = 23 and is 15 wide. The
    // ends may come in either order.
    calls_.push_back({callHash_, {ix0, iy0, ix1 - ix0, iy1 - iy0}, exact});
}

// Records that the latest call paints this rectangle opaque, which lets Draw skip what lies under
// it. It has to follow that call's EndCall, as it writes to the last entry, and it is cut to the
// clip, since nothing outside is painted.
void SceneRenderer::NoteCover(int slot, int x0, int y0, int x1, int y1) {
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0}, in;
    if (calls_.empty() || r.w <= 0 || r.h <= 0 || !SDL_IntersectRect(&r, &clip_, &in)) return;
    calls_.back().cover[slot] = in;
}

void SceneRenderer::EndCall(const Xf& px, Rect local, bool exact) {
    float x0, y0, x1, y1;
    PixelBounds(px, local, x0, y0, x1, y1);
    EndCall(x0, y0, x1, y1, exact);
}

void SceneRenderer::EndVertexCall() {
    // Without vertices the call is still recorded, so its entry does not vanish from the list that
    // ChangedAreas compares.
    if (verts_.empty()) return EndCall(0, 0, 0, 0);
    float x0 = verts_[0].position.x, x1 = x0, y0 = verts_[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : verts_) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    EndCall(x0, y0, x1, y1);
}

namespace {
// `a` lies wholly inside `in`.
bool Inside(const SDL_Rect& a, const SDL_Rect& in) {
    // An empty rectangle counts as inside nothing, because SDL reports no intersection for it.
    SDL_Rect both;
    return SDL_IntersectRect(&a, &in, &both) && SDL_RectEquals(&both, &a);
}
}  // namespace

namespace {

// Adds a rectangle to the areas, merging it with every one it overlaps (and
// into the last one when there is no room).
void AddArea(SceneRenderer::Areas& a, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // A union can reach areas already passed over, so the scan starts again after each merge. The
    // areas therefore never overlap, and ChangedAreas can add up their sizes without counting a
    // pixel twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < a.count; ++i) {
            if (!SDL_HasIntersection(&a.rects[i], &r)) continue;
            SDL_UnionRect(&a.rects[i], &r, &r);
            // Fills the gap with the last entry; the order of the areas does not matter.
            a.rects[i] = a.rects[--a.count];
            merged = true;
            break;
        }
    }
    // The last area is taken out, grown and added again. By then a place is free, so the inner
    // call cannot come back to this branch.
    if (a.count == SceneRenderer::kMaxAreas) {
        SDL_UnionRect(&a.rects[a.count - 1], &r, &a.rects[a.count - 1]);
        const SDL_Rect last = a.rects[--a.count];
        AddArea(a, last);  // it may reach others now
        return;
    }
    a.rects[a.count++] = r;
}

}  // namespace

// Compares the calls recorded by Signature with those kept by MarkShown. False asks the caller for
// a full redraw, and `out` is then of no use; true with no areas means that nothing changed.
bool SceneRenderer::ChangedAreas(Areas& out) const {
    out.count = 0;
    // After a new output size or a change in texture contents the per-call comparison is not
    // enough, because a call can hash alike while the pixels behind it differ.
    if (shownWidth_ != sigWidth_ || shownHeight_ != sigHeight_ || shownEpoch_ != sigEpoch_)
        return false;
    const size_t n = calls_.size(), m = shownCalls_.size();
    auto same = [](const Call& a, const Call& b) {
        return a.hash == b.hash && SDL_RectEquals(&a.bounds, &b.bounds);
    };
    if (n == m) {
        // The same calls in the same order (objects moved, recoloured or
        // retexted, none added or removed): each call that differs is
        // redrawn where it was and where it is, with whatever overlaps it.
        for (size_t i = 0; i < n; ++i) {
            if (same(calls_[i], shownCalls_[i])) continue;
            AddArea(out, calls_[i].bounds);
            AddArea(out, shownCalls_[i].bounds);
        }
    } else {
        // Calls added or removed: the calls both frames share at the start
        // and at the end are drawn alike; what lies between is redrawn.
        size_t head = 0;
        while (head < n && head < m && same(calls_[head], shownCalls_[head])) ++head;
        // The tail is limited to what the head left over, so no call is counted twice. From A B C
        // to A X B C the head is 1 and the tail 2, which leaves just X to redraw.
        size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               same(calls_[n - 1 - tail], shownCalls_[m - 1 - tail]))
            ++tail;
        SDL_Rect area{0, 0, 0, 0};
        // SDL_UnionRect ignores an empty rectangle, so the first real box replaces the empty start
        // value.
        for (size_t i = head; i < n - tail; ++i) SDL_UnionRect(&area, &calls_[i].bounds, &area);
        for (size_t i = head; i < m - tail; ++i)
            SDL_UnionRect(&area, &shownCalls_[i].bounds, &area);
        AddArea(out, area);
    }
    // A picture an area cuts through is taken in whole, which may reach others.
    for (int round = 0;; ++round) {
        bool grew = false;
        for (const Call& c : calls_) {
            for (int i = 0; i < out.count; ++i) {
                const SDL_Rect& a = out.rects[i];
                if (c.exact || !SDL_HasIntersection(&c.bounds, &a) || Inside(c.bounds, a)) continue;
                // AddArea may reorder and shorten the list, which makes `a` stale, so the inner
                // loop ends right after it.
                AddArea(out, c.bounds);
                grew = true;
                break;
            }
        }
        if (!grew) break;
        // Still growing on the ninth pass: give up and redraw everything instead of chasing
        // overlaps.
        if (round == 8) return false;
    }
    // Clipped to the output; most of it changed: a full frame costs no more.
    const SDL_Rect output{0, 0, sigWidth_, sigHeight_};
    int64_t covered = 0;
    int kept = 0;
    for (int i = 0; i < out.count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&out.rects[i], &output, &r)) continue;
        // Areas wholly outside the output are dropped; kept never runs ahead of i, so compacting
        // in place is fine.
        out.rects[kept++] = r;
        covered += static_cast<int64_t>(r.w) * r.h;
    }
    out.count = kept;
    // Partial drawing is worth it below half the output: at 1080 x 1920, or 2,073,600 pixels, the
    // areas must cover fewer than 1,036,800.
    return covered * 2 < static_cast<int64_t>(sigWidth_) * sigHeight_;
}

void SceneRenderer::MarkShown() {
    // After the swap calls_ holds the older frame's list until the next Signature clears it. A
    // Draw with afterSignature set must therefore happen before this.
    shownCalls_.swap(calls_);
    shownWidth_ = sigWidth_;
    shownHeight_ = sigHeight_;
    // Pictures made while it was drawn are in it.
    shownEpoch_ = contentEpoch_;
}

void SceneRenderer::MixColor(Color c) {
    MixValue(ToSdl(c));
}

void SceneRenderer::MixXf(const Xf& px, Rect local) {
    MixValue(px);
    MixValue(local);
}

// Does the same walk as Draw, but with hashing_ set, so that calls are recorded in drawing order.
// The size and epoch stored at the end are what ChangedAreas, MarkShown and Draw work with.
uint64_t SceneRenderer::Signature(Engine& engine, int outWidth, int outHeight) {
    hashing_ = true;
    hash_ = 0xcbf29ce484222325ull;
    calls_.clear();
    callOpen_ = false;
    MixValue(outWidth);
    MixValue(outHeight);
    Walk(engine, outWidth, outHeight);
    hashing_ = false;
    sigWidth_ = outWidth;
    sigHeight_ = outHeight;
    sigEpoch_ = contentEpoch_;
    // Textures whose pixels changed (also a new text at a reused address).
    MixValue(contentEpoch_);
    MixValue(texts_.renders());
    return hash_;
}

void SceneRenderer::Walk(Engine& engine, int outWidth, int outHeight) {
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
    // The persistent scene comes first, so its objects get lower sequence numbers and lie
    // underneath on equal sorting orders. It also wins when both scenes have a camera of the same
    // rank.
    for (const Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (const auto& root : scene->rootObjects())
            Collect(root.get(), Affine2{}, kScreenRect, false);

    // The canvas area; the bars around it stay as the caller cleared them.
    float x0 = viewport_.left, y0 = viewport_.top;
    float x1 = x0 + kCanvasWidth * viewport_.scale, y1 = y0 + kCanvasHeight * viewport_.scale;
    // Each edge is rounded by itself and the size taken from the results: edges at 0.4 and 10.6
    // become 0 and 11, whereas rounding the width of 10.2 would lose a column.
    clip_ = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
             static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
             static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
    ApplyClip();
    FillRect(x0, y0, x1, y1, background_.WithAlpha(1));

    if (!backdrop_) DrawWorld();

    // std::sort is not stable, so seq settles equal orders and keeps the drawing order the same
    // from frame to frame.
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const CanvasItem& c : canvases_) {
        GameObject* parent = c.object->parent();
        // Collect passes no alpha down, so the groups above the canvas are accounted for here;
        // DrawUi handles those from the canvas object downwards.
        float alpha = parent ? CanvasGroup::AlphaOf(parent) : 1.f;
        DrawUi(c.object, c.parentWorld, c.parentRect, c.hasParent, alpha);
    }
    if (!hashing_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::Draw(Engine& engine, int outWidth, int outHeight, const SDL_Rect* area,
                         bool afterSignature) {
    ++frame_;
    if (area) limit_ = *area;
    // What lies under the last call that paints the whole area opaque is
    // never seen (the camera's colour under a full-screen background, the
    // board under a moved tile's area).
    skipBefore_ = 0;
    drawCall_ = 0;
    // The recorded calls are used only if they were made for this output size; otherwise
    // skipBefore_ stays 0 and nothing is skipped. The caller promises that the scene has not
    // changed since, as call numbers must match those of the coming walk.
    if (afterSignature && outWidth == sigWidth_ && outHeight == sigHeight_) {
        const SDL_Rect all{0, 0, outWidth, outHeight};
        SDL_Rect want = area ? *area : all;
        if (SDL_IntersectRect(&want, &all, &want)) {
            // Searched from the end, since the last cover hides the most. If call 6 is the last to
            // cover the wanted area, calls 0 to 5 are hidden and drawing starts with 6. One cover
            // must contain the area by itself; the two slots are not joined.
            for (size_t i = calls_.size(); i-- > 0;) {
                const Call& c = calls_[i];
                if ((c.cover[0].w > 0 && Inside(want, c.cover[0])) ||
                    (c.cover[1].w > 0 && Inside(want, c.cover[1]))) {
                    skipBefore_ = static_cast<int>(i);
                    break;
                }
            }
        }
    }
    Walk(engine, outWidth, outHeight);
    // Cleared again so that a later walk which does not set them, such as DrawBackdrop's, is not
    // cut short or limited.
    skipBefore_ = 0;
    limit_.reset();
    if (!viewport_.valid()) return;
    // frame_ counts Draw calls, so a frame drawn in several areas advances it several times.
    if (frame_ % kEvictEvery == 0) EvictCaches();
    stats_.textRenders = texts_.renders();
    stats_.cachedTexts = texts_.size();
    stats_.cachedShapes = shapes_.size();
    stats_.cachedTextures = uploads_.size();
    stats_.texturePixels = 0;
    // Counts the size after halving `shift` times, rounded up: a width of 1201 with shift 1 gives
    // (1201 + 1) >> 1 = 601.
    for (const auto& [key, u] : uploads_)
        stats_.texturePixels += static_cast<size_t>((u.w + (1 << u.shift) - 1) >> u.shift) *
                                static_cast<size_t>((u.h + (1 << u.shift) - 1) >> u.shift);
}

void SceneRenderer::DrawBackdrop(Engine& engine, int outWidth, int outHeight) {
    // Makes Walk leave out the world pass and DrawUi draw only unfilled images without a sprite.
    backdrop_ = true;
    Walk(engine, outWidth, outHeight);
    backdrop_ = false;
}

// Gathers the scene depth first without drawing, so that the world and the canvases can each be
// sorted before they are drawn. An inactive or dying object takes its whole subtree with it.
void SceneRenderer::Collect(GameObject* g, const Affine2& parentWorld, const Rect& parentRect,
                            bool hasParent) {
    if (!g->activeSelf() || g->IsDestroyPending()) return;
    NodeXf n = ComputeNode(*g->transform(), parentWorld, parentRect, hasParent);
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (c->IsDestroyPending()) continue;
        // Checked in a loop of its own, before the world components, so a sprite beside a Canvas
        // is not collected whatever their order. The parent's transform is stored, as DrawUi works
        // out the node itself. Canvases nested below are not collected either and are drawn as
        // part of this one.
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
            // A camera tagged MainCamera beats any other, and within a rank the first one found
            // stays, because only a higher rank replaces it.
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
    // Places the camera's position at the canvas centre. With k = 100 and the camera at x = 2, tx
    // is 540 - 200 = 340, and the point x = 2 lands on 200 + 340 = 540. Without a camera the
    // result is the identity.
    m.tx = kCanvasWidth / 2 - k * cam.x;
    m.ty = kCanvasHeight / 2 - k * cam.y;
    return m;
}

SceneRenderer::Xf SceneRenderer::PixelXf(const Affine2& m) const {
    float s = viewport_.scale;
    // The y terms are negated because canvas y points up and pixel y down; AxisAligned relies on
    // this sign.
    return {s * m.a,
            -s * m.b,
            s * m.c,
            -s * m.d,
            viewport_.left + s * m.tx,
            viewport_.top + s * (kCanvasHeight - m.ty)};
}

void SceneRenderer::DrawWorld() {
    // Layer first, then order, then the order of collection. As seq is unique, ties cannot swap
    // between frames, which would look like a change to ChangedAreas.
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

// Draws an object's own graphics and then its children, so children lie over their parent and
// later siblings over earlier ones.
void SceneRenderer::DrawUi(GameObject* g, const Affine2& parentWorld, const Rect& parentRect,
                           bool hasParent, float alpha) {
    if (!g->activeSelf() || g->IsDestroyPending()) return;
    NodeXf n = ComputeNode(*g->transform(), parentWorld, parentRect, hasParent);
    bool masked = false;
    // A pass of its own, since a group or mask affects graphics listed before it on the same
    // object too. An incoming alpha of 0.5 and a group of 0.5 give 0.25, or 0.5 if the group
    // ignores its parents.
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (!c->enabled() || c->IsDestroyPending()) continue;
        if (auto* cg = dynamic_cast<CanvasGroup*>(c))
            alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        else if (dynamic_cast<RectMask2D*>(c))
            masked = true;
    }
    if (alpha <= 0) return;  // nothing below is visible
    SDL_Rect saved{};
    if (masked) {
        float x0, y0, x1, y1;
        // The clip is the upright pixel box of the rectangle, so a rotated mask lets through its
        // corners.
        PixelBounds(PixelXf(n.world), n.rect, x0, y0, x1, y1);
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
        if (backdrop_) {
            auto* image = dynamic_cast<Image*>(graphic);
            if (image && !image->sprite && image->type != Image::Type::Filled)
                DrawImage(*image, n.world, n.rect, color);
            continue;
        }
        if (auto* image = dynamic_cast<Image*>(graphic))
            DrawImage(*image, n.world, n.rect, color);
        else if (auto* text = dynamic_cast<Text*>(graphic))
            DrawText(*text, n.world, n.rect, color);
        else if (auto* raw = dynamic_cast<RawImage*>(graphic))
            DrawRawImage(*raw, n.world, n.rect, color);
    }
    for (const auto& ch : g->children()) DrawUi(ch.get(), n.world, n.rect, true, alpha);
    // The clip has to last until the children are drawn. Anything added between the push and this
    // line must not return early, or the mask would stay on for the objects that follow.
    if (masked) PopClip(saved);
}

}  // namespace engine::sdl
