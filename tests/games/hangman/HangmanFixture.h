// The hangman scene on the headless harness, with helpers to read the word in play and to
// press keys by letter.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Controls.h"
#include "games/hangman/scene/HMGameController.h"
#include "games/hangman/scene/HMLetterButton.h"
#include "games/hangman/scene/HangmanScene.h"
#include "kit/SoundManagerMS.h"

namespace hangman::test {

class HangmanGame {
  public:
    explicit HangmanGame(uint64_t seed = 5) : h(seed) {
        h.Register(kHangmanScene, BuildHangmanScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene and waits for the word to be masked; the help counts as seen unless
    // asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt("HangManfirstlaunch", 1);
        ASSERT_TRUE(h.Load(kHangmanScene));
        h.StepSeconds(0.1);
        ASSERT_NE(game().round(), nullptr);
    }

    HMGameController& game() { return *HMGameController::instance; }
    std::string Word() { return game().currentWord; }

    std::set<char> LettersOfWord() {
        std::set<char> letters;
        for (char c : Word())
            if (c >= 'A' && c <= 'Z') letters.insert(c);
        return letters;
    }
    std::string WrongLetters() {
        std::string wrong;
        const std::set<char> in = LettersOfWord();
        for (char c = 'A'; c <= 'Z'; ++c)
            if (!in.count(c)) wrong.push_back(c);
        return wrong;
    }

    bool Press(char letter) { return h.TapObject(std::string(1, letter)); }
    engine::Button* Key(char letter) {
        engine::GameObject* g = h.Find(std::string(1, letter));
        return g ? g->GetComponent<engine::Button>() : nullptr;
    }
    // The index of the one gallows picture shown, -1 if none or several.
    int ShownState() {
        int shown = -1;
        for (size_t i = 0; i < game().hangmanStates.size(); ++i) {
            if (game().hangmanStates[i]->activeSelf()) {
                if (shown >= 0) return -1;
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    std::string LastSound() {
        auto* sm = engine::FindObjectOfType<tovani::SoundManagerMS>(true);
        return sm && sm->mySources && sm->mySources->clip ? sm->mySources->clip->name() : "";
    }

    engine::testing::Harness h;
};

}  // namespace hangman::test
