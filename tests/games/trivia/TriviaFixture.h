// A headless "CS_Game" for the scene tests: the real scene builder, a
// stand-in start menu, and helpers that play as a finger would: choose a
// category, find the right (or a wrong) answer on screen and tap it, go on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AppSettings.h"
#include "engine/services/Http.h"
#include "engine/testing/Harness.h"
#include "games/trivia/scene/OrbDynamicXML.h"
#include "games/trivia/scene/OrbGameController.h"
#include "games/trivia/scene/TriviaScene.h"

namespace Orbet::testing {

class TriviaGame {
  public:
    explicit TriviaGame(uint64_t seed = 1, engine::AppSettings settings = {}) : h(seed) {
        engine::AppSettings::SetCurrent(settings);
        OrbDynamicXML::questionsFromAddress().clear();
        h.Register(kTriviaScene, BuildTriviaScene);
        h.Register("CS_StartMenu", [](engine::Scene&) {});
        h.engine().frameHooks.push_back([] { engine::Http::Current().Poll(); });
    }
    ~TriviaGame() { engine::AppSettings::SetCurrent({}); }

    bool Load() { return h.Load(kTriviaScene); }
    OrbGameController& game() const { return *OrbGameController::Instance(); }
    const QuizRules& rules() const { return game().rules(); }
    // Paths are written from the scene's canvas ("Answers/Answer1").
    static std::string P(const std::string& name) {
        return name.find('/') == std::string::npos ? name : "GameUI/" + name;
    }
    bool Shown(const std::string& name) const { return h.IsActive(P(name)); }
    std::string Text(const std::string& name) const { return h.TextOf(P(name)); }
    bool Tap(const std::string& name) { return h.TapObject(P(name)); }
    // Every category open, as if each one before it had been won.
    void UnlockAll() {
        for (const ShippedCategory& c : kShippedCategories)
            h.prefs().SetInt(std::string(c.name) + "Completed", 1);
    }

    // From the start panel to the first question of a category.
    bool Choose(const std::string& category, int players = 1) {
        if (players > 1) game().SetNumberOfPlayers(static_cast<float>(players));
        if (!h.TapObject("ShowCategories")) return false;
        h.Step(2);
        if (!h.TapObject(category)) return false;
        h.StepSeconds(1.2);  // the loader's wait, then the first question
        return rules().askingQuestion;
    }
    // The slot of the right answer, or of a wrong one not tried yet.
    int Slot(bool right) const {
        const Types::Question* q = rules().Current();
        if (!q) return -1;
        for (int i = 0; i < static_cast<int>(q->answers.size()); ++i)
            if (q->answers[static_cast<size_t>(i)].isCorrect == right &&
                (right || !rules().triedSlots[static_cast<size_t>(i)]))
                return i;
        return -1;
    }
    bool Answer(bool right) {
        const int slot = Slot(right);
        if (slot < 0) return false;
        const bool tapped = Tap("Answers/Answer" + std::to_string(slot + 1));
        h.Step(2);
        return tapped;
    }
    // After a result: the follow-up is up; tap to go on and wait for the next question.
    void Continue() {
        h.TapObject("ButtonContinue");
        h.StepSeconds(0.8);
    }

    engine::testing::Harness h;
};

}  // namespace Orbet::testing
