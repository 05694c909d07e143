/*
 * Draws the engine's scene into a surface in memory and gives the result back as pixels or as a
 * PNG. The constructor builds surface, renderer and scene renderer in that order and stops at the
 * first failure, so a non-null renderer_ means scene_ exists too, and the drawing methods test
 * only that. Render and RenderBackdrop clear and repaint the whole surface through Paint, while
 * RenderChanges records the frame's draw calls first and repaints just the areas that differ. The
 * surface holds ARGB words; RgbaAt turns them into 0xRRGGBBAA, and PixelAt, ReadPixels and
 * WritePng all read through it.
 */
#include "engine/backend/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height, std::shared_ptr<FontLibrary> fonts)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("offscreen canvas: no surface (") + SDL_GetError() + ")");
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("offscreen canvas: no software renderer (") + SDL_GetError() + ")");
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(fonts));
    scene_->SetFillTarget(surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Render(Engine& engine) {
    Paint(engine, false);
}

void OffscreenCanvas::RenderBackdrop(Engine& engine) {
    Paint(engine, true);
}

bool OffscreenCanvas::RenderChanges(Engine& engine) {
    if (!renderer_) return false;
    for (auto& pass : engine.layoutPasses) pass();
    // Fills the call list that ChangedAreas compares with the last shown one, so it has to come
    // after the layout passes and before any drawing.
    scene_->Signature(engine, width_, height_);
    SceneRenderer::Areas areas;
    const bool partial = scene_->ChangedAreas(areas);
    if (!partial) {
        Paint(engine, false, true);
    } else {
        // Nothing is cleared here: pixels outside the areas must still be those of the frame
        // MarkShown last recorded. With no areas at all the picture stays as it is and the result
        // is still true.
        for (int i = 0; i < areas.count; ++i)
            scene_->Draw(engine, width_, height_, &areas.rects[i], true);
        SDL_RenderFlush(renderer_);
    }
    scene_->MarkShown();
    return partial;
}

void OffscreenCanvas::Paint(Engine& engine, bool backdrop, bool afterSignature) {
    if (!renderer_) return;
    for (auto& pass : engine.layoutPasses) pass();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    if (backdrop)
        scene_->DrawBackdrop(engine, width_, height_);
    else
        scene_->Draw(engine, width_, height_, nullptr, afterSignature);
    // SDL queues draw commands; without the flush, code that reads surface_->pixels directly could
    // see an unfinished picture.
    SDL_RenderFlush(renderer_);
}

uint32_t OffscreenCanvas::RgbaAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row = reinterpret_cast<const uint8_t*>(surface_->pixels) +
                      static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch);
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    // Rotates alpha from the top byte to the bottom one: 0xFF102030 becomes 0x10203000 | 0xFF =
    // 0x102030FF.
    return (argb << 8) | (argb >> 24);
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
    uint32_t p = RgbaAt(x, y);
    return Color::RGBA(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16),
                       static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
}

void OffscreenCanvas::ReadPixels(std::vector<uint32_t>& out) const {
    out.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
                RgbaAt(x, y);
}

bool OffscreenCanvas::WritePng(const std::filesystem::path& file, std::string* error) const {
    if (!surface_) {
        if (error) *error = "no offscreen canvas";
        return false;
    }
    std::vector<uint32_t> pixels;
    ReadPixels(pixels);
    return engine::sdl::WritePng(file, width_, height_, pixels.data(), error);
}

bool TakeScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    OffscreenCanvas canvas;
    if (!canvas.ok()) {
        if (error) *error = "no offscreen canvas";
        return false;
    }
    canvas.Render(engine);
    return canvas.WritePng(file, error);
}

}  // namespace engine::sdl
