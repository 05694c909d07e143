// The automation mode: a script of steps, one per line, each answered with
// one JSON object on one line. Time is simulated in fixed 1/60 s frames, so
// a run is repeatable. Coordinates are canvas coordinates with the origin
// at the top left.
//
//   frames N | wait SECONDS | tap X Y | down X Y | move X Y | up X Y
//   drag X1 Y1 X2 Y2 SECONDS | tap-name NAME | tap-text TEXT | key NAME
//   type TEXT | scene | dump | screenshot FILE | prefs | quit
//
// Blank lines and lines starting with '#' are skipped without an answer.
// The runner drives the engine itself (Engine::Frame with the fixed step);
// the app hands it a way to queue input on its backend and to take a
// screenshot:
//
//   ScriptRunner runner(engine, {.push = [&](const InputEvent& e) { backend.Push(e); },
//                                .screenshot = ...});
//   int status = runner.Run(std::cin, std::cout);
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/automation/SceneDump.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
}

namespace engine::automation {

struct RunnerHooks {
    // Queues an input event for the next frame (required).
    std::function<void(const InputEvent&)> push;
    // Writes a screenshot of the current scene; false with a reason in `error`.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    // Runs after every frame the runner steps (the app's audio clock).
    std::function<void()> afterFrame;
};

class ScriptRunner {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    // A single step never simulates more than this (about 28 minutes).
    static constexpr long kMaxFrames = 100000;
    // The longest line Run reads (a `type` step of kMaxFrames characters of
    // four bytes each fits); a longer one is answered with an error.
    static constexpr size_t kMaxLineBytes = size_t{1} << 20;

    ScriptRunner(Engine& engine, RunnerHooks hooks);

    // Runs one line; the answer, or null for a blank or comment line.
    Json Execute(std::string_view line);

    // Runs every line of `in`, writing each answer on its own line to `out`,
    // until the script ends, a `quit` step, or the app quits. Returns the
    // exit status (0).
    int Run(std::istream& in, std::ostream& out);

    // True once a `quit` step ran or a scene quit the app.
    bool finished() const { return finished_; }

    // Steps n frames at the fixed step (stops early when the app quits).
    void StepFrames(long n);

  private:
    Json Tap(Vector2 topLeft);
    Json TapObject(std::string_view needle, bool byText);
    Json Key(std::string_view name);
    Json Type(std::string_view text);
    Json Prefs();
    void Pointer(InputEvent::Type type, Vector2 topLeft);

    Engine& engine_;
    RunnerHooks hooks_;
    bool finished_ = false;
};

}  // namespace engine::automation
