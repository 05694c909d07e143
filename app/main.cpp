// The tovani executable: parses the command line, opens the data folder,
// settings and content, picks the backend (a window, or headless), registers
// every scene and runs the first one interactively, from a script, or for a
// number of frames before a screenshot.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/SceneTable.h"
#include "app/TestScenes.h"
#include "app/WindowPlace.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AppSettings.h"
#include "engine/services/DataDir.h"
#include "engine/services/Http.h"
#include "engine/services/Json.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Prefs.h"
#include "engine/services/ProcessGuards.h"
#include "engine/services/Resources.h"
#include "kit/Palette.h"
#include "kit/PictureStore.h"
#include "kit/PrefKeys.h"
#include "kit/GameRegistry.h"
#include "uifw/Utilities.h"

#ifndef TOVANI_VERSION
#define TOVANI_VERSION "0.0.0"
#endif

namespace {

constexpr const char* kPrefsFile = "prefs.sqlite3";

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tovani: %s\n", message.c_str());
    return status;
}

// The store the games use, set for the run and unset before it closes.
struct PrefsSlot {
    engine::Prefs prefs;
    explicit PrefsSlot(const std::filesystem::path& file) : prefs(file) {
        engine::Prefs::SetCurrent(&prefs);
    }
    ~PrefsSlot() { engine::Prefs::SetCurrent(nullptr); }
};

// OnApplicationQuit for every component and the backend's goodbye, as
// Engine::Run does when its loop ends (here the loop has already ended).
void FinishRun(engine::Engine& engine) {
    engine.Quit();
    engine.Run();
}

// The window's place at the last quit, kept in the data folder (not among the
// preferences, which clearing scores deletes).
constexpr const char* kWindowPlaceFile = "window.json";

bool ReadWindowPlace(int& x, int& y, int& w, int& h) {
    auto text = engine::DataDir::ReadText(kWindowPlaceFile, tovani::kMaxWindowPlaceBytes);
    if (!text) return false;
    tovani::WindowPlace place;
    std::string problem;
    if (!tovani::ParseWindowPlace(*text, place, problem)) {
        if (!problem.empty())
            engine::Log::Warning("[Window] " + std::string(kWindowPlaceFile) + " " + problem +
                                 "; fitting the screen");
        return false;
    }
    x = place.x;
    y = place.y;
    w = place.width;
    h = place.height;
    return true;
}

void WriteWindowPlace(int x, int y, int w, int h) {
    engine::DataDir::WriteText(kWindowPlaceFile, tovani::WriteWindowPlace({x, y, w, h}));
}

int RunApp(const tovani::CommandLine& cl) {
    // Folders and settings first: scenes read them as they start.
    if (cl.dataDir) engine::DataDir::SetRoot(*cl.dataDir);
    if (cl.contentDir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*cl.contentDir, ec))
            return Fail(2, "--content-dir: no folder '" + *cl.contentDir + "'");
        engine::Resources::SetContentDir(*cl.contentDir);
    }
    engine::AppSettings::SetCurrent(engine::AppSettings::Load(
        cl.config ? std::filesystem::path(*cl.config) : engine::AppSettings::DefaultFile()));

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (cl.script) {
        if (*cl.script == "-") {
            script = &std::cin;
        } else {
            std::error_code ec;
            if (std::filesystem::is_directory(*cl.script, ec))
                return Fail(2, "--script: cannot read '" + *cl.script + "': it is a folder");
            scriptFile.open(*cl.script);
            if (!scriptFile) return Fail(2, "--script: cannot read '" + *cl.script + "'");
            script = &scriptFile;
        }
    }
    bool batch = cl.script || cl.screenshot || cl.frames || cl.bench;
    if (cl.headless && !batch)
        return Fail(
            2,
            "--headless needs something to do: --script FILE|-, --frames N or --screenshot FILE");

    // A bench run plays with a throwaway data folder: its taps must never
    // touch the player's scores or settings.
    std::filesystem::path benchDir;
    if (cl.bench) {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "tovani-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return Fail(1, "--bench: cannot make a temporary data folder");
        benchDir = tmpl;
        engine::DataDir::SetRoot(benchDir);
    }
    struct BenchDirCleanup {
        std::filesystem::path dir;
        ~BenchDirCleanup() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } benchCleanup{benchDir};
    PrefsSlot prefs(engine::DataDir::Root() / kPrefsFile);
    if (cl.bench) {
        // Play the games, not their first-launch help or the privacy notice.
        prefs.prefs.SetInt(tovani::keys::kTovaniConsent, 1);
        for (const tovani::GameInfo* g : tovani::Games())
            if (g->help) prefs.prefs.SetInt(g->help->key, 1);
    }

    std::unique_ptr<engine::Backend> backend;
    engine::HeadlessBackend* headless = nullptr;
    engine::sdl::SdlBackend* window = nullptr;
    // Headless runs (tests, CI, scripts) never start a browser or mail
    // program: links are only logged.
    struct OpenerSlot {
        ~OpenerSlot() { engine::SetUrlOpener({}); }
    } openerSlot;
    if (cl.headless) {
        engine::SetUrlOpener([](const std::string& url) {
            (void)url;
            engine::Log::Info("[OpenUrl] Headless run: the link is only logged, not opened");
            return true;
        });
        auto b = std::make_unique<engine::HeadlessBackend>(engine::automation::ScriptRunner::kStep);
        headless = b.get();
        backend = std::move(b);
    } else {
        engine::sdl::WindowOptions wo;
        wo.width = cl.windowWidth;
        wo.height = cl.windowHeight;
        wo.fullscreen = cl.fullscreen;
        wo.launchColor = tovani::palette::kBackground;
        // Without --window: the place the window had last time, or a size
        // that fits the screen. Scripted runs always start the same way.
        if (!cl.windowGiven && !batch) {
            wo.fitToDisplay = true;
            wo.hasPlace = ReadWindowPlace(wo.x, wo.y, wo.width, wo.height);
        }
        std::string error;
        auto b = engine::sdl::SdlBackend::Open(wo, &error);
        if (!b) return Fail(1, error);
        window = b.get();
        if (batch) window->SetScripted(true);
        backend = std::move(b);
    }

    // Sound goes to SDL's audio device; without one (CI) the app is silent.
    engine::AudioSystem audio(cl.headless ? engine::AudioSystem::Mode::Headless
                                          : engine::AudioSystem::Mode::Device);

    engine::EngineOptions options;
    if (cl.seed) {
        options.seed = *cl.seed;
        options.seeded = true;
    }
    engine::Engine engine(std::move(backend), options);
    // The mixer's clock (it only frees ended voices when the device clocks it).
    engine.frameHooks.push_back(
        [&] { audio.Update(engine.time().frameCount, engine.time().unscaledDeltaTime); });
    // Web requests (the feedback form) advance once per frame, never blocking it.
    engine::Http http;
    engine::Http::SetCurrent(&http);
    struct HttpSlot {
        ~HttpSlot() { engine::Http::SetCurrent(nullptr); }
    } httpSlot;
    engine.frameHooks.push_back([&] {
        http.Poll();
        if (http.Pending() > 0) engine.RequestFrame();  // its answer is polled for
    });
    // Changes kept in memory while another process locks the store are
    // written once it is free (a check that never waits, once a second).
    engine.frameHooks.push_back([&] { prefs.prefs.Save(); });
    tovani::RegisterAllScenes(engine);
    tovani::RegisterTestScenes(engine);
    // A game's pictures are let go once the player has left it.
    engine.AddSceneLoadedListener([](engine::Scene&) { tovani::kit::PictureStore::SceneOpened(); });

    std::string first;
    if (cl.scene) {
        if (!engine.IsRegistered(*cl.scene)) {
            std::string names;
            for (const std::string& n : engine.SceneNames())
                names += (names.empty() ? "" : ", ") + n;
            return Fail(2, "--scene: no scene named '" + *cl.scene + "' (scenes: " + names + ")");
        }
        first = *cl.scene;
    } else if (engine.IsRegistered(tovani::kFirstScene)) {
        first = tovani::kFirstScene;
    } else if (!engine.SceneNames().empty()) {
        first = engine.SceneNames().front();
        engine::Log::Warning(std::string("scene '") + tovani::kFirstScene +
                             "' is not built yet, opening '" + first + "'");
    } else {
        return Fail(1, "no scenes are registered");
    }
    if (cl.bench) {
        tovani::uifw::ScopedClock benchClock(tovani::uifw::Utilities::EngineFrameClock());
        return tovani::RunBench(engine, *headless, cl.frames ? *cl.frames : 600, std::cout);
    }
    engine.LoadNow(first);
    // Scenes' art is drawn on workers while the first frames show, so
    // opening a game later costs no drawing in its switch frame.
    tovani::WarmUpScenes();

    if (!batch) {
        const int status = engine.Run();
        int x = 0, y = 0, w = 0, h = 0;
        if (window && window->Place(x, y, w, h)) WriteWindowPlace(x, y, w, h);
        return status;
    }

    // Batch runs: fixed 1/60 s frames, screenshots on the offscreen canvas.
    // The screen framework's millisecond tweens follow the frame clock too,
    // so a slide takes its frames however fast the machine runs them.
    tovani::uifw::ScopedClock frameClock(tovani::uifw::Utilities::EngineFrameClock());
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
    engine::automation::RunnerHooks hooks;
    hooks.push = [&](const engine::InputEvent& e) {
        if (headless) headless->Push(e);
        if (window) window->Push(e);
    };
    hooks.screenshot = [&](const std::string& file, std::string& error) {
        if (!canvas) canvas = std::make_unique<engine::sdl::OffscreenCanvas>();
        if (!canvas->ok()) {
            error = "no offscreen canvas";
            return false;
        }
        canvas->Render(engine);
        return canvas->WritePng(file, &error);
    };
    engine::automation::ScriptRunner runner(engine, hooks);

    long frames = cl.frames ? *cl.frames : (cl.screenshot && !cl.script ? 1 : 0);
    runner.StepFrames(frames);
    if (script && !runner.finished()) runner.Run(*script, std::cout);
    int status = 0;
    if (cl.screenshot) {
        std::string error;
        if (!hooks.screenshot(*cl.screenshot, error)) status = Fail(1, "--screenshot: " + error);
    }
    FinishRun(engine);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes writes fail (handled like a full disk) instead
    // of killing the app mid-save.
    engine::IgnoreFileSizeLimitSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    tovani::CommandLine cl;
    std::string error;
    if (!tovani::ParseCommandLine(args, cl, error)) {
        std::fprintf(stderr, "tovani: %s\n%s", error.c_str(), "Try 'tovani --help'.\n");
        return 2;
    }
    if (cl.help) {
        std::fputs(tovani::UsageText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("tovani %s\n", TOVANI_VERSION);
        return 0;
    }
    try {
        return RunApp(cl);
    } catch (const std::exception& ex) {
        return Fail(1, std::string("error: ") + ex.what());
    }
}
