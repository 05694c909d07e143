// The falling 2048 scene on the headless harness at 30 frames per second,
// with helpers to read the well the player sees, start and play games and
// hear which effects were played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "games/2048falling/scene/Falling2048Scene.h"
#include "games/2048falling/scene/GameBroadManager2048.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"
#include "games/2048falling/scene/UIManager2048.h"
#include "kit/TutorialTable.h"

namespace _2048FALLING::test {

class FallingFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{7, 1.0 / 30.0};
    std::vector<std::string> sounds;
    int listener_ = 0;

    void SetUp() override {
        // The flags that outlive a scene start as they do when the app starts.
        GameManager2048::isRestart = false;
        UIManager2048::wasShowStartUI = false;
        h.Register(kSceneName, Build2048FallingScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene; the help panel counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt(tovani::tutorials::kFalling2048.key, 1);
        ASSERT_TRUE(h.Load(kSceneName));
        h.Step(2);
        Listen();
    }

    // The sound manager outlives scene loads: one listener at a time.
    void Listen() {
        sounds.clear();
        if (SoundManager2048* sm = SoundManager2048::Instance()) {
            sm->played.RemoveListener(listener_);
            listener_ =
                sm->played.AddListener([this](const std::string& name) { sounds.push_back(name); });
        }
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s == sound;
        return n;
    }

    GameManager2048& game() { return *GameManager2048::Instance(); }
    GameBroadManager2048& board() { return *engine::FindObjectOfType<GameBroadManager2048>(true); }
    const Well2048& well() { return board().well(); }
    ScoreManager2048& score() { return *ScoreManager2048::Instance(); }
    GameState2048 state() { return game().state(); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = h.Find(name);
        return g && g->activeInHierarchy();
    }

    // The value the player sees in a cell (0 when hidden).
    int Shown(int row, int col) {
        Tile2048* t = board().AllTiles[row][col].get();
        return t && t->IsShown() ? t->Number() : 0;
    }
    // Every cell shows the well's value; tiles show their number.
    void ExpectCellsShowWell() {
        for (int r = 0; r < maxRow; ++r)
            for (int c = 0; c < maxCol; ++c) {
                SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
                const int v = well().At(r, c);
                EXPECT_EQ(Shown(r, c), v);
                if (v > 0) {
                    EXPECT_EQ(board().AllTiles[r][c]->TileText->text, std::to_string(v));
                }
            }
    }

    // Presses Play and waits for the game screen.
    void Play() {
        ASSERT_TRUE(h.TapObject("StartGame"));
        h.StepSeconds(0.5);
        ASSERT_EQ(state(), GameState2048::Playing);
    }

    // Plays on (steering now and then) until the game is over; false if it
    // did not end within the time.
    bool PlayToTheEnd(double seconds = 400) {
        const int frames = static_cast<int>(seconds * 30);
        for (int i = 0; i < frames && state() != GameState2048::GameOver; ++i) {
            if (i % 37 == 5)
                h.Key(i % 74 < 37 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
            h.Step();
        }
        return state() == GameState2048::GameOver;
    }
};

}  // namespace _2048FALLING::test
