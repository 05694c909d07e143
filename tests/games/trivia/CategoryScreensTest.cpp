// The category screens on the real scene: a broken shipped set is left out
// while the others play, the wheel unlocks with the best score and plays
// categories in turn, the grid's shape follows the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/services/Resources.h"
#include "engine/ui/EventSystem.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbCategorySelector.h"
#include "games/trivia/scene/TriviaKeys.h"
#include "tests/games/trivia/TriviaFixture.h"

namespace Orbet::testing {
namespace {

namespace fs = std::filesystem;

// The shipped content copied to a folder of the test's own, with one set
// broken; the real content folder is put back afterwards.
class BrokenContent {
  public:
    explicit BrokenContent(const fs::path& dir, const std::string& set, const std::string& text)
        : dir_(dir) {
        const fs::path source = engine::Resources::ContentDir();
        fs::create_directories(dir_);
        fs::copy(source / "Trivia", dir_ / "Trivia", fs::copy_options::recursive);
        fs::copy(source / "Images", dir_ / "Images", fs::copy_options::recursive);
        std::ofstream(dir_ / "Trivia" / set, std::ios::binary) << text;
        engine::Resources::SetContentDir(dir_);
    }
    ~BrokenContent() { engine::Resources::SetContentDir({}); }

  private:
    fs::path dir_;
};

TEST(TriviaCategories, ABrokenShippedSetIsLeftOutAndTheOthersPlay) {
    struct Case {
        const char* file;
        const char* category;
        std::string text;
    };
    const Case cases[] = {
        {"Sport.xml", "Sport", "<data-set><record><Question>Half a file"},
        {"Science.xml", "Science",
         "<data-set><record><Question>Q</Question><Bonus>12.5</Bonus></record></data-set>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        TriviaGame t(21);
        BrokenContent content(t.h.dataDir() / "content", c.file, c.text);
        t.UnlockAll();
        ASSERT_TRUE(t.Load());
        EXPECT_TRUE(
            t.h.log().Contains(std::string(c.category) + ": Trivia/" + c.file + " did not load"));
        ASSERT_TRUE(t.h.TapObject("ShowCategories"));
        t.h.Step(2);
        EXPECT_EQ(t.h.Find("GameUI/CategoryScreen/CategoryGrid/" + std::string(c.category)),
                  nullptr);
        ASSERT_TRUE(t.h.TapObject("Geography"));
        t.h.StepSeconds(1.2);
        ASSERT_TRUE(t.rules().askingQuestion);
        EXPECT_GE(t.rules().questions.size(), 50u);
    }
}

// More categories than the grid's five rows: the rows get shorter so that
// every one stays on the screen, apart from the others and the buttons below,
// tall enough to read and tap; the last is reached by touch and by the keys.
TEST(TriviaCategories, EveryCategoryFitsOnTheGridAndTheLastIsReachedByTapAndKeys) {
    ASSERT_GT(std::size(kShippedCategories), 10u);
    for (bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "keys" : "tap");
        TriviaGame t(23);
        t.UnlockAll();
        ASSERT_TRUE(t.Load());
        ASSERT_TRUE(t.h.TapObject("ShowCategories"));
        t.h.Step(2);
        const std::string grid = "GameUI/CategoryScreen/CategoryGrid/";
        const engine::Rect canvas = t.h.Find("GameUI")->transform()->WorldRect();
        std::vector<engine::Rect> boxes = {
            t.h.Find("GameUI/CategoryScreen/OpenWheel")->transform()->WorldRect(),
            t.h.Find("GameUI/CategoryScreen/MainMenu")->transform()->WorldRect()};
        auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() &&
                   b.yMin() < a.yMax();
        };
        for (const ShippedCategory& c : kShippedCategories) {
            SCOPED_TRACE(c.name);
            engine::GameObject* entry = t.h.Find(grid + c.name);
            ASSERT_NE(entry, nullptr);
            ASSERT_TRUE(entry->activeInHierarchy());
            const engine::Rect r = entry->transform()->WorldRect();
            EXPECT_GE(r.height, 120);
            EXPECT_GE(r.xMin(), canvas.xMin());
            EXPECT_LE(r.xMax(), canvas.xMax());
            EXPECT_GE(r.yMin(), canvas.yMin());
            EXPECT_LE(r.yMax(), canvas.yMax());
            for (const engine::Rect& other : boxes) EXPECT_FALSE(overlap(r, other));
            boxes.push_back(r);
        }
        const std::string last = std::size(kShippedCategories) > 0
                                     ? kShippedCategories[std::size(kShippedCategories) - 1].name
                                     : "";
        if (keys) {
            engine::EventSystem* es = engine::EventSystem::current();
            ASSERT_NE(es, nullptr);
            // Down to the last row, then across to the last entry.
            for (int i = 0; i < 20 && es->currentSelectedGameObject() != t.h.Find(grid + last);
                 ++i) {
                engine::GameObject* before = es->currentSelectedGameObject();
                t.h.Key(engine::KeyCode::DownArrow);
                t.h.Step(2);
                if (es->currentSelectedGameObject() == before) {
                    t.h.Key(engine::KeyCode::RightArrow);
                    t.h.Step(2);
                }
            }
            ASSERT_EQ(es->currentSelectedGameObject(), t.h.Find(grid + last));
            t.h.Key(engine::KeyCode::Return);
        } else {
            ASSERT_TRUE(t.h.TapObject(grid + last));
        }
        t.h.StepSeconds(1.2);
        ASSERT_TRUE(t.rules().askingQuestion);
        EXPECT_EQ(t.rules().currentCategory, last);
    }
}

TEST(TriviaCategories, TheWheelOpensWithTheBestScoreAndPlaysInTurn) {
    {
        TriviaGame t(22);
        ASSERT_TRUE(t.Load());
        t.h.TapObject("ShowCategories");
        t.h.Step(2);
        EXPECT_EQ(t.Text("CategoryScreen/OpenWheel/Text"), "Get 1000 points in Single Player");
        t.h.TapObject("OpenWheel");
        t.h.Step(2);
        EXPECT_FALSE(t.Shown("CategoryWheel"));
    }
    TriviaGame t(22);
    t.h.prefs().SetFloat(keys::kHighScore, 1000);
    ASSERT_TRUE(t.Load());
    t.h.TapObject("ShowCategories");
    t.h.Step(2);
    EXPECT_EQ(t.Text("CategoryScreen/OpenWheel/Text"), "CHALLENGE WHEEL");
    ASSERT_TRUE(t.h.TapObject("OpenWheel"));
    t.h.StepSeconds(1.5);
    ASSERT_TRUE(t.Shown("CategoryWheel"));
    auto* wheel = t.h.Find("GameUI/CategoryWheel")->GetComponent<OrbCategorySelector>();
    ASSERT_NE(wheel, nullptr);
    // Every shipped category has its slice.
    const size_t count = std::size(kShippedCategories);
    ASSERT_EQ(wheel->categories.size(), count);
    const float slice = 360.0f / static_cast<float>(count);
    EXPECT_FLOAT_EQ(wheel->sliceAngle, slice);
    EXPECT_FLOAT_EQ(wheel->sliceSize, 1.0f / static_cast<float>(count));
    EXPECT_NEAR(wheel->WheelAngle(), 0, 0.01);
    // Entry i stands i slices round the wheel.
    for (size_t i = 0; i < wheel->categories.size(); ++i) {
        engine::GameObject* entry = wheel->categories[i]->categoryObject.get();
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->transform()->localRotation(), slice * static_cast<float>(i));
    }
    const std::string first = wheel->categories[0]->categoryName;
    const std::string second = wheel->categories[1]->categoryName;

    ASSERT_TRUE(t.h.TapObject("StartGame"));
    t.h.StepSeconds(1.2);
    EXPECT_FALSE(t.Shown("CategoryWheel"));
    ASSERT_TRUE(t.rules().askingQuestion);
    // The question on screen is one of the first category's.
    bool fromFirst = false;
    for (const auto& q : wheel->categories[0]->questions)
        fromFirst = fromFirst || q.question == t.rules().Current()->question;
    EXPECT_TRUE(fromFirst) << first;
    // Win it: the wheel comes back, turned to the next category.
    for (int q = 0; q < 12 && !t.rules().isGameOver; ++q) {
        t.Answer(true);
        t.Continue();
    }
    t.h.StepSeconds(1.5);
    ASSERT_TRUE(t.Shown("CategoryWheel")) << first;
    EXPECT_FALSE(t.Shown("victoryCanvas"));
    EXPECT_NEAR(wheel->WheelAngle(), -slice, 0.01) << second;
    EXPECT_FALSE(wheel->categories[0]->categoryObject->activeSelf());
    EXPECT_EQ(wheel->currentCategory, 1);
}

}  // namespace
}  // namespace Orbet::testing

namespace Orbet::testing {
namespace {

TEST(TriviaCategories, SubcategoriesPlayInTheirOrder) {
    engine::testing::Harness h(24);
    h.Register("Subcategories", [](engine::Scene&) {
        auto make = [](const std::string& name, int n) {
            auto* c = engine::GameObject::Create(name)->AddComponent<Category>();
            c->categoryName = name;
            for (int i = 0; i < n; ++i) {
                Types::Question q;
                q.question = name + std::to_string(i);
                c->questions.push_back(q);
            }
            return c;
        };
        Category* parent = make("Both", 0);
        parent->subcategories = {make("Ten", 10), make("Fifteen", 15)};
    });
    ASSERT_TRUE(h.Load("Subcategories"));
    auto* both = h.Find("Both")->GetComponent<Category>();
    both->UpdateSubcategories();
    ASSERT_EQ(both->questions.size(), 25u);
    EXPECT_EQ(both->questions.front().question, "Ten0");
    EXPECT_EQ(both->questions[9].question, "Ten9");
    EXPECT_EQ(both->questions[10].question, "Fifteen0");
    EXPECT_EQ(both->questions.back().question, "Fifteen14");
    // Its set writes and reads back whole.
    const std::string xml = both->SaveXml();
    both->questions.clear();
    EXPECT_EQ(both->LoadXml(xml, false).size(), 25u);
    EXPECT_EQ(both->xmlRecords, 25);
    EXPECT_EQ(both->LoadXml("<not xml", true).size(), 25u);  // a bad set changes nothing
}

// Taps all over every screen, keys in between, for a long while: the game
// never stops answering and nothing is logged as an error.
TEST(TriviaScene, RandomTapsAndKeysNeverBreakIt) {
    TriviaGame t(25);
    t.UnlockAll();
    t.h.prefs().SetFloat(keys::kHighScore, 2000);
    ASSERT_TRUE(t.Load());
    std::mt19937 rng(99);
    const engine::KeyCode keys[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha3,
                                    engine::KeyCode::Space, engine::KeyCode::DownArrow,
                                    engine::KeyCode::Return};
    int reloads = 0;
    for (int i = 0; i < 1500; ++i) {
        if (i % 7 == 3) {
            t.h.Key(keys[rng() % std::size(keys)]);
        } else {
            t.h.Tap(static_cast<float>(rng() % 1080), static_cast<float>(rng() % 1920));
        }
        t.h.Step(static_cast<int>(rng() % 12));
        if (t.h.SceneName() != kTriviaScene) {
            ASSERT_EQ(t.h.SceneName(), "CS_StartMenu");
            ASSERT_TRUE(t.Load());
            ++reloads;
        }
    }
    EXPECT_EQ(t.h.log().Count(engine::LogLevel::Error), 0);
    EXPECT_GT(reloads, 0);  // the menu buttons were found too
}

}  // namespace
}  // namespace Orbet::testing
