// The Color Blocks scene on the headless harness, with helpers that drag a
// piece so a chosen square lands on a chosen cell, set pieces and board
// squares of known colours, and follow the effects played.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/colorblocks/scene/BlocksKeys.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"
#include "games/colorblocks/scene/CharacterScrollerBlocks.h"
#include "games/colorblocks/scene/CoinManager.h"
#include "games/colorblocks/scene/ColorBlocksScene.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/PentominoBar.h"
#include "games/colorblocks/scene/ScoreManagerBlocks.h"
#include "games/colorblocks/scene/SoundManagerBlocks.h"
#include "games/colorblocks/scene/UIManagerBlocks.h"

namespace colorblocks::test {

using engine::Vector2;
using engine::Vector3;

class BlocksFixture : public ::testing::Test {
  protected:
    engine::testing::Harness h{11};
    std::vector<std::pair<std::string, float>> sounds;  // clip name, volume

    void SetUp() override {
        GameManagerBlocks::isRestart = false;
        h.Register(kSceneName, BuildColorBlocksScene);
        h.Register("CS_StartMenu", [](engine::Scene&) { engine::GameObject::Create("StartMenu"); });
    }

    // Loads the scene; the help panel counts as seen unless asked otherwise.
    void Load(bool tutorialSeen = true) {
        if (tutorialSeen) h.prefs().SetInt("BlocksTutorial", 1);
        ASSERT_TRUE(h.Load(kSceneName));
        h.Step(2);
        Listen();
    }

    void Listen() {
        sounds.clear();
        if (SoundManagerBlocks* sm = SoundManagerBlocks::Instance()) {
            sm->played.AddListener([this](const std::string& name, float volume) {
                sounds.push_back({name, volume});
            });
        }
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) n += s.first == clip;
        return n;
    }

    // Loads and presses PLAY.
    void Play() {
        Load();
        ASSERT_TRUE(h.TapObject("playBtn"));
        h.Step(30);  // the pieces have grown in
        ASSERT_EQ(gm().gameState(), GameStateBlocks::Playing);
    }

    GameManagerBlocks& gm() { return *GameManagerBlocks::Instance(); }
    UIManagerBlocks& ui() { return *engine::FindObjectOfType<UIManagerBlocks>(true); }
    pentominoBar& bar() { return *pentominoBar::Instance(); }
    ScoreManagerBlocks& score() { return *ScoreManagerBlocks::Instance(); }
    bool Shown(const std::string& name) {
        engine::GameObject* g = h.Find(name);
        return g && g->activeInHierarchy();
    }

    PentominoHolder* Piece(int slot) {
        for (auto& p : bar().pentominoHolderList)
            if (p && p->slotIndex == slot) return p.get();
        return nullptr;
    }

    // Replaces the piece in `slot` by table entry `entry` with the given
    // colours (one per square, in the entry's order).
    PentominoHolder* SetPiece(int slot, int entry, const std::vector<pentominoColor>& colours) {
        if (PentominoHolder* old = Piece(slot)) {
            std::erase_if(bar().pentominoHolderList,
                          [old](const engine::Ref<PentominoHolder>& p) { return p.get() == old; });
            engine::Destroy(old->gameObject());
        }
        engine::GameObject* g = engine::GameObject::Create("PentominoHolder" + std::to_string(slot),
                                                           gm().pieceRoot.get());
        g->transform()->SetPosition(bar().defaultPositionList[static_cast<size_t>(slot)] +
                                    Vector3{0, 0, -1});
        auto* piece = g->AddComponent<PentominoHolder>();
        piece->slotIndex = slot;
        PieceSquares squares;
        const auto layout = PentominoInfor::Layout(entry);
        for (size_t i = 0; i < layout.size(); ++i) squares.push_back({layout[i], colours[i]});
        piece->CreatePentoMino(entry, squares,
                               CharacterManagerBlocks::Instance()->CurrentTemplate());
        bar().pentominoHolderList.push_back(piece);
        h.Step(20);
        return piece;
    }

    // Puts a resting square of `colour` on a board cell, as a landing does.
    void Occupy(CellIndex cell, pentominoColor colour) {
        PentominoHolder* p = SetPiece(2, 18, {colour});
        PentominoUnit* unit = p->pentominoUnitList[0].get();
        unit->gridUnitUnderThisPentominoUnit = gm().CellAt(cell);
        gm().OnPentominoHolderSnapToGrid(p);
        engine::Destroy(p->gameObject());
        h.Step(1);
    }

    static Vector2 ToCanvas(Vector2 world) { return {540 + world.x * 48, 960 - world.y * 48}; }
    Vector2 CellCanvas(CellIndex cell) {
        const Vector3 p = gm().CellAt(cell)->transform()->position();
        return ToCanvas({p.x, p.y});
    }

    // Drags `piece` so that its square `square` would land on `cell`, and
    // releases there (held `settleFrames` first so the piece catches up).
    void DragTo(PentominoHolder* piece, size_t square, CellIndex cell, int settleFrames = 40) {
        const Vector3 unitAt = piece->pentominoUnitList[square]->transform()->position();
        const Vector2 start = ToCanvas({unitAt.x, unitAt.y});
        // Once carried the piece is at full size: the square's offset from
        // the piece's centre is its local position turned with the piece.
        const Vector3 local = piece->pentominoUnitList[square]->transform()->localPosition();
        const float a = piece->rotateZAngle * 3.14159265f / 180.0f;
        const Vector2 offset{local.x * std::cos(a) - local.y * std::sin(a),
                             local.x * std::sin(a) + local.y * std::cos(a)};
        const Vector3 c = gm().CellAt(cell)->transform()->position();
        const Vector2 pointer = ToCanvas(Vector2{c.x - offset.x, c.y - offset.y} -
                                         Vector2{gm().movingOffset.x, gm().movingOffset.y});
        h.Down(start.x, start.y);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            h.Move(start.x + (pointer.x - start.x) * t, start.y + (pointer.y - start.y) * t);
        }
        h.Step(settleFrames);
        h.Up(pointer.x, pointer.y);
        h.Step(2);
    }

    // A tap on a piece: pointer down and up without moving.
    void TapPiece(PentominoHolder* piece) {
        const Vector3 p = piece->pentominoUnitList[0]->transform()->position();
        const Vector2 at = ToCanvas({p.x, p.y});
        h.Down(at.x, at.y);
        h.Step(3);
        h.Up(at.x, at.y);
        h.Step(3);
    }
};

}  // namespace colorblocks::test
