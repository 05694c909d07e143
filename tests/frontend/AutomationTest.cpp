// The automation runner and the scene dump, on the UI test scene: steps
// act as a player would, answers are one JSON object each, bad lines answer
// an error and the run goes on, and time moves in fixed frames.
#include <gtest/gtest.h>

#include <sstream>

#include "app/TestScenes.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/services/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"

using namespace engine;
using engine::automation::Json;
using engine::automation::ScriptRunner;
using engine::testing::Harness;

namespace {

// Feeds one-line steps to a ScriptRunner and compares its JSON answers with the state of the
// engine behind it. SetUp loads the scene first and then builds the runner on that engine, with
// hooks that push input into the harness and note screenshots in shots without writing a file.
// Single steps go through Execute, whole scripts through the runner's stream loop, and the dump is
// also called directly. Steps share one live scene within a test, so each sees what the earlier
// ones did, while gtest gives every test a fresh fixture. The runner is declared after the harness
// and is therefore destroyed before it.
struct AutomationFixture : ::testing::Test {
    Harness h;
    std::vector<std::string> shots;
    std::unique_ptr<ScriptRunner> runner;
    void SetUp() override {
        h.Register(tovani::kUITestScene, tovani::BuildUITest);
        ASSERT_TRUE(h.Load(tovani::kUITestScene));
        automation::RunnerHooks hooks;
        hooks.push = [this](const InputEvent& e) { h.backend().Push(e); };
        hooks.screenshot = [this](const std::string& file, std::string& error) {
            // One file name stands for a failing write, so the error path can be tested; the
            // runner puts the step's name before this text and answers "screenshot: disk full".
            if (file == "fail.png") {
                error = "disk full";
                return false;
            }
            shots.push_back(file);
            return true;
        };
        runner = std::make_unique<ScriptRunner>(h.engine(), hooks);
    }
    // A blank line or a comment gives a null Json, which means there is nothing to answer.
    Json Run(const std::string& line) { return runner->Execute(line); }
    // The dumped object with this name.
    static Json Object(const Json& dump, const std::string& name) {
        // The first match in dump order wins, so a name looked up here should be unique in the
        // scene.
        for (const Json& o : dump["objects"])
            if (o["name"] == name) return o;
        // Indexing the null result gives null again, so a missing object shows up as a failed
        // comparison and not as an exception.
        return nullptr;
    }
};

TEST_F(AutomationFixture, TapsPressButtonsAndTheDumpShowsTheEffect) {
    Json before = Run("dump");
    ASSERT_EQ(before["ok"], true);
    EXPECT_EQ(before["scene"], "UITest");
    EXPECT_EQ(Object(before, "CounterText")["text"], "Taps: 0");

    Json tap = Run("tap-name TapButton");
    EXPECT_EQ(tap, Json({{"ok", true}, {"path", "UITestCanvas/TapButton"}}));
    Json byText = Run("tap-text Tap me");
    // The text belongs to the label inside the button, so the answer names the label, yet the
    // press still reaches the button and counts.
    EXPECT_EQ(byText["path"], "UITestCanvas/TapButton/Label");
    Json byPath = Run("tap-name UITestCanvas/TapButton");
    EXPECT_EQ(byPath["ok"], true);
    EXPECT_TRUE(Run("tap 280 650")["ok"]);  // the button's centre, top-left coordinates

    Json after = Run("dump");
    Json counter = Object(after, "CounterText");
    // Four taps arrived, one each by name, by text, by path and by coordinates.
    EXPECT_EQ(counter["text"], "Taps: 4");
    EXPECT_EQ(Object(after, "Indicator")["color"], "#30d060ff");
    // The disabled button does nothing and says so.
    EXPECT_EQ(Object(after, "DisabledButton")["interactable"], false);
    EXPECT_EQ(Object(after, "TapButton")["interactable"], true);
    Run("tap-name DisabledButton");
    // The count is still 4, so the tap aimed at the disabled button had no effect.
    EXPECT_EQ(Object(Run("dump"), "CounterText")["text"], "Taps: 4");
}

TEST_F(AutomationFixture, TheDumpDescribesEveryObject) {
    Json d = Run("dump");
    ASSERT_TRUE(d["objects"].is_array());
    EXPECT_GT(d["objects"].size(), 40u);
    for (const Json& o : d["objects"])
        for (const char* key : {"path", "name", "active", "tag", "rect", "components"})
            EXPECT_TRUE(o.contains(key)) << o["path"] << " lacks " << key;

    Json red = Object(d, "RedPanel");
    EXPECT_EQ(red["path"], "UITestCanvas/RedPanel");
    // The rectangle is x, y, width and height, with y measured down from the top.
    EXPECT_EQ(red["rect"], Json::array({60.0, 200.0, 300.0, 200.0}));
    EXPECT_EQ(red["color"], "#e04848ff");
    EXPECT_EQ(red["components"], Json::array({"Image"}));
    EXPECT_EQ(Object(d, "RadialFill")["fill"], 0.75);
    EXPECT_EQ(Object(d, "Main Camera")["tag"], "MainCamera");
    EXPECT_EQ(Object(d, "CheckToggle")["isOn"], true);
    // This compares with the double 0.3 and no tolerance, so a float widened as it is
    // (0.3000000119) would fail; the dump has to give the short decimal.
    EXPECT_EQ(Object(d, "Slider")["value"], 0.3);
    EXPECT_EQ(Object(d, "Icon_flag")["sprite"], "flag");

    // World objects through the camera, in the same top-left coordinates.
    Json sprite = Object(d, "WorldSprite");
    const Json& r = sprite["rect"];
    EXPECT_NEAR(r[0].get<double>() + r[2].get<double>() / 2, tovani::uitest::kWorldSpriteX, 1);
    EXPECT_NEAR(r[1].get<double>() + r[3].get<double>() / 2, tovani::uitest::kWorldSpriteY, 1);
    // 0.6 world units at 192 canvas units each make 115.2.
    EXPECT_NEAR(r[2].get<double>(), 0.6 * 192, 0.1);

    // Inactive objects are listed as such.
    h.Find("Indicator")->SetActive(false);
    EXPECT_EQ(Object(Run("dump"), "Indicator")["active"], false);
    // The dump lists inactive objects, but the tap steps look only among active ones.
    EXPECT_FALSE(Run("tap-name Indicator")["ok"]);
}

TEST_F(AutomationFixture, TimeMovesInFixedFrames) {
    uint64_t f0 = h.engine().time().frameCount;
    double t0 = h.engine().time().time;
    EXPECT_EQ(Run("frames 30")["frame"], f0 + 30);
    // 30 frames of 1/60 second make half a second.
    EXPECT_NEAR(h.engine().time().time - t0, 0.5, 1e-6);
    // One second is 60 more frames, 30 + 60 = 90 since the start.
    EXPECT_EQ(Run("wait 1")["frame"], f0 + 90);
    // 0.01 seconds is 0.6 of a frame and costs a whole one.
    EXPECT_EQ(Run("wait 0.01")["frame"], f0 + 91);
    Run("tap 10 10");  // a frame for the press, one for the release
    EXPECT_EQ(h.engine().time().frameCount, f0 + 93);
    Run("drag 540 1500 540 1300 0.5");  // down, 30 moves, up
    // Half a second of dragging is 30 frames of movement, and the press and the release take one
    // more each, which makes 32.
    EXPECT_EQ(h.engine().time().frameCount, f0 + 93 + 32);
    EXPECT_EQ(Run("dump")["timeScale"], 1.0);
}

TEST_F(AutomationFixture, DragScrollsAndKeysTypeIntoAField) {
    Json before = Object(Run("dump"), "Row1");
    Run("drag 540 1500 540 1300 0.3");
    // These frames let the scrolling settle before the row is measured again.
    Run("frames 30");
    Json after = Object(Run("dump"), "Row1");
    // The pointer went up by 200 units and y grows downwards, so the row's y must drop; the check
    // asks for more than 100 and does not pin the exact distance.
    EXPECT_LT(after["rect"][1].get<double>(), before["rect"][1].get<double>() - 100);

    EXPECT_TRUE(Run("tap-name NameField")["ok"]);
    EXPECT_TRUE(Run("type Ab 9")["ok"]);
    // Takes the 9 away again and leaves "Ab " with its space, to which the next key adds z.
    EXPECT_TRUE(Run("key Backspace")["ok"]);
    EXPECT_TRUE(Run("key z")["ok"]);
    EXPECT_TRUE(Run("key Ctrl+z")["ok"]);  // a chord types nothing
    // Modifier names are accepted in either case, and this chord types nothing either.
    EXPECT_TRUE(Run("key alt+Shift+x")["ok"]);
    // A quoted argument is read as a JSON string, which keeps the two leading spaces and turns the
    // escape into one character of two UTF-8 bytes.
    EXPECT_TRUE(Run("type \"  \\u00e9\"")["ok"]);
    EXPECT_EQ(h.Find("NameField")->GetComponent<InputField>()->text(), "Ab z  \xc3\xa9");
    EXPECT_TRUE(Run("key Return")["ok"]);
    // Return ends the editing, and the text typed so far stays in the field.
    EXPECT_FALSE(h.Find("NameField")->GetComponent<InputField>()->isFocused());
    EXPECT_EQ(Object(Run("dump"), "NameField")["input"], "Ab z  \xc3\xa9");
}

TEST_F(AutomationFixture, BadLinesAnswerAnErrorAndTheRunGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"jump 3", "unknown step 'jump'"},
        {"frames", "frames needs a whole number of frames"},
        {"frames -2", "frames needs a whole number of frames"},
        {"frames 1.5", "frames needs a whole number of frames"},
        {"frames 100001", "frames: at most 100000 in one step"},
        {"wait -1", "wait needs a time of 0 seconds or more"},
        {"wait soon", "not a number: 'soon'"},
        {"wait nan", "not a number: 'nan'"},
        {"tap 1", "tap needs 2 numbers"},
        {"tap 1 2 3", "tap needs 2 numbers"},
        {"tap x 2", "not a number: 'x'"},
        {"drag 1 2 3 4", "drag needs 5 numbers"},
        {"key", "key needs one key name"},
        {"key Hyper", "unknown key 'Hyper'"},
        {"key Meta+z", "unknown modifier 'meta'"},
        {"key Shift+z", "a chord needs Ctrl or Alt"},
        {"key Ctrl+Hyper", "unknown key 'Hyper'"},
        {"tap-name", "tap-name: missing argument"},
        {"tap-name Nobody", "no active object named 'Nobody'"},
        {"tap-text Nothing shows this", "no active object named or showing 'Nothing shows this'"},
        {"type \"unclosed", "type: the quoted argument is not a valid JSON string"},
        {"scene now", "scene takes no argument"},
        {"screenshot fail.png", "screenshot: disk full"},
        {"screenshot", "screenshot: missing argument"},
    };
    // All lines go to the same runner, so each case also shows that the errors before it did no
    // lasting harm.
    for (const Case& c : cases) {
        Json j = Run(c.line);
        EXPECT_EQ(j["ok"], false) << c.line;
        EXPECT_EQ(j["error"], c.error) << c.line;
    }
    EXPECT_TRUE(Run("   ").is_null());
    EXPECT_TRUE(Run("# a comment").is_null());
    EXPECT_EQ(Run("scene"), Json({{"ok", true}, {"scene", "UITest"}}));
    // The file name is the rest of the line, so it may contain spaces without quotes.
    EXPECT_EQ(Run("screenshot out dir/shot.png"),
              Json({{"ok", true}, {"file", "out dir/shot.png"}}));
    // Only the accepted shot is listed; the failing one returned before it was recorded.
    EXPECT_EQ(shots, std::vector<std::string>{"out dir/shot.png"});

    // `type` runs a frame a character, so it is capped like `frames`.
    const long frameBefore = Run("frames 0")["frame"].get<long>();
    // One character over the limit is refused as a whole, before the first one is typed.
    Json tooLong = Run("type " + std::string(100001, 'a'));
    EXPECT_EQ(tooLong["ok"], false);
    EXPECT_EQ(tooLong["error"], "type: at most 100000 characters in one step");
    EXPECT_EQ(Run("frames 0")["frame"].get<long>(), frameBefore) << "nothing was typed";
}

TEST_F(AutomationFixture, PrefsAnswerEveryKeyWithItsType) {
    h.prefs().SetInt("TovaniSound", 1);
    h.prefs().SetFloat("Volume", 0.5f);
    h.prefs().SetString("Name", "Ann \"A\"");
    Json p = Run("prefs");
    EXPECT_EQ(p["ok"], true);
    EXPECT_EQ(p["prefs"]["TovaniSound"], Json({{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(p["prefs"]["Volume"], Json({{"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(p["prefs"]["Name"], Json({{"type", "string"}, {"value", "Ann \"A\""}}));
    // The exact count also requires that the harness starts with no stored preferences.
    EXPECT_EQ(p["prefs"].size(), 3u);
}

TEST_F(AutomationFixture, AScriptRunsToItsEndOrUntilTheAppQuits) {
    // Of these seven lines the empty one gets no answer and the two after Escape are not reached,
    // which leaves four answers.
    std::istringstream in("scene\nbogus\n\ntap-name TapButton\nkey Escape\nscene\ndump\n");
    std::ostringstream out;
    // The result is 0 even though one line was bad: an error is reported in its answer and does
    // not fail the run.
    EXPECT_EQ(runner->Run(in, out), 0);
    EXPECT_TRUE(runner->finished());
    std::istringstream answers(out.str());
    std::vector<Json> lines;
    // Parsing line by line also proves that no answer spans several lines.
    for (std::string l; std::getline(answers, l);) lines.push_back(Json::parse(l));
    // The back key quits the test scene: nothing after it is answered.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["scene"], "UITest");
    EXPECT_EQ(lines[1]["ok"], false);
    EXPECT_EQ(lines[2]["ok"], true);
    EXPECT_EQ(lines[3], Json({{"ok", true}}));

    std::istringstream more("scene\n");
    std::ostringstream none;
    // Once finished, the runner answers nothing more, even when it is handed a new stream.
    runner->Run(more, none);
    EXPECT_EQ(none.str(), "");
}

// A line past the limit is answered with an error and never held whole; the
// lines around it run, the last one without a line break too.
TEST_F(AutomationFixture, AnOverlongLineIsRefusedAndTheRunGoesOn) {
    // The prefix adds 5 bytes to a text that already fills the limit, so the line is 1048581 bytes
    // long.
    const std::string huge = "type " + std::string(ScriptRunner::kMaxLineBytes, 'x');
    std::istringstream in("scene\n" + huge + "\nscene");
    std::ostringstream out;
    runner->Run(in, out);
    std::istringstream answers(out.str());
    std::vector<Json> lines;
    for (std::string l; std::getline(answers, l);) lines.push_back(Json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["scene"], "UITest");
    EXPECT_EQ(lines[1]["error"], "the line is longer than 1048576 bytes");
    EXPECT_EQ(lines[2]["scene"], "UITest");
}

TEST_F(AutomationFixture, QuitEndsTheRun) {
    std::istringstream in("quit\nscene\n");
    std::ostringstream out;
    EXPECT_EQ(runner->Run(in, out), 0);
    // The quit step itself is answered, in compact JSON with a single line break; the scene step
    // after it is not.
    EXPECT_EQ(out.str(), "{\"ok\":true}\n");
}

TEST(AutomationDumpTest, InvalidTextIsReplacedNotThrown) {
    Harness h;
    h.Register("S", [](Scene&) {
        // 0xff never occurs in valid UTF-8, and the 0xc3 in the text below opens a two-byte
        // character that is cut short, so both kinds of bad input are covered.
        GameObject* g = GameObject::CreateUI("Bad\xff name", Canvas::CreateRoot("C"));
        g->AddComponent<Text>()->text = "broken \xc3";
    });
    ASSERT_TRUE(h.Load("S"));
    std::string line = automation::ToLine(automation::DumpScene(h.engine()));
    EXPECT_NE(line.find("broken"), std::string::npos);
    // Answers are split at line breaks, so a raw one inside the dump would break it into two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // With exceptions turned off, a parse failure gives a discarded value, which this can test.
    EXPECT_FALSE(Json::parse(line, nullptr, false).is_discarded());
}

}  // namespace

// The dump works out paths, active flags and rectangles from each parent's,
// in one pass: it must agree with what each object says of itself, for UI
// and world objects, under rotation and scale, and stay linear in a tree
// thousands of levels deep (asking each object would cost the depth cubed).
TEST_F(AutomationFixture, TheDumpAgreesWithEachObjectAndTakesDeepTrees) {
    GameObject* canvas = h.Find("UITestCanvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* turned = GameObject::CreateUI("turned", canvas);
    // Rotation, uneven scale, stretched anchors and an off-centre pivot are combined so that a
    // rectangle derived wrongly from the parent's would differ visibly from the object's own.
    turned->transform()->SetLocalRotation(30);
    turned->transform()->SetLocalScale({2, 0.5f, 1});
    turned->transform()->anchorMin = {0.1f, 0.2f};
    turned->transform()->anchorMax = {0.6f, 0.9f};
    turned->transform()->pivot = {0.2f, 0.7f};
    turned->transform()->anchoredPosition = {15, -40};
    GameObject* inner = GameObject::CreateUI("inner", turned);
    inner->transform()->sizeDelta = {120, 80};
    // An inactive object must still be listed, with its own flag and rectangle.
    inner->SetActive(false);
    GameObject* world = GameObject::Create("world", nullptr);
    world->transform()->SetLocalPosition({1.5f, -2, 0});
    world->transform()->SetLocalRotation(-45);
    GameObject* box = GameObject::Create("box", world);
    box->AddComponent<BoxCollider2D>()->size = {2, 1};
    GameObject* deep = GameObject::CreateUI("deep", canvas);
    for (int i = 0; i < 3000; ++i) deep = GameObject::CreateUI("d", deep);
    h.Step();

    // Every object, depth first in sibling order, as the dump lists them.
    std::vector<GameObject*> all, stack;
    const auto roots = h.engine().Roots();
    // The last item pushed is popped first, so roots and children are pushed in reverse to come
    // out in sibling order. An explicit stack also avoids recursing 3000 levels.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.push_back(g);
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it)
            stack.push_back(it->get());
    }
    const Json dump = automation::DumpScene(h.engine());
    // Equal sizes are required first, because the loop below pairs both lists by index.
    ASSERT_EQ(dump["objects"].size(), all.size());
    size_t checked = 0, inDeep = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Json& o = dump["objects"][i];
        GameObject* g = all[i];
        ASSERT_EQ(o["name"], g->name);
        // Asking each object of the deep chain would take the cubic time.
        if (o["path"].get<std::string>().find("/deep/d") != std::string::npos) {
            ++inDeep;
            continue;
        }
        const Json self = automation::DumpObject(g);
        ASSERT_EQ(o["path"], g->Path());
        ASSERT_EQ(o["active"], g->activeInHierarchy()) << o["path"];
        // The rectangle is also compared on its own, within 0.02, so that a mismatch names the
        // object and the side before the whole-object check fails.
        const Rect r = automation::CanvasRectOf(g);
        for (int k = 0; k < 4; ++k) {
            const float expected[] = {r.x, r.y, r.width, r.height};
            ASSERT_NEAR(o["rect"][k].get<double>(), expected[k], 0.02) << o["path"] << " " << k;
        }
        ASSERT_EQ(o, self);
        ++checked;
    }
    // Guards against the path filter skipping nearly everything, which would let the loop pass
    // without comparing much.
    EXPECT_GT(checked, 10u);
    EXPECT_EQ(inDeep, 3000u);
    // Each level adds the two characters "/d", so the deepest path has 17 + 6000 = 6017
    // characters.
    EXPECT_EQ(automation::DumpObject(deep)["path"].get<std::string>().size(),
              std::string("UITestCanvas/deep").size() + 3000 * 2);
    EXPECT_EQ(automation::DumpObject(inner)["active"], false);
}
