// The level file is checked once per run for each text it holds: every scene
// that reads a damaged file still says so and locks the level, a changed
// file is checked afresh, and the check started ahead on a worker is the one
// the scenes then use.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "games/energylink/scene/Datas.h"
#include "tests/games/energylink/EnergyFixture.h"

namespace energylink::test {
namespace {

namespace fs = std::filesystem;

class LevelFileTest : public EnergyFixture {
  protected:
    fs::path content;
    std::vector<std::string> shipped;

    void SetUp() override {
        EnergyFixture::SetUp();
        content = h.dataDir() / "content";
        fs::create_directories(content);
        fs::copy(fs::path(TOVANI_SOURCE_DIR) / "content" / "datas", content / "datas",
                 fs::copy_options::recursive);
        std::ifstream in(content / "datas" / "datas");
        for (std::string line; std::getline(in, line);) shipped.push_back(line);
        ASSERT_EQ(shipped.size(), 260u);
        engine::Resources::SetContentDir(content);
        h.prefs().SetInt("levelPassed", 12);
    }

    void WriteLevels(const std::vector<std::string>& lines) {
        std::ofstream out(content / "datas" / "datas", std::ios::trunc);
        for (const std::string& l : lines) out << l << '\n';
    }

    int DamagedLines(const std::string& level) {
        int n = 0;
        for (const engine::LogLine& l : h.log().Lines())
            if (l.level == engine::LogLevel::Warning &&
                l.text.rfind("[Datas] Level " + level + " is damaged", 0) == 0)
                ++n;
        return n;
    }
};

TEST_F(LevelFileTest, EveryMenuReportsADamagedLevelAndAMendedFileIsReadAfresh) {
    std::vector<std::string> damaged = shipped;
    damaged[4] = "{\"not\": \"a level\"";
    WriteLevels(damaged);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        h.log().Clear();
        ASSERT_TRUE(h.Load("LevelMenu"));
        EXPECT_EQ(DamagedLines("5"), 1);
        EXPECT_EQ(h.Find("level5"), nullptr);  // shown locked
        EXPECT_NE(h.Find("level4"), nullptr);
        EXPECT_NE(h.Find("level6"), nullptr);
    }
    WriteLevels(shipped);
    h.log().Clear();
    ASSERT_TRUE(h.Load("LevelMenu"));
    EXPECT_EQ(DamagedLines("5"), 0);
    EXPECT_NE(h.Find("level5"), nullptr);

    // A file cut short: the count is reported and the missing levels stay locked.
    WriteLevels(std::vector<std::string>(shipped.begin(), shipped.begin() + 8));
    h.log().Clear();
    ASSERT_TRUE(h.Load("LevelMenu"));
    EXPECT_TRUE(
        h.log().Has(engine::LogLevel::Warning, "[Datas] The level file holds 8 lines, not 260."));
    EXPECT_NE(h.Find("level8"), nullptr);
    EXPECT_EQ(h.Find("level9"), nullptr);
}

// In a fresh copy of the test program: no scene has read the file yet.
TEST_F(EnergyFixture, TheLevelFileCheckedAheadIsTheOneTheScenesUse) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string text = *engine::Resources::LoadText(Datas::kShippedResource);
            bool ok = !Datas::IsChecked(text) && Datas::ReadAhead() && !Datas::ReadAhead();
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!Datas::IsChecked(text) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ok = ok && Datas::IsChecked(text);
            const CheckedLevels own = CheckedLevels::Check(text);
            GameManager2::init();
            GameData::getInstance().cLevel = 120;
            ok = ok && h.Load("Game") && main().level && own.levels[120] &&
                 WriteLevel(*main().level) == WriteLevel(*own.levels[120]);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace energylink::test
