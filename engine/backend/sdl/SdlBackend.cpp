#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim, mallopt
#endif

#include "engine/backend/sdl/SceneRendererDetail.h"
#include "engine/core/Background.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {
namespace {

constexpr int kDefaultFps = 60;
// Moves the backend may make to bring a new window where it belongs.
constexpr int kPlacingMoves = 3;

// The event a worker posts as it ends, so a resting loop wakes to take its
// result (SDL_PushEvent may be called from any thread).
std::atomic<Uint32> g_workEndedEvent{0};

void PostWorkEnded() {
    const Uint32 type = g_workEndedEvent.load(std::memory_order_acquire);
    if (type == 0) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

bool SameDriver(const char* requested, std::string_view driver) {
    if (!requested) return false;
    std::string want(requested);
    std::transform(want.begin(), want.end(), want.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return want.find(driver) != std::string::npos;
}

KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(k);  // the engine uses the same codes
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(k);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Alpha0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::LeftShift;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_F2:
            return KeyCode::F2;
        default:
            return KeyCode::None;
    }
}

// The character a key stands for, as the engine's key-down events carry it.
std::string KeyText(KeyCode k) {
    auto v = static_cast<int>(k);
    if ((v >= 'a' && v <= 'z') || (v >= '0' && v <= '9') || v == ' ')
        return std::string(1, static_cast<char>(v));
    return {};
}

}  // namespace

std::string SdlBackend::NoDisplayMessage() {
    return "no display: set DISPLAY (or WAYLAND_DISPLAY), or run with --headless, or set "
           "SDL_VIDEODRIVER=offscreen";
}

namespace {

// The display's scale against the 96-dpi reference: TOVANI_SCALE or the
// desktop's GDK_SCALE when set, else the display's DPI, else 1 (X servers
// without physical sizes, such as Xvfb, report none).
float DisplayScale(int display) {
    for (const char* var : {"TOVANI_SCALE", "GDK_SCALE"}) {
        if (const char* v = SDL_getenv(var)) {
            const float f = static_cast<float>(std::atof(v));
            if (f >= 1 && f <= 4) return f;
        }
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0)) return 1;
    return std::clamp(ddpi / 96.f, 1.f, 4.f);
}

// The largest 9:16 window inside the usable area of the first display (room
// left for the title bar), at most the reference size times the scale.
void FitToDisplay(int& w, int& h) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const float scale = DisplayScale(0);
    constexpr int kTitleBar = 48;
    const float maxH =
        std::min({960.f * scale, static_cast<float>(usable.h - kTitleBar), usable.w * 16.f / 9.f});
    h = std::max(160, static_cast<int>(maxH));
    w = std::max(90, h * 9 / 16);
}

// True when the remembered place lies wholly inside one display's usable area.
bool PlaceFits(int x, int y, int w, int h) {
    if (w < 90 || h < 160) return false;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(d, &r) != 0) continue;
        if (x >= r.x && y >= r.y && x + w <= r.x + r.w && y + h <= r.y + r.h) return true;
    }
    return false;
}

// The app's icon from the content folder, when it is there.
void SetWindowIcon(SDL_Window* window) {
    auto path = Resources::Find("AppIcon.png");
    if (!path) return;
    if (SDL_Surface* icon = IMG_Load(path->c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// SDL's software renderer, drawing into the window's own surface, is the
// default: a 540 x 960 scene of flat shapes, pictures and text is cheap to
// draw on the CPU, and no GL driver is started (on a machine without a GPU,
// Mesa's software one with LLVM), which was more than half of the time to
// the first frame and most of the memory. TOVANI_RENDERER=gpu asks for the
// accelerated renderer instead.
bool WantsAcceleratedRenderer() {
    const char* r = SDL_getenv("TOVANI_RENDERER");
    if (!r || !*r) return false;
    std::string_view v = r;
    if (v == "gpu") return true;
    if (v != "software")
        Log::Warning("TOVANI_RENDERER: '" + std::string(v) +
                     "' is neither 'software' nor 'gpu'; drawing in software");
    return false;
}

}  // namespace

bool SdlBackend::Place(int& x, int& y, int& width, int& height) const {
    if (!window_) return false;
    const Uint32 f = SDL_GetWindowFlags(window_);
    if (f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED |
             SDL_WINDOW_MAXIMIZED))
        return false;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &width, &height);
    return width > 0 && height > 0;
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
#if defined(__GLIBC__)
    // Before the first worker starts: the workers (fonts, pictures, sounds)
    // share two heaps instead of one each, whose freed pages would otherwise
    // stay with the app; the MALLOC_ARENA_MAX environment setting still wins.
    if (!SDL_getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
#endif
    // The default faces are looked up while SDL talks to the display.
    FontLibrary::PrepareDefaults();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(NoDisplayMessage() + " (" + SDL_GetError() + ")");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string_view name = driver ? driver : "";
    bool inMemory = name == "offscreen" || name == "dummy";
    if (inMemory && !SameDriver(requested, name)) return fail(NoDisplayMessage());
    // A window in memory is always drawn in software, like screenshots.
    const bool accelerated = !inMemory && WantsAcceleratedRenderer();
    // Without this SDL would put the software renderer's window surface in
    // a GL texture, loading the GL driver all the same.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::max(1, options.width), h = std::max(1, options.height);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.fitToDisplay) {
        if (options.hasPlace && PlaceFits(options.x, options.y, options.width, options.height)) {
            x = options.x;
            y = options.y;
            b->hasWantedPlace_ = true;
            b->wantedX_ = x;
            b->wantedY_ = y;
        } else {
            FitToDisplay(w, h);
        }
        // A window manager may frame, move or shrink the window after it
        // opens; a few corrections at most, so the app never fights it.
        if (!inMemory) b->placingMoves_ = kPlacingMoves;
    }
    // The accelerated renderer draws with OpenGL: asking for it now makes the
    // window once, instead of SDL making it again for the renderer.
    if (accelerated) {
        b->window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    }
    if (!b->window_) b->window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!b->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (accelerated) b->renderer_ = SDL_CreateRenderer(b->window_, -1, rflags);
    if (!b->renderer_ && accelerated) {
        Log::Info(std::string("renderer: no accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
    }
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
    if (!inMemory) {
        const SDL_Color c = render_detail::ToSdl(options.launchColor);
        SDL_SetRenderDrawColor(b->renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(b->renderer_);
        SDL_RenderPresent(b->renderer_);
    }
    SDL_RendererInfo info{};
    b->accelerated_ =
        SDL_GetRendererInfo(b->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    b->scene_ = std::make_unique<SceneRenderer>(b->renderer_);
    SDL_StartTextInput();
    const Uint32 workEnded = SDL_RegisterEvents(1);
    if (workEnded != static_cast<Uint32>(-1)) {
        g_workEndedEvent.store(workEnded, std::memory_order_release);
        SetOnBackgroundWorkEnded(&PostWorkEnded);
    }
    return b;
}

SdlBackend::~SdlBackend() {
    SetOnBackgroundWorkEnded(nullptr);
    g_workEndedEvent.store(0, std::memory_order_release);
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::SetScripted(bool scripted) {
    scripted_ = scripted;
    // A script runs as fast as it can; vsync would hold every frame back.
    if (renderer_) SDL_RenderSetVSync(renderer_, scripted ? 0 : 1);
}

void SdlBackend::OutputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

Vector2 SdlBackend::WindowToCanvas(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    OutputSize(ow, oh);
    // High-DPI: the window's points are not the renderer's pixels.
    float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.f;
    float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.f;
    Viewport v = scene_->viewport().outWidth == ow && scene_->viewport().outHeight == oh
                     ? scene_->viewport()
                     : Viewport::Fit(ow, oh);
    return v.PixelToCanvas(x * sx, y * sy);
}

void SdlBackend::FollowWindowSize(int& w, int& h) {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (pw <= 0 || ph <= 0 || (pw == w && ph == h)) return;
    // The window is not the size the renderer draws at (a window manager
    // that resized it as it opened): the renderer takes the window's size
    // again, as it does on a resize, and the picture is fitted to it.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.data1 = pw;
    e.window.data2 = ph;
    SDL_PushEvent(&e);
    mustDraw_ = true;
    OutputSize(w, h);
}

void SdlBackend::KeepOnScreen() {
    if (placingMoves_ <= 0 || !window_) return;
    const Uint32 f = SDL_GetWindowFlags(window_);
    if (f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED |
             SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN))
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Until the window manager has framed the window its borders are not
    // known, and where the window stands says nothing yet.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top <= 0) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // The inside must leave room for the frame on every side.
    const int roomW = usable.w - left - right, roomH = usable.h - top - bottom;
    if (roomW <= 0 || roomH <= 0) return;
    int wantX = hasWantedPlace_ ? wantedX_ : x, wantY = hasWantedPlace_ ? wantedY_ : y;
    if (w > roomW || h > roomH) {
        w = std::min(w, roomW);
        h = std::min(h, roomH);
        SDL_SetWindowSize(window_, w, h);  // the picture is fitted to what is granted
        mustDraw_ = true;
    }
    wantX = std::clamp(wantX, usable.x + left, usable.x + usable.w - right - w);
    wantY = std::clamp(wantY, usable.y + top, usable.y + usable.h - bottom - h);
    if (wantX == x && wantY == y) {
        placingMoves_ = 0;  // in place: the window manager's moves are its own from now on
        return;
    }
    --placingMoves_;
    SDL_SetWindowPosition(window_, wantX, wantY);
}

void SdlBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (Engine* e = Engine::Current()) e->SendApplicationPause(paused);
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.type != 0 && e.type == g_workEndedEvent.load(std::memory_order_relaxed)) {
        // The worker's result is ready a moment after it posts: a few frames
        // at the full rate let whoever waits for it see it.
        pollUntil_ = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() / 4;
        return;
    }
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (scripted_) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    minimized_ = false;
                    mustDraw_ = true;
                    SetPaused(false);
                    KeepOnScreen();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    mustDraw_ = true;
                    KeepOnScreen();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    KeepOnScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!scripted_) SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            if (!scripted_) SetPaused(false);
            return;
        default:
            break;
    }
    if (scripted_) return;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            InputEvent::Type type;
            if (e.button.button == SDL_BUTTON_LEFT)
                type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                type = down ? InputEvent::Type::SecondaryDown : InputEvent::Type::SecondaryUp;
            else
                return;
            InputEvent ev(type);
            ev.pointerId = 0;
            ev.position =
                WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(ev);
            return;
        }
        case SDL_MOUSEMOTION: {
            Vector2 p =
                WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Many motions in one frame: only the latest position matters.
            if (!out.empty() && out.back().type == InputEvent::Type::PointerMove &&
                out.back().pointerId == 0) {
                out.back().position = p;
                return;
            }
            InputEvent ev(InputEvent::Type::PointerMove);
            ev.position = p;
            out.push_back(ev);
            return;
        }
        case SDL_MOUSEWHEEL: {
            InputEvent ev(InputEvent::Type::Scroll);
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            ev.scroll = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
            out.push_back(ev);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) return;
            if (k == KeyCode::F11) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen();
                return;
            }
            InputEvent ev(e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown
                                                : InputEvent::Type::KeyUp);
            ev.key = k;
            static const bool trace = SDL_getenv("TOVANI_TRACE_FRAMES") != nullptr;
            if (trace && e.type == SDL_KEYDOWN)
                std::fprintf(stderr, "key down read at %.1f ms\n",
                             static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
            // Left Alt only: Right Alt is AltGr, which types characters on
            // many layouts.
            const SDL_Keymod mod = static_cast<SDL_Keymod>(e.key.keysym.mod);
            if (mod & KMOD_CTRL) ev.mods |= kModCtrl;
            if (mod & KMOD_LALT) ev.mods |= kModAlt;
            if (ev.mods && (mod & KMOD_SHIFT)) ev.mods |= kModShift;
            if (e.type == SDL_KEYDOWN && !ev.mods) ev.text = KeyText(k);
            out.push_back(ev);
            return;
        }
        case SDL_TEXTINPUT: {
            // A chord types nothing, whatever the platform's text input says.
            if (SDL_GetModState() & (KMOD_CTRL | KMOD_LALT)) return;
            InputEvent ev(InputEvent::Type::Text);
            ev.text = e.text.text;
            out.push_back(ev);
            return;
        }
        default:
            return;
    }
}

bool SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    pollStartedAt_ = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
    for (InputEvent& ev : whileAway_) out.push_back(std::move(ev));
    whileAway_.clear();
    while (!injected_.empty()) {
        out.push_back(std::move(injected_.front()));
        injected_.pop_front();
    }
    return !closed_;
}

double SdlBackend::AdvanceClock() {
    uint64_t now = SDL_GetPerformanceCounter();
    // 0 on the first frame and on the first frame after a sleep.
    double dt = lastCounter_ == 0 ? 0.0
                                  : static_cast<double>(now - lastCounter_) /
                                        static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return dt;
}

void SdlBackend::DrawFrame(Engine& engine, const SDL_Rect* area, bool afterSignature) {
    int w = 0, h = 0;
    OutputSize(w, h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!area) SDL_RenderClear(renderer_);  // the bars around the canvas too
    scene_->SetFillTarget(accelerated_ ? nullptr : SDL_GetWindowSurface(window_));
    scene_->Draw(engine, w, h, area, afterSignature);
    if (scene_->viewport().valid()) Canvas::SetScaleFactor(scene_->viewport().scale);
}

void SdlBackend::Render(Engine& engine) {
    // Drawing in software is most of a frame's cost: a frame that would look
    // like the one on screen is neither drawn nor presented.
    int w = 0, h = 0;
    OutputSize(w, h);
    FollowWindowSize(w, h);
    if (framesDrawn_ == 0 && !scripted_) {
        // The window shows its backgrounds at once; the first full frame,
        // whose texts and art are rasterized now, follows.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        scene_->DrawBackdrop(engine, w, h);
        SDL_RenderPresent(renderer_);
    }
    const uint64_t signature = scene_->Signature(engine, w, h);
    if (!mustDraw_ && signature == shownSignature_) {
        ++framesSkipped_;
        NoteSwitch(engine, false, false);
        return;
    }
    // In software the window's surface keeps the last frame, so only what
    // changed is drawn again (a ticking clock, a tile that turned); a GPU's
    // back buffer holds nothing reliable after a present.
    SceneRenderer::Areas areas;
    const bool partial = !accelerated_ && !mustDraw_ && scene_->ChangedAreas(areas);
    if (partial) {
        for (int i = 0; i < areas.count; ++i) DrawFrame(engine, &areas.rects[i], true);
    } else {
        DrawFrame(engine, nullptr, true);
    }
#ifdef __EMSCRIPTEN__
    // The browser's canvas takes only the changed parts (at a phone's pixel
    // ratio the whole frame is megabytes to copy).
    if (partial) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, areas.rects, areas.count);
    } else {
        SDL_RenderPresent(renderer_);
    }
#else
    SDL_RenderPresent(renderer_);
#endif
    scene_->MarkShown();
    shownSignature_ = signature;
    mustDraw_ = false;
    if (framesDrawn_++ == 0) SetWindowIcon(window_);  // not worth delaying the first frame for
    NoteSwitch(engine, true, !partial);
}

void SdlBackend::NoteSwitch(Engine& engine, bool drew, bool whole) {
    const uint64_t now = SDL_GetPerformanceCounter();
    // TOVANI_TRACE_FRAMES: when each frame's input was read, how long the
    // frame took to there and whether it drew (for latency hunts).
    static const bool trace = SDL_getenv("TOVANI_TRACE_FRAMES") != nullptr;
    if (trace) {
        const double f = static_cast<double>(SDL_GetPerformanceFrequency());
        std::fprintf(stderr, "frame %llu at %.1f ms: %.2f ms to here, %s\n",
                     static_cast<unsigned long long>(engine.time().frameCount),
                     static_cast<double>(pollStartedAt_) * 1000.0 / f,
                     static_cast<double>(now - pollStartedAt_) * 1000.0 / f,
                     !drew   ? "unchanged"
                     : whole ? "drawn whole"
                             : "drawn in part");
    }
    const std::string& scene = engine.activeScene().name;
    if (scene != shownScene_) {
        if (!shownScene_.empty() && renderEndedAt_ != 0 && pollStartedAt_ > renderEndedAt_) {
            // The scene was built at the end of the last frame, then this
            // frame ran; a wait between the two is not the switch's.
            const uint64_t waitStart =
                throttleStartedAt_ > renderEndedAt_ && throttleStartedAt_ < pollStartedAt_
                    ? throttleStartedAt_
                    : pollStartedAt_;
            const uint64_t ticks = (waitStart - renderEndedAt_) + (now - pollStartedAt_);
            lastSwitchMs_ = static_cast<double>(ticks) * 1000.0 /
                            static_cast<double>(SDL_GetPerformanceFrequency());
            static const bool log = SDL_getenv("TOVANI_SWITCH_LOG") != nullptr;
            if (log) std::fprintf(stderr, "switch %s %.2f ms\n", scene.c_str(), lastSwitchMs_);
        }
        shownScene_ = scene;
        // The scene left held pictures and their textures: free them now, and
        // give the memory back (a worker's decode left it in its own arena).
        scene_->EvictCaches();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    renderEndedAt_ = now;
}

void SdlBackend::Throttle(int targetFps) {
    throttleStartedAt_ = SDL_GetPerformanceCounter();
    if (scripted_) return;
    // Minimised, the app sleeps as a phone app does in the background: no
    // frames until the window is back, and the time away is not counted, so
    // game clocks read the same before and after.
    if (minimized_ && !closed_) {
        SDL_Event e;
        while (minimized_ && !closed_ && SDL_WaitEvent(&e)) Translate(e, whileAway_);
        lastCounter_ = 0;
        frameStartedAt_ = 0;
        return;
    }
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    Engine* engine = Engine::Current();
    double rest = engine && !closed_ ? engine->SecondsUntilNeeded() : 0;
    if (mustDraw_ || now < pollUntil_) rest = 0;
    const int fps = targetFps > 0 ? targetFps : kDefaultFps;
    const uint64_t period = freq / static_cast<uint64_t>(fps);
    const uint64_t due = frameStartedAt_ + period;
    // A rest that would end before the next frame is due is no rest: an
    // animation that says when its picture next changes (a colour easing a
    // step at a time) still runs at most at the frame rate.
    if (rest > 0 && frameStartedAt_ != 0 && now < due &&
        rest * static_cast<double>(freq) < static_cast<double>(due - now))
        rest = 0;
    if (rest > 0) {
        // Nothing moves: sleep until input comes or the next thing is due (a
        // routine's wait, a clock's next second). The frame after it starts
        // at once, so input at rest is drawn in the frame that reads it.
        const double ms = std::ceil(rest * 1000.0);
        if (std::isinf(rest) || ms > 1e9) {
            SDL_WaitEvent(nullptr);
        } else if (ms >= 1) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
        }
        ++rests_;
        const uint64_t woke = SDL_GetPerformanceCounter();
        if (engine && lastCounter_ != 0)
            engine->NoteRest(static_cast<double>(woke - lastCounter_) / static_cast<double>(freq));
        frameStartedAt_ = woke;
        return;
    }
    // Something moves: frames at the target rate, each due a period after
    // the last one started; input still wakes the loop at once.
    if (frameStartedAt_ != 0 && now < due) {
        const int waitMs = static_cast<int>((due - now) * 1000 / freq);
        if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
    }
    frameStartedAt_ = SDL_GetPerformanceCounter();
}

void SdlBackend::ToggleFullscreen() {
    if (!window_) return;
    mustDraw_ = true;
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlBackend::Capture(Engine& engine, std::vector<uint32_t>& out, int& w, int& h) {
    DrawFrame(engine);
    mustDraw_ = true;  // the back buffer no longer holds the frame on screen
    OutputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), w * 4) != 0)
        return false;
    return true;
}

}  // namespace engine::sdl
