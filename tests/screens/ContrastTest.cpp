// Every text a player reads, measured as drawn: on each screen of every
// scene of the app (its first screen, each full-screen panel it can show,
// and a few screens reached by playing) the letters of every shown text
// stand out from what lies under them by at least 4.5 : 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/services/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/template/scene/LightsKeys.h"
#include "kit/PrefKeys.h"
#include "kit/TutorialTable.h"
#include "tests/screens/TextContrast.h"

namespace screens_test {
namespace {

using engine::GameObject;
using engine::testing::Harness;

constexpr double kMinimum = 4.5;
// Below this the letters are the colour of their ground: hidden, not faint.
constexpr double kHiddenOnPurpose = 1.05;

// A scene as a returning player opens it: help panels seen, notice accepted.
void Returning(Harness& h) {
    for (const tovani::TutorialInfo& t : tovani::TutorialTable())
        h.prefs().SetInt(std::string(t.key), 1);
    h.prefs().SetInt(tovani::kChimpFirstLaunchKey, 1);
    h.prefs().SetInt(std::string(lights::kTutorialInfo.key), 1);
    h.prefs().SetInt(tovani::keys::kTovaniConsent, 1);
}

// Letters that are part of a picture (the game icons built from letters)
// are not read; nor is the label of a button greyed out because it cannot
// be pressed now (its face drawn with the disabled tint), which tells only
// that it is off.
bool NotRead(const TextReading& r, const Harness& h) {
    if (r.path.find("/Icon/") != std::string::npos) return true;
    const GameObject* g = h.Find(r.path);
    const GameObject* button = g ? g->parent() : nullptr;
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!b || b->IsInteractable() || r.contrast >= kMinimum) return false;
    const engine::Graphic* face = b->targetGraphic.get();
    return face && face->tint.a < 1;
}

// The hidden panels of the scene that cover the whole canvas (a dimmer with
// a card): each is one more screen the player can meet.
std::vector<GameObject*> HiddenOverlays(Harness& h) {
    std::vector<GameObject*> out;
    std::function<void(GameObject*, int)> walk = [&](GameObject* g, int depth) {
        for (int i = 0; i < g->childCount(); ++i) {
            GameObject* c = g->GetChild(i);
            if (!c->activeSelf()) {
                const engine::Rect r = c->transform()->WorldRect();
                if (c->transform()->isRect && c->GetComponent<engine::Image>() &&
                    r.width >= engine::kCanvasWidth - 1 && r.height >= engine::kCanvasHeight - 1)
                    out.push_back(c);
            } else if (depth < 2) {
                walk(c, depth + 1);
            }
        }
    };
    for (GameObject* root : h.engine().Roots())
        if (root->GetComponent<engine::Canvas>()) walk(root, 0);
    return out;
}

struct Failure {
    std::string screen;
    TextReading reading;
};

void Check(Harness& h, engine::sdl::OffscreenCanvas& canvas, const std::string& screen,
           const GameObject* within, std::vector<Failure>& failures, int* measured) {
    static const bool log = std::getenv("TOVANI_CONTRAST_LOG") != nullptr;
    for (const TextReading& r : MeasureTexts(h.engine(), canvas, within)) {
        if (log)
            std::printf("%s%-40s %5.2f %s on %s  %s \"%s\"\n",
                        r.covered       ? "covered "
                        : NotRead(r, h) ? "not read "
                                        : "",
                        screen.c_str(), r.contrast, r.colour.ToHex().c_str(),
                        r.ground.ToHex().c_str(), r.path.c_str(), r.text.substr(0, 24).c_str());
        // Letters painted in the colour they lie on are hidden on purpose
        // (the chimp test's numbers once the trial starts).
        const bool hidden = r.contrast < kHiddenOnPurpose;
        if (r.covered || hidden || NotRead(r, h)) continue;
        ++*measured;
        if (r.contrast < kMinimum) failures.push_back({screen, r});
    }
}

// Screens reached by playing, by scene: the buttons pressed in turn, each
// followed by a second for its screen to settle.
struct Played {
    const char* scene;
    const char* screen;
    std::vector<const char*> taps;
    const char* within = nullptr;  // a panel on top: only its texts are read
};

const std::vector<Played>& PlayedScreens() {
    static const std::vector<Played> all = {
        {"CS_Game", "a question", {"ShowCategories", "Geography"}},
        {"CS_Game", "the categories", {"ShowCategories"}},
        {"ColorBlocks", "the board", {"playBtn"}},
        {"ColorBlocks", "the block skins", {"ShowCharacterSelectionScene"}},
        {"Quorvel/Scenes/2048Classic", "the 3 x 3 board", {"Size3x3"}},
        {"Quorvel/Scenes/2048Classic", "the 5 x 5 board", {"Size5x5"}},
        {"Quorvel/Scenes/2048Classic", "the 6 x 6 board", {"Size6x6"}},
        {"2048Falling", "the well", {"StartGame"}},
        {"2048Falling", "the characters", {"ShowCharacterSelectionScene"}},
        {"ChimpTest", "a trial", {"MasterStart"}},
        {"TileRecall", "a level", {"StartGame"}},
        {"TileRecall", "the settings", {"ShowSettingsUI"}, "settingsUI"},
        {"Memory", "the levels", {"openLevelUI"}},
        {"WordScramble", "a board", {"OnContinueButtonClicked"}},
        {"WordScramble", "the categories", {"OnCategoryButtonClicked"}},
        {"Crossword", "the sections", {"SectionsButton"}},
    };
    return all;
}

TEST(ScreenContrast, EveryTextOnEveryScreenReads) {
    engine::Resources::SetContentDir(std::filesystem::path(TOVANI_SOURCE_DIR) / "content");
    std::vector<Failure> failures;
    int measured = 0;
    for (const tovani::SceneEntry& e : tovani::SceneTable()) {
        SCOPED_TRACE(e.name);
        {
            Harness h(3);
            tovani::RegisterAllScenes(h.engine());
            Returning(h);
            ASSERT_TRUE(h.Load(e.name));
            h.StepSeconds(2);
            engine::sdl::OffscreenCanvas canvas;
            ASSERT_TRUE(canvas.ok());
            Check(h, canvas, e.name + ": first screen", nullptr, failures, &measured);
            for (GameObject* panel : HiddenOverlays(h)) {
                panel->SetActive(true);
                Check(h, canvas, e.name + ": " + panel->name, panel, failures, &measured);
                panel->SetActive(false);
            }
        }
        for (const Played& p : PlayedScreens()) {
            if (e.name != p.scene) continue;
            Harness h(3);
            tovani::RegisterAllScenes(h.engine());
            Returning(h);
            ASSERT_TRUE(h.Load(e.name));
            h.StepSeconds(1.5);
            for (const char* tap : p.taps) {
                ASSERT_TRUE(h.TapObject(tap)) << p.screen << ": " << tap;
                h.StepSeconds(1);
            }
            engine::sdl::OffscreenCanvas canvas;
            const GameObject* within = p.within ? h.Find(p.within) : nullptr;
            ASSERT_TRUE(!p.within || within) << p.within;
            Check(h, canvas, e.name + ": " + p.screen, within, failures, &measured);
        }
    }
    EXPECT_GT(measured, 300) << "texts measured";
    for (const Failure& f : failures)
        ADD_FAILURE() << f.screen << ": \"" << f.reading.text.substr(0, 40) << "\" ("
                      << f.reading.path << ") " << f.reading.colour.ToHex() << " on "
                      << f.reading.ground.ToHex() << " reads at " << f.reading.contrast << " : 1";
}

}  // namespace
}  // namespace screens_test
