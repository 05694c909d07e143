// A canvas drawn without a window: SDL's software renderer onto a surface
// in memory. Screenshots are taken with it, in the app (headless or not)
// and in tests:
//
//   engine::sdl::OffscreenCanvas canvas;       // 1080 x 1920
//   canvas.Render(engine);                     // the current scene
//   Color c = canvas.PixelAt(540, 100);        // top-left origin
//   canvas.WritePng("shot.png");
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::sdl {

class OffscreenCanvas {
  public:
    explicit OffscreenCanvas(int width = static_cast<int>(kCanvasWidth),
                             int height = static_cast<int>(kCanvasHeight),
                             std::shared_ptr<FontLibrary> fonts = nullptr);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Runs the engine's layout passes (so a scene that has not had a frame
    // yet is placed), then draws its current scene.
    void Render(Engine& engine);
    // Only the scene's backgrounds, as a window shows them before its first
    // full frame (SceneRenderer::DrawBackdrop).
    void RenderBackdrop(Engine& engine);
    // As a software window draws: over the last frame drawn this way, only
    // what changed since (the whole canvas the first time). True when only
    // part was drawn.
    bool RenderChanges(Engine& engine);

    // A pixel of the last render, origin at the top left; clear outside.
    Color PixelAt(int x, int y) const;
    uint32_t RgbaAt(int x, int y) const;  // 0xRRGGBBAA
    // The whole picture as 0xRRGGBBAA pixels, row 0 at the top.
    void ReadPixels(std::vector<uint32_t>& out) const;
    bool WritePng(const std::filesystem::path& file, std::string* error = nullptr) const;

    SceneRenderer& renderer() { return *scene_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

  private:
    void Paint(Engine& engine, bool backdrop, bool afterSignature = false);
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

// Draws the engine's current scene on a 1080 x 1920 canvas and writes it
// as a PNG. False (with the reason in `error`) when it cannot be written.
bool TakeScreenshot(Engine& engine, const std::filesystem::path& file,
                    std::string* error = nullptr);

}  // namespace engine::sdl
