// The desktop backend: a resizable SDL window (portrait, high-DPI aware)
// drawn with SDL's software renderer (the accelerated one on request). The mouse is the first
// touch, keys arrive with their characters, F11 toggles full screen, and losing focus or minimising
// the window pauses the app (OnApplicationPause). Frames are capped at the engine's target rate,
// with vsync where the renderer offers it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

struct WindowOptions {
    int width = 540, height = 960;  // window size in screen points
    // Instead of width x height: the largest 9:16 window that fits the
    // display's usable area, at most the reference size times the display's
    // scale. A remembered place (x, y, width, height: the window's inside,
    // as Place reports it) is used when it still fits a display's usable
    // area; once the window manager has framed the window, it is moved so
    // that its inside is where it was (window managers place the frame, not
    // the inside, where a new window asks to be) and its frame is on screen.
    bool fitToDisplay = false;
    bool hasPlace = false;
    int x = 0, y = 0;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Tovani";
    // The window's colour from the moment it opens until its first scene is
    // drawn, as a phone app's launch screen shows its theme's background.
    Color launchColor = Color::black();
};

class SdlBackend : public Backend {
  public:
    // Opens the window. On failure returns nullptr and sets `error` to a
    // message for the user. With no display (SDL finds only its offscreen
    // or dummy driver and SDL_VIDEODRIVER did not ask for it) it fails too,
    // rather than running a window nobody can see.
    static std::unique_ptr<SdlBackend> Open(const WindowOptions& options, std::string* error);
    // The window's place on the screen now (for the next start); false when
    // it is full screen or minimised, whose place is not worth keeping.
    bool Place(int& x, int& y, int& width, int& height) const;
    // Frames drawn and presented, and frames skipped as unchanged.
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t framesSkipped() const { return framesSkipped_; }
    // The last scene switch's frame in milliseconds: from the end of the
    // frame that asked for the scene to the end of the new scene's first
    // frame, the time spent waiting between them left out (0: none yet).
    double lastSwitchMs() const { return lastSwitchMs_; }
    // Waits in which the loop rested until input or the next thing due.
    uint64_t rests() const { return rests_; }
    ~SdlBackend() override;

    bool PollEvents(std::vector<InputEvent>& out) override;
    double AdvanceClock() override;
    void Render(Engine& engine) override;
    void Throttle(int targetFps) override;
    bool IsHeadless() const override { return false; }

    // A scripted run: the user's mouse, keys and focus changes are ignored,
    // input comes from Push, and frames do not wait (the runner forces the
    // frame time). Closing the window still ends the run.
    void SetScripted(bool scripted);
    bool scripted() const { return scripted_; }
    void Push(InputEvent e) { injected_.push_back(std::move(e)); }

    void ToggleFullscreen();
    bool fullscreen() const;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SceneRenderer& sceneRenderer() { return *scene_; }
    const Viewport& viewport() const { return scene_->viewport(); }
    // Output size in pixels (larger than the window's points on high-DPI screens).
    void OutputSize(int& w, int& h) const;
    // A window position (SDL's points) in canvas units, origin lower left.
    Vector2 WindowToCanvas(float x, float y) const;
    // Draws the scene into the window's back buffer and reads it back
    // (0xRRGGBBAA, row 0 at the top) without presenting it.
    bool Capture(Engine& engine, std::vector<uint32_t>& out, int& w, int& h);

    // What the user is told when there is no display to open a window on.
    static std::string NoDisplayMessage();

  private:
    SdlBackend() = default;
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    void SetPaused(bool paused);
    // Puts the window where it was wanted and its frame inside the usable
    // area of its display, once the window manager has framed it.
    void KeepOnScreen();
    // Makes the renderer draw at the window's size when the two differ.
    void FollowWindowSize(int& w, int& h);
    // With `area`, only that part is drawn again over the frame on screen.
    void DrawFrame(Engine& engine, const SDL_Rect* area = nullptr, bool afterSignature = false);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    bool videoStarted_ = false;
    bool accelerated_ = false;  // a GPU renderer: every frame is drawn whole
    bool scripted_ = false;
    bool paused_ = false;
    bool closed_ = false;
    bool minimized_ = false;  // the app sleeps until the window is back
    // Placing the new window: where its inside is wanted (when a place was
    // remembered), and how many moves are left to get it there.
    bool hasWantedPlace_ = false;
    int wantedX_ = 0, wantedY_ = 0;
    int placingMoves_ = 0;
    std::vector<InputEvent> whileAway_;  // events read while asleep, for the next frame
    // The frame on screen, so one that would look the same is not drawn again.
    uint64_t shownSignature_ = 0;
    bool mustDraw_ = true;  // exposed, resized or switched: draw whatever the signature
    uint64_t framesDrawn_ = 0, framesSkipped_ = 0;
    std::deque<InputEvent> injected_;
    uint64_t lastCounter_ = 0;
    uint64_t frameStartedAt_ = 0;  // performance-counter time the last frame started
    uint64_t pollUntil_ = 0;       // frames at the full rate until then (work just ended)
    uint64_t rests_ = 0;
    // The switch frame (the scene built and its first frame drawn), timed
    // for TOVANI_SWITCH_LOG: performance-counter times of the last frame's
    // end, this frame's start and the last wait's start.
    void NoteSwitch(Engine& engine, bool drew, bool whole);
    std::string shownScene_;
    double lastSwitchMs_ = 0;
    uint64_t renderEndedAt_ = 0, pollStartedAt_ = 0, throttleStartedAt_ = 0;
};

}  // namespace engine::sdl
