/*
 * Drives a whole engine without a window, for tests. The constructor points the data folder and
 * the preferences at private ones, and the destructor undoes that. Input helpers push events to
 * the headless backend and run frames so that the engine sees them, so a test reads the outcome
 * right after the call. Positions have y counted down from the top of the canvas; CenterOf returns
 * them in the form Tap takes.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>

#include <functional>
#include <random>

#include "engine/services/DataDir.h"
#include "engine/ui/World.h"

namespace engine::testing {

Harness::Harness(uint64_t seed, double step) {
    Log::SetEchoLevel(LogLevel::Warning);
    // The process id and a random number keep test runs going on at the same time out of each
    // other's folders.
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("tovani-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
    DataDir::SetRoot(dataDir_);
    auto backend = std::make_unique<HeadlessBackend>(step);
    // The engine takes ownership of the backend on construction; this plain pointer is valid only
    // as long as engine_ lives.
    backend_ = backend.get();
    EngineOptions opts;
    opts.seed = seed;
    opts.seeded = true;
    engine_ = std::make_unique<Engine>(std::move(backend), opts);
    Prefs::SetCurrent(&prefs_);
    engine_->frameHooks.push_back(
        [this] { audio_.Update(Time::frameCount(), Time::unscaledDeltaTime()); });
}

Harness::~Harness() {
    // The engine goes first, while the preferences, the data folder and the audio_ used by its
    // frame hook still exist. The folder is deleted last, with an error code so that a failed
    // delete does not throw from the destructor.
    engine_.reset();
    Prefs::SetCurrent(nullptr);
    DataDir::SetRoot({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool Harness::Load(const std::string& name) {
    if (!engine_->LoadNow(name)) return false;
    // One frame runs before returning, so the caller finds the scene already updated once.
    Step(1);
    return true;
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(backend_->step());
}

void Harness::StepSeconds(double seconds) {
    // Rounds to the nearest frame: at a step of 0.02, 0.05 s is 2.5 frames and gives 3. Adding the
    // half also absorbs a quotient that falls just short of a whole number.
    int frames = static_cast<int>(seconds / backend_->step() + 0.5);
    Step(frames < 1 ? 1 : frames);
}

void Harness::Pointer(InputEvent::Type type, float x, float y, int pointer) {
    InputEvent e{type};
    e.pointerId = pointer;
    e.position = ToEngine(x, y);
    backend_->Push(e);
    Step();
}

void Harness::Down(float x, float y, int pointer) {
    Pointer(InputEvent::Type::PointerDown, x, y, pointer);
}
void Harness::Move(float x, float y, int pointer) {
    Pointer(InputEvent::Type::PointerMove, x, y, pointer);
}
void Harness::Up(float x, float y, int pointer) {
    Pointer(InputEvent::Type::PointerUp, x, y, pointer);
}

void Harness::Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
}

void Harness::Drag(float x1, float y1, float x2, float y2, double seconds) {
    Down(x1, y1);
    int steps = static_cast<int>(seconds / backend_->step());
    // At least two moves, so even a drag of zero seconds passes through a midpoint: from x 0 to
    // 100 it moves to 50, then 100. The last move has t = 1 and reaches the end point before the
    // release.
    if (steps < 2) steps = 2;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    Up(x2, y2);
}

void Harness::Key(KeyCode key) {
    Chord(key, 0);
}

// Press and release are stepped separately, so the key is held across a frame. The modifiers are
// set on the press only.
void Harness::Chord(KeyCode key, uint8_t mods) {
    InputEvent down{InputEvent::Type::KeyDown};
    down.key = key;
    down.mods = mods;
    backend_->Push(down);
    Step();
    InputEvent up{InputEvent::Type::KeyUp};
    up.key = key;
    backend_->Push(up);
    Step();
}

void Harness::Type(const std::string& text) {
    InputEvent e{InputEvent::Type::Text};
    e.text = text;
    backend_->Push(e);
    Step();
}

GameObject* Harness::Find(const std::string& nameOrPath) const {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    // Searches depth first, parents before children, and keeps the first match, so duplicate names
    // give the earliest one. Activity is not checked here; TapObject and IsActive do that
    // themselves.
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        if (found) return;
        if (isPath ? g->Path() == nameOrPath : g->name == nameOrPath) {
            found = g;
            return;
        }
        for (auto& c : g->children()) visit(c.get());
    };
    for (GameObject* r : engine_->Roots()) visit(r);
    return found;
}

Vector2 Harness::CenterOf(const GameObject* g) const {
    if (!g) return {-1, -1};
    Vector2 c;
    if (g->transform()->isRect) {
        c = g->transform()->WorldRect().center();
    } else if (Camera* cam = Camera::main()) {
        Vector3 s = cam->WorldToScreenPoint(g->transform()->position());
        c = {s.x, s.y};
    }
    // Engine positions count y upward, so it is flipped to match what the pointer helpers take.
    return {c.x, kCanvasHeight - c.y};
}

bool Harness::TapObject(const std::string& nameOrPath) {
    GameObject* g = Find(nameOrPath);
    if (!g || !g->activeInHierarchy()) return false;
    Vector2 c = CenterOf(g);
    // The tap goes to a position, not to the object itself. True means the tap was sent, not that
    // this object received it: something drawn over it may take it.
    Tap(c.x, c.y);
    return true;
}

std::string Harness::TextOf(const std::string& nameOrPath) const {
    GameObject* g = Find(nameOrPath);
    // The marker makes a failed comparison show which object was missing, and keeps that apart
    // from "", which an object without a Text also gives.
    if (!g) return "<missing " + nameOrPath + ">";
    if (auto* t = g->GetComponent<Text>()) return t->text;
    if (auto* t = g->GetComponentInChildren<Text>(true)) return t->text;
    return "";
}

bool Harness::IsActive(const std::string& nameOrPath) const {
    GameObject* g = Find(nameOrPath);
    return g && g->activeInHierarchy();
}

}  // namespace engine::testing
