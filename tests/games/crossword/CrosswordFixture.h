// The crossword scene on the headless harness, with helpers that play it as
// a player would: open a level from the sections screen, and fill the grid
// word by word with the on-screen keys or with hardware keys.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/DataDir.h"
#include "engine/testing/Harness.h"
#include "games/crossword/scene/CrosswordController.h"
#include "games/crossword/scene/CrosswordScene.h"
#include "uifw/Utilities.h"

namespace crossword::test {

class CrosswordFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{3};
    // Slides and page turns run on the simulated clock, frame by frame.
    tovani::uifw::ScopedClock clock{tovani::uifw::Utilities::EngineFrameClock()};

    void SetUp() override {
        h.Register(kCrosswordScene, BuildCrosswordScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    void Load() {
        ASSERT_TRUE(h.Load(kCrosswordScene));
        h.Step(3);
    }

    CrosswordController& ctl() { return *engine::FindObjectOfType<CrosswordController>(true); }
    std::string Text(const std::string& name) { return h.TextOf(name); }
    bool Shown(const std::string& name) { return h.IsActive(name); }
    void Tap(const std::string& name) {
        ASSERT_TRUE(h.TapObject(name)) << name;
        h.Step(1);
    }
    static std::string Section(int section) {
        return "CrosswordCanvas/Screens/Screen_sections/SectionsView/sectionContainer/Section" +
               std::to_string(section);
    }
    static std::string Page(int section) {
        return Section(section) + "/buttonContainerMarker/ButtonPage/";
    }

    // From the main screen: the sections screen, then a level of the first page.
    void OpenLevel(int section, int level) {
        Tap("SectionsButton");
        h.Step(30);
        Tap(Page(section) + "Level" + std::to_string(level));
        h.Step(30);
        ASSERT_NE(ctl().activeCrossword(), nullptr);
    }

    // The across words of the open puzzle by their first cell; together they
    // cover every white cell.
    std::vector<std::pair<Pos, std::string>> AcrossWords() {
        const Crossword& c = *ctl().activeCrossword();
        std::vector<std::pair<Pos, std::string>> out;
        std::set<std::pair<int, int>> seen;
        for (const auto& row : c.cells)
            for (const CrosswordCell& cell : row) {
                if (cell.isBlock ||
                    !seen.insert({cell.acrossStartPos.rowIndex, cell.acrossStartPos.colIndex})
                         .second)
                    continue;
                std::string word;
                for (int col = cell.acrossStartPos.colIndex; col <= cell.acrossEndPos.colIndex;
                     ++col)
                    word += static_cast<char>(
                        c.cells[cell.acrossStartPos.rowIndex][col].correctCharacter);
                out.push_back({cell.acrossStartPos, word});
            }
        return out;
    }

    std::string CellName(Pos p) {
        return "GridCell" + std::to_string(p.rowIndex) + "_" + std::to_string(p.colIndex);
    }

    std::string CellText(Pos p) {
        return Text("CrosswordCanvas/Screens/Screen_game/gridCellParent/" + CellName(p) +
                    "/characterText");
    }

    void SelectAcross(Pos start) {
        Tap(CellName(start));
        if (ctl().session().selectedDirection() != Direction::Across)
            Tap("OnSwitchDirectionsButtonClicked");
        ASSERT_EQ(ctl().session().selectedDirection(), Direction::Across);
    }

    // Types every across word with the on-screen keys; `skipLast` letters
    // of the last word are left out.
    void SolveWithOnScreenKeys(int skipLast = 0) {
        auto words = AcrossWords();
        for (size_t w = 0; w < words.size(); ++w) {
            SelectAcross(words[w].first);
            std::string letters = words[w].second;
            if (w + 1 == words.size())
                letters.resize(letters.size() - static_cast<size_t>(skipLast));
            for (char ch : letters) {
                Tap(std::string("Key") + static_cast<char>(ch - 'a' + 'A'));
            }
            if (w + 1 < words.size()) Tap("KeyClose");
        }
    }

    void SolveWithHardwareKeys() {
        for (const auto& [start, word] : AcrossWords()) {
            SelectAcross(start);
            for (char ch : word) {
                h.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) +
                                                   (ch - 'a')));
                h.Step(1);
            }
        }
    }
};

}  // namespace crossword::test
