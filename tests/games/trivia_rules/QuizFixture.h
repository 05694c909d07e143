// A quiz on a map-backed store with no shuffling, and questions made to order.
#pragma once

#include <string>
#include <vector>

#include "games/trivia/rules/QuizRules.h"

namespace trivia_test {

using tovani::base::MapStore;

// The "asked" marks in the store.
inline int AskedMarks(const MapStore& store) {
    int n = 0;
    for (const auto& [key, value] : store.values)
        if (key.starts_with(Orbet::kAskedKeyPrefix)) ++n;
    return n;
}

// Answer 0 is the correct one.
inline Orbet::Types::Question MakeQuestion(const std::string& text, float bonus = 100,
                                           int answers = 4) {
    Orbet::Types::Question q;
    q.question = text;
    q.bonus = bonus;
    for (int i = 0; i < answers; ++i) {
        Orbet::Types::Answer a;
        a.answer = text + " answer " + std::to_string(i);
        a.isCorrect = i == 0;
        q.answers.push_back(a);
    }
    return q;
}

inline std::vector<Orbet::Types::Question> MakeQuestions(int n, float bonus = 100) {
    std::vector<Orbet::Types::Question> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeQuestion("Q" + std::to_string(i), bonus));
    return out;
}

// A quiz with `players` slots; no shuffling (the random source returns the
// low end), so positions are predictable.
struct Quiz {
    explicit Quiz(int playerSlots = 1, int taking = 1)
        : rules(
              store, [](int lo, int) { return lo; }, "CS_GameHighScore") {
        for (int i = 0; i < playerSlots; ++i) {
            Orbet::Types::Player p;
            p.name = "Player " + std::to_string(i + 1);
            rules.players.push_back(p);
        }
        rules.settings.numberOfPlayers = taking;
        rules.settings.randomizeQuestions = false;
        rules.settings.randomizeAnswers = false;
    }
    // Scene start and the game routine with the given list.
    Orbet::AskResult Start(std::vector<Orbet::Types::Question> list) {
        rules.Init();
        rules.SetQuestions(std::move(list));
        rules.BeginGame();
        rules.ApplyOverrides();
        rules.SetQuestionList();
        return rules.Ask();
    }
    // Answers the open question (right or wrong) and, if it ended, goes on
    // as the routine after the result does.
    Orbet::ChooseResult Answer(bool right) {
        const auto* q = rules.Current();
        int slot = 0;
        if (!right) {
            for (size_t i = 0; i < q->answers.size(); ++i)
                if (!q->answers[i].isCorrect && !rules.triedSlots[i]) {
                    slot = static_cast<int>(i);
                    break;
                }
        }
        return rules.ChooseAnswer(slot);
    }
    Orbet::AskResult Next() {
        rules.NextTurn();
        return rules.Ask();
    }
    void SettleScores() {
        for (int i = 0; i < 200; ++i) rules.Tick(1.0f / 60.0f, false);
    }
    MapStore store;
    Orbet::QuizRules rules;
};

}  // namespace trivia_test
