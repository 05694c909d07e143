// The word search scene on the headless harness, with helpers to wait for a puzzle and to
// draw lines between cells as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/wordsearch/scene/DrawLines.h"
#include "games/wordsearch/scene/WordSearch.h"
#include "games/wordsearch/scene/WordSearchScene.h"
#include "kit/SoundManagerMS.h"

namespace wordsearch::test {

class WordSearchGame {
  public:
    explicit WordSearchGame(uint64_t seed = 5) : h(seed) {
        h.Register(kWordSearchScene, BuildWordSearchScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
        h.prefs().SetInt("WordSearchfirstlaunch", 1);
    }

    void Load() { ASSERT_TRUE(h.Load(kWordSearchScene)); }

    WordSearch& game() { return *engine::FindObjectOfType<WordSearch>(true); }
    DrawLines& drawer() { return *engine::FindObjectOfType<DrawLines>(true); }

    // Steps until the grid is shown and the start overlay has faded.
    void WaitForPlay(double maxSeconds = 10) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (!game().characters.empty() && !game().fade && !game().Generating()) {
                h.Step(2);
                return;
            }
            h.Step();
        }
        FAIL() << "the puzzle never came into play";
    }

    // Waits for the category buttons to be in, then taps one.
    void ChooseCategory(int index) {
        h.StepSeconds(1.5);
        ASSERT_TRUE(h.TapObject("GameUI/categoryPanel/categoryList/" + std::to_string(index)));
        h.Step();
    }

    engine::Vector2 CellPoint(int index) { return h.CenterOf(game().CellObject(index)); }
    void Line(int from, int to) {
        const engine::Vector2 a = CellPoint(from), b = CellPoint(to);
        h.Drag(a.x, a.y, b.x, b.y, 0.15);
        h.Step();
    }
    // Marks every word of the puzzle, the first one drawn backwards.
    void FindAll() {
        const auto words = game().wordList().words();
        for (size_t i = 0; i < words.size(); ++i) {
            if (i == 0) {
                Line(words[i].endPosition, words[i].startPosition);
            } else {
                Line(words[i].startPosition, words[i].endPosition);
            }
        }
    }
    int KeptLines() { return static_cast<int>(drawer().lines.size()); }
    std::string LastSound() {
        auto* sm = engine::FindObjectOfType<tovani::SoundManagerMS>(true);
        return sm && sm->mySources && sm->mySources->clip ? sm->mySources->clip->name() : "";
    }

    engine::testing::Harness h;
};

}  // namespace wordsearch::test
