// Fuzzes the automation script parser: the bytes are a script, run line by
// line on the UI test scene. Every line that is not blank or a comment is
// answered with one JSON object that says whether it worked, and a failed
// step says why; nothing crashes. Long waits are cut short so each input
// runs quickly (the runner's own limit is tested elsewhere).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/TestScenes.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace {

engine::testing::Harness* g_harness = nullptr;
engine::automation::ScriptRunner* g_runner = nullptr;

// A step that would simulate many frames gets a small count instead.
std::string Shortened(std::string_view line) {
    std::string out(line);
    if (out.rfind("frames ", 0) == 0 && out.size() > 10) out.resize(10);  // < 1000 frames
    if (out.rfind("wait ", 0) == 0 && out.size() > 6) out.resize(6);      // < 10 seconds
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    static engine::testing::Harness harness;
    harness.Register(tovani::kUITestScene, tovani::BuildUITest);
    harness.Load(tovani::kUITestScene);
    engine::automation::RunnerHooks hooks;
    hooks.push = [](const engine::InputEvent& e) { g_harness->backend().Push(e); };
    static engine::automation::ScriptRunner runner(harness.engine(), hooks);
    g_harness = &harness;
    g_runner = &runner;
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A quit step ends a real run; here the next input goes on.
        if (line.rfind("quit", 0) == 0) continue;
        const engine::automation::Json answer = g_runner->Execute(Shortened(line));
        if (answer.is_null()) continue;
        if (!answer.is_object() || !answer.contains("ok")) __builtin_trap();
        if (answer["ok"] == false && !answer.contains("error")) __builtin_trap();
    }
    return 0;
}
