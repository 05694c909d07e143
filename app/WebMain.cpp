// The web page's program: the same scenes, content and settings as the
// desktop app, in a canvas on the browser's frame loop. The data folder is
// the page's IndexedDB-backed /data; content and fonts are in the page's
// packaged file system. window.tovani.step(line) runs automation steps, the
// same as the desktop's --script, answering with the same JSON.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/SceneTable.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/web/WebLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Alert.h"
#include "engine/services/AppSettings.h"
#include "engine/services/DataDir.h"
#include "engine/services/Http.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/ui/Controls.h"
#include "kit/Palette.h"

// clang-format off
// Fetches content-NAME.js/.data (a game's pictures); 1 once it is in.
EM_JS(int, tovani_content_package, (const char* name), {
    return Module.tovaniContentPackage(UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

namespace {

// Scenes whose pictures are a package of their own, fetched when the scene
// is first opened (app/Web.cmake makes the packages).
struct LazyContent {
    const char* scene;
    const char* package;
};
constexpr LazyContent kLazyContent[] = {
    {"SlidingPuzzle", "SlidingPuzzle"},
    {"Memory", "Memory"},
    {"CS_Game", "Images"},
};

// Holds a switch to a scene until its pictures are in.
bool ContentReady(const std::string& scene) {
    for (const LazyContent& c : kLazyContent)
        if (scene == c.scene) return tovani_content_package(c.package) != 0;
    return true;
}

constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";
constexpr const char* kPrefsFile = "prefs.sqlite3";
constexpr const char* kSettingsFile = "/settings/settings.json";

// Everything the page keeps for its whole life (main returns at once).
struct Page {
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::Http> http;
    std::unique_ptr<engine::Engine> engine;
    engine::sdl::SdlBackend* backend = nullptr;
    engine::automation::RunnerHooks hooks;
    std::unique_ptr<engine::automation::ScriptRunner> runner;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
    std::string answer;  // the last step's answer, read by the page
};

Page& ThePage() {
    static Page page;
    return page;
}

int Start() {
    Page& page = ThePage();
    engine::web::UsePersistentFolder(kDataFolder);
    engine::Resources::SetContentDir(kContentFolder);
    // The site's own settings (addresses, the feedback endpoint): the
    // settings.json beside the page, put here by the start-up script.
    engine::AppSettings::SetCurrent(engine::AppSettings::Load(kSettingsFile));
    page.prefs = std::make_unique<engine::Prefs>(engine::DataDir::Root() / kPrefsFile);
    engine::Prefs::SetCurrent(page.prefs.get());

    engine::sdl::WindowOptions wo;
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssW > 0 && cssH > 0) {
        wo.width = static_cast<int>(cssW);
        wo.height = static_cast<int>(cssH);
    }
    wo.launchColor = tovani::palette::kBackground;
    std::string error;
    auto backend = engine::sdl::SdlBackend::Open(wo, &error);
    if (!backend) {
        std::fprintf(stderr, "tovani: %s\n", error.c_str());
        return 1;
    }
    page.backend = backend.get();
    // The launch colour is on the canvas: the page's first painted frame.
    EM_ASM({ Module.tovaniFirstPaintAt = performance.now(); });
    // Web Audio; the page resumes it on the first tap (browsers start it
    // suspended).
    page.audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Mode::Device);
    page.engine = std::make_unique<engine::Engine>(std::move(backend), engine::EngineOptions{});
    engine::Engine& engine = *page.engine;
    engine.frameHooks.push_back(
        [&engine] { ThePage().audio->Update(engine.time().frameCount, engine.time().unscaledDeltaTime); });
    page.http = std::make_unique<engine::Http>();
    engine::Http::SetCurrent(page.http.get());
    engine.frameHooks.push_back([] { ThePage().http->Poll(); });
    tovani::RegisterAllScenes(engine);
    engine.sceneLoadGate = ContentReady;

    if (const std::string refusal = engine::web::StorageRefusal(); !refusal.empty()) {
        engine::Alert::Show("Progress not kept",
                            "This browser does not let the page keep data, so scores and saves "
                            "last only until the page is closed. The games play as usual.",
                            "OK");
    }

    engine::automation::RunnerHooks& hooks = page.hooks;
    hooks.push = [](const engine::InputEvent& e) { ThePage().backend->Push(e); };
    hooks.screenshot = [](const std::string& file, std::string& why) {
        Page& p = ThePage();
        if (!p.canvas) p.canvas = std::make_unique<engine::sdl::OffscreenCanvas>();
        if (!p.canvas->ok()) {
            why = "no offscreen canvas";
            return false;
        }
        p.canvas->Render(*p.engine);
        return p.canvas->WritePng(file, &why);
    };
    page.runner = std::make_unique<engine::automation::ScriptRunner>(engine, hooks);

    engine.LoadNow(tovani::kFirstScene);
    tovani::WarmUpScenes();
    engine::web::LoopOptions loop;
    loop.busy = [] { return ThePage().http->Pending() > 0; };
    engine::web::StartMainLoop(engine, *page.backend, std::move(loop));
    EM_ASM({ if (Module.tovaniStarted) Module.tovaniStarted(); });
    return 0;
}

}  // namespace

extern "C" {
// One automation step; the answer as JSON text ("null" for a blank or
// comment line), valid until the next step.
EMSCRIPTEN_KEEPALIVE const char* tovani_step(const char* line) {
    Page& page = ThePage();
    try {
        if (!page.runner) {
            page.answer = R"({"ok":false,"error":"the page has not started"})";
        } else {
            page.answer = page.runner->Execute(line ? line : "").dump();
            if (page.runner->finished()) {
                // "quit", or the back key on the start menu: the page stays,
                // and so does a runner for the next step.
                engine::web::LeavePage(*page.engine);
                page.runner = std::make_unique<engine::automation::ScriptRunner>(*page.engine,
                                                                                 page.hooks);
            }
        }
    } catch (const std::exception& e) {
        engine::automation::Json j = {{"ok", false}, {"error", e.what()}};
        page.answer = j.dump();
    }
    engine::web::Wake();
    return page.answer.c_str();
}

// 1 while a text field has the focus: the page then shows the phone's
// keyboard (index.html focuses a hidden input).
EMSCRIPTEN_KEEPALIVE int tovani_text_focus() {
    Page& page = ThePage();
    if (!page.engine) return 0;
    for (engine::InputField* f : page.engine->FindObjectsOfType<engine::InputField>())
        if (f->isFocused()) return 1;
    return 0;
}

// Text typed on the phone's keyboard, as the desktop's typed characters.
EMSCRIPTEN_KEEPALIVE void tovani_type(const char* text) {
    Page& page = ThePage();
    if (!page.backend || !text || !*text) return;
    engine::InputEvent e(engine::InputEvent::Type::Text);
    e.text = text;
    page.backend->Push(e);
    engine::web::Wake();
}
}

int main() {
    try {
        return Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovani: error: %s\n", e.what());
        return 1;
    }
}
