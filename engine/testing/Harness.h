// Drives scenes headlessly for tests: build a scene by name, step frames at
// a fixed clock, tap, drag and press keys, then read back what the player
// would see. Coordinates are canvas coordinates with the origin at the top
// left (as in the automation mode and in screenshots).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"

namespace engine::testing {

class Harness {
  public:
    explicit Harness(uint64_t seed = 1, double step = 1.0 / 60.0);
    ~Harness();

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return *backend_; }
    LogCapture& log() { return log_; }
    // A fresh store in memory for each harness.
    Prefs& prefs() { return prefs_; }
    // A mixer without a device: voices advance with the simulated clock.
    AudioSystem& audio() { return audio_; }
    // A private data folder of its own, removed with the harness.
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Register(const std::string& name, SceneBuilder builder) {
        engine_->RegisterScene(name, std::move(builder));
    }
    // Loads a scene at once and runs its first frame.
    bool Load(const std::string& name);
    std::string SceneName() { return engine_->activeScene().name; }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    void Frame(double dt) { engine_->Frame(dt); }

    void Down(float x, float y, int pointer = 0);
    void Move(float x, float y, int pointer = 0);
    void Up(float x, float y, int pointer = 0);
    // Press and release on two frames.
    void Tap(float x, float y);
    // Press, move in steps over `seconds`, release.
    void Drag(float x1, float y1, float x2, float y2, double seconds = 0.2);
    void Key(KeyCode key);  // down this frame, up the next
    // The key pressed with modifiers (KeyMod bits), e.g. Ctrl+Z.
    void Chord(KeyCode key, uint8_t mods);
    void Type(const std::string& text);

    // The object by path ("A/B/C") or name, active or not; nullptr if none.
    GameObject* Find(const std::string& nameOrPath) const;
    // Centre of an object's rectangle in top-left canvas coordinates
    // (world objects through the main camera).
    Vector2 CenterOf(const GameObject* g) const;
    bool TapObject(const std::string& nameOrPath);
    // Shown text of an object (its Text component, or the first in its children).
    std::string TextOf(const std::string& nameOrPath) const;
    bool IsActive(const std::string& nameOrPath) const;

    static Vector2 ToEngine(float x, float y) { return {x, kCanvasHeight - y}; }

  private:
    // One pointer event, then a frame.
    void Pointer(InputEvent::Type type, float x, float y, int pointer);
    LogCapture log_;
    std::filesystem::path dataDir_;
    Prefs prefs_;
    AudioSystem audio_{AudioSystem::Mode::Headless};
    HeadlessBackend* backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
