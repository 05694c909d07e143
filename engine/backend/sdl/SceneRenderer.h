// Draws an engine scene with an SDL renderer: the camera's background, the
// world objects (sprite renderers and line renderers by sorting layer and
// order) through the orthographic camera, then every canvas by sorting
// order, its objects in hierarchy order, clipped by RectMask2D. The canvas
// (1080 x 1920) is fitted into the output and letterboxed.
//
// Generated shapes and icons are rasterized once per pixel size, texts
// once per text and style, engine textures uploaded when their version
// changes; every cache drops what was not drawn for a while. The steady
// state (an unchanging scene) draws without allocating.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/ShapeRaster.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {
class Engine;
class GameObject;
class Component;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::sdl {

// Where the canvas sits in the output: pixels per canvas unit and the pixel
// position of the canvas's top-left corner.
struct Viewport {
    int outWidth = 0, outHeight = 0;
    float scale = 0;
    float left = 0, top = 0;
    static Viewport Fit(int outWidth, int outHeight);
    bool valid() const { return scale > 0; }
    // Output pixel → canvas units (origin lower left, y up), and back.
    Vector2 PixelToCanvas(float x, float y) const;
    Vector2 CanvasToPixel(Vector2 canvas) const;
};

struct RenderStats {
    int images = 0, texts = 0, rawImages = 0, sprites = 0, lines = 0, placeholders = 0;
    uint64_t shapeRasters = 0;    // shapes and icons rasterized, since creation
    uint64_t textureUploads = 0;  // engine textures uploaded, since creation
    uint64_t textRenders = 0;     // texts rasterized, since creation
    size_t cachedShapes = 0, cachedTextures = 0, cachedTexts = 0;
    size_t texturePixels = 0;  // pixels of the pictures' textures held
    uint64_t coveredCalls = 0;  // calls not made, being under a later opaque one, since creation
};

class SceneRenderer {
  public:
    // Textures are made for `renderer`; fonts may be shared between renderers.
    explicit SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the engine's scene into the current target of outWidth x
    // outHeight pixels (which the caller has cleared). Nothing is drawn for
    // an empty output.
    // With `area`, only that part of the output is drawn, over what it holds.
    // `afterSignature`: the scene is as the last Signature saw it, so calls
    // wholly under a later opaque fill are not made.
    void Draw(Engine& engine, int outWidth, int outHeight, const SDL_Rect* area = nullptr,
              bool afterSignature = false);
    // The scene's backgrounds only: the camera's colour and the plain
    // coloured panels, no text, pictures or shapes. Cheap enough to show
    // while a first frame's texts and art are still to be rasterized.
    void DrawBackdrop(Engine& engine, int outWidth, int outHeight);

    // What Draw would show now, as a number: the same walk over the scene
    // with every drawing call hashed instead of made (and every change of a
    // texture's pixels counted). Equal signatures draw equal frames, so a
    // window can skip drawing a frame that would look like the last one.
    uint64_t Signature(Engine& engine, int outWidth, int outHeight);

    // Partial redraws. Signature also notes each drawing call apart, with the
    // pixels it may touch; ChangedAreas compares them with the calls of the
    // frame marked shown and gives the areas where they differ (a few
    // rectangles: the tiles that moved, not everything between them), when
    // drawing only those areas over the frame on screen gives the same
    // pixels as a full frame. False: draw everything (no frame shown yet at
    // this size, a picture's pixels changed, or most of the canvas changed).
    static constexpr int kMaxAreas = 8;
    struct Areas {
        SDL_Rect rects[kMaxAreas];
        int count = 0;
    };
    bool ChangedAreas(Areas& out) const;
    // The frame of the last Signature is the one on screen now (call it
    // right after drawing it).
    void MarkShown();

    // A software renderer's target: opaque fills are written straight into
    // its pixels (SDL's own fill uses non-temporal stores, so the blends that
    // follow on the same pixels, a tile's corners and its number, read them
    // back from memory). Null, or a surface not of 32-bit pixels: SDL fills.
    void SetFillTarget(SDL_Surface* surface) { fillTarget_ = surface; }

    const Viewport& viewport() const { return viewport_; }
    const RenderStats& stats() const { return stats_; }
    FontLibrary& fonts() { return *fonts_; }
    TextCache& texts() { return texts_; }

    // Cache entries not drawn for this many frames are dropped.
    uint64_t maxCacheAge = 180;
    // Drops those now, and the textures of pictures nobody holds any more
    // (every so many frames anyway; at once after a scene switch).
    void EvictCaches();

    // The pixel transform of local coordinates: p' = (a x + c y + tx, b x + d y + ty).
    struct Xf {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        bool AxisAligned() const;
    };

  private:
    // Signature pass: drawing calls feed the hash instead of the renderer.
    bool hashing_ = false;
    bool backdrop_ = false;  // DrawBackdrop: plain fills only
    uint64_t hash_ = 0;
    uint64_t contentEpoch_ = 0;  // bumped whenever a texture's pixels change
    // Addresses of textures let go of; past kMaxRetired every new texture
    // counts as changed pixels, as if its address had been seen before.
    std::vector<SDL_Texture*> retired_;
    bool retiredOverflow_ = false;
    static constexpr size_t kMaxRetired = 4096;
    void Mix(const void* data, size_t size);
    template <class T>
    void MixValue(const T& v) {
        Mix(&v, sizeof v);
    }
    void MixXf(const Xf& px, Rect local);
    // A colour as it is drawn, 8 bits a channel: a fade or a colour blend
    // that moves less than a step per frame changes nothing on screen.
    void MixColor(Color c);
    // One drawing call of the signature pass: its own hash and its pixels.
    // `exact`: clipped to any area, it draws the same pixels there as whole.
    // A scaled or turned picture is not (SDL picks its source pixels anew
    // for a clipped copy), so a partial redraw takes it in whole or not at all.
    struct Call {
        uint64_t hash;
        SDL_Rect bounds;
        bool exact;
        // Pixels it paints opaque whatever lies below (an opaque fill, the
        // two straight bands of an opaque rounded shape), within its clip.
        SDL_Rect cover[2] = {};
    };
    std::vector<Call> calls_, shownCalls_;
    uint64_t callHash_ = 0;
    bool callOpen_ = false;  // a text's call, closed by the texture draw it makes
    int sigWidth_ = 0, sigHeight_ = 0, shownWidth_ = -1, shownHeight_ = -1;
    uint64_t sigEpoch_ = 0, shownEpoch_ = 0;
    std::optional<SDL_Rect> limit_;  // Draw's area
    void BeginCall();
    void EndCall(float x0, float y0, float x1, float y1, bool exact = true);
    void EndCall(const Xf& px, Rect local, bool exact = true);
    void EndVertexCall();  // bounds of verts_
    // Signature pass: the call just ended paints this rectangle opaque.
    void NoteCover(int slot, int x0, int y0, int x1, int y1);
    // Drawing pass, once per call the signature pass notes, in the same
    // order: true when a later opaque call covers the whole area drawn.
    bool Covered() {
        if (drawCall_++ >= skipBefore_) return false;
        ++stats_.coveredCalls;
        return true;
    }
    int drawCall_ = 0, skipBefore_ = 0;
    bool nestedFill_ = false;  // a shape's own fills are parts of its call
    // The pixel box around a local rectangle's four corners.
    static void PixelBounds(const Xf& px, Rect local, float& x0, float& y0, float& x1, float& y1);
    void Walk(Engine& engine, int outWidth, int outHeight);

    struct Fill {
        bool active = false;
        Image::FillMethod method = Image::FillMethod::Horizontal;
        int origin = 0;
        float amount = 1;
        bool clockwise = true;
    };
    // What a sprite is drawn from.
    struct Source {
        enum class Kind : uint8_t { Solid, Sliced, Texture } kind = Kind::Solid;
        SDL_Texture* texture = nullptr;
        int radius = 0;  // Sliced: corner radius in pixels (drawn in nine parts)
        // Texture: the part of the texture to draw, in texels (srcW 0: all of it).
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        // How the texture was made, so a radial fill can mask the same pixels.
        uint8_t shapeKind = 0;
        int shapeW = 0, shapeH = 0, shapeParam = 0;
        std::string_view icon;
        const Texture* picture = nullptr;
        int shift = 0;  // Texture from a picture: uploaded reduced by 2^shift a side
    };
    // A radially filled image's own texture: its source pixels with the
    // filled wedge as a mask, made again when the fill or the source changes.
    struct RadialEntry {
        std::weak_ptr<const Object> owner;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint8_t shapeKind = 0;
        int shapeParam = 0;
        std::string icon;
        const Texture* picture = nullptr;
        uint64_t pictureVersion = 0;
        int srcX = 0, srcY = 0;
        float amount = -1;
        int origin = 0;
        bool clockwise = true;
        std::vector<uint32_t> base;
        uint64_t lastUsed = 0;
    };
    struct ShapeKey {
        uint8_t kind = 0;
        int w = 0, h = 0, param = 0;
        std::string icon;
    };
    struct ShapeKeyView {
        uint8_t kind = 0;
        int w = 0, h = 0, param = 0;
        std::string_view icon;
    };
    struct ShapeHash {
        using is_transparent = void;
        size_t operator()(const ShapeKeyView& k) const;
        size_t operator()(const ShapeKey& k) const {
            return (*this)(ShapeKeyView{k.kind, k.w, k.h, k.param, k.icon});
        }
    };
    struct ShapeEq {
        using is_transparent = void;
        static ShapeKeyView V(const ShapeKey& k) { return {k.kind, k.w, k.h, k.param, k.icon}; }
        static ShapeKeyView V(const ShapeKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& x, const B& y) const {
            ShapeKeyView a = V(x), b = V(y);
            return a.kind == b.kind && a.w == b.w && a.h == b.h && a.param == b.param &&
                   a.icon == b.icon;
        }
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct Upload {
        std::weak_ptr<Texture> owner;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int w = 0, h = 0;
        bool pointFilter = false;
        int shift = 0;
        uint64_t lastUsed = 0;
    };
    struct CanvasItem {
        GameObject* object;
        Affine2 parentWorld;
        Rect parentRect;
        bool hasParent;
        int order;
        uint32_t seq;
    };
    struct WorldItem {
        Component* component;
        Affine2 world;
        int layer, order;
        uint32_t seq;
        bool isLine;
    };

    void Collect(GameObject* g, const Affine2& parentWorld, const Rect& parentRect, bool hasParent);
    void DrawWorld();
    void DrawUi(GameObject* g, const Affine2& parentWorld, const Rect& parentRect, bool hasParent,
                float alpha);
    void DrawImage(const Image& image, const Affine2& world, Rect rect, Color color);
    void DrawText(const Text& text, const Affine2& world, Rect rect, Color color);
    void DrawRawImage(const RawImage& raw, const Affine2& world, Rect rect, Color color);
    void DrawSpriteRenderer(const SpriteRenderer& sr, const Affine2& world);
    void DrawLine(const LineRenderer& line, const Affine2& world);
    void DrawSprite(const Sprite* sprite, const Xf& px, Rect local, Color color, const Fill& fill,
                    float cornerScale, bool preserveAspect, const Image* owner);
    void DrawPlaceholder(const Xf& px, Rect local);

    Xf PixelXf(const Affine2& canvasFromLocal) const;
    Affine2 WorldToCanvas() const;
    bool ResolveSource(const Sprite* sprite, float pw, float ph, float cornerPx, bool needWhole,
                       bool reducible, Source& out);
    SDL_Texture* Shape(uint8_t kind, int w, int h, int param, std::string_view icon);
    // The texture in the renderer. A picture drawn at most half its size may
    // be uploaded reduced by 2^`shift` a side (box-filtered: less memory, and
    // a sharper picture than scaling the whole one down each frame); `got`
    // says which reduction the texture has (a larger draw asks for less).
    SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture, int shift = 0,
                          int* got = nullptr);
    void DrawTexture(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH, const Xf& px,
                     Rect local, Color color);
    void SolidQuad(const Xf& px, Rect local, Color color);
    void SolidFan(const Xf& px, Rect local, const Fill& fill, Color color);
    void Sliced(const Source& src, float x0, float y0, float x1, float y1, Color color);
    SDL_Texture* Radial(const Image& owner, const Source& src, int w, int h, const Fill& fill);
    void RasterShape(uint8_t kind, int w, int h, int param, std::string_view icon,
                     PixelBuffer& out);
    void FillRect(float x0, float y0, float x1, float y1, Color color);
    // An opaque fill into fillTarget_, pixel for pixel as SDL's; false: not done.
    bool FillDirect(float x0, float y0, float x1, float y1, SDL_Color c);
    SDL_Surface* fillTarget_ = nullptr;
    bool PushClip(float x0, float y0, float x1, float y1, SDL_Rect& saved);
    void PopClip(const SDL_Rect& saved);
    void ApplyClip();
    // Destroys a cached texture, remembering its address (see Shape).
    void Retire(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    TextCache texts_;
    Viewport viewport_;
    RenderStats stats_;
    uint64_t frame_ = 0;
    SDL_Rect clip_{0, 0, 0, 0};

    // The camera of this frame.
    bool hasCamera_ = false;
    Vector2 cameraPosition_;
    float unitsToCanvas_ = 1;
    Color background_ = Color::black();

    std::unordered_map<ShapeKey, CachedTexture, ShapeHash, ShapeEq> shapes_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::unordered_map<const Image*, RadialEntry> radials_;
    std::vector<const Texture*> badTextures_;  // logged once each
    std::vector<std::string> badIcons_;

    // Per-frame lists and scratch buffers, kept to avoid allocating.
    std::vector<CanvasItem> canvases_;
    std::vector<WorldItem> world_;
    uint32_t seq_ = 0;
    int mainCameraRank_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<float> angles_;
    PixelBuffer raster_;
    std::vector<uint32_t> upload_;
};

}  // namespace engine::sdl
