// The letter board: lays the tiles of a board state out in a square grid,
// follows a finger across them, draws the line of the selection and reports
// the words found. Which tiles a trace may take and what it finds are the
// rules' LetterSelection; this component does the hit testing and the look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "games/wordscramble/rules/BoardState.h"
#include "games/wordscramble/rules/LetterSelection.h"
#include "games/wordscramble/scene/LetterTile.h"
#include "kit/KeyCursor.h"
#include "uifw/ObjectPool.h"

namespace Hexloom::WordGame {

class LetterBoard : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    // Design time.
    engine::Ref<engine::GameObject> uiCanvas;
    engine::Ref<engine::GameObject> letterTileContainer;  // holds a GridLayoutGroup
    float tileTouchOffset = 0.8f;  // share of a tile's width that counts as a hit
    float tileSpacing = 14;
    bool enableLine = true;
    engine::Ref<engine::GameObject> lineSegmentPrefab;
    engine::Ref<engine::GameObject> lineEndPrefab;
    engine::Ref<engine::GameObject> lineContainer;

    // (word, its tiles in trace order, every tile of the board found)
    engine::Event<const std::string&, const std::vector<LetterTile*>&, bool> OnWordFound;
    engine::Event<const std::string&> OnSelectedWordChanged;

    // Runtime.
    std::vector<engine::Ref<LetterTile>> letterTiles;  // n * n, empty where a cell has no tile
    std::vector<engine::Ref<LetterTile>> selectedLetterTiles;
    std::unique_ptr<tovani::uifw::ObjectPool> lineSegmentPool;
    engine::Ref<engine::GameObject> lineEnd;
    int currentBoardSize = 0;
    float currentTileSize = 0;
    std::string selectedWord;
    std::vector<engine::Ref<engine::GameObject>> gridGameObjects;
    // The letter-tile pool shared with the word grid (the controller's).
    tovani::uifw::ObjectPool* letterTilePool = nullptr;

    void Initialize();
    void Setup(const BoardState& state);
    void Reset();
    void OnBeginDrag(engine::Vector2 position);
    void OnDrag(engine::Vector2 position);
    void OnEndDrag(engine::Vector2 position);
    bool FoundAllWords() const { return selection_.FoundAllWords(); }

    const std::vector<std::string>& currentWords() const { return selection_.currentWords(); }
    const std::vector<std::string>& foundWords() const { return selection_.foundWords(); }

    // Pointer events from the event system.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override { OnBeginDrag(e.position); }
    void OnDrag(engine::PointerEventData& e) override { OnDrag(e.position); }
    void OnEndDrag(engine::PointerEventData& e) override { OnEndDrag(e.position); }

    // Keys: the arrows move a letter cursor, Return adds the letter under it
    // to the trace, and Return on the trace's last letter ends the word.
    void Update() override;

  private:
    void TrySelect(engine::Vector2 position);
    void TakeByKey(int index);
    void PlaceCursor();
    void UpdateLine();
    engine::Vector2 CellCentre(int index) const;

    LetterSelection selection_;
    bool pressed_ = false;  // a finger is down on the board
    bool dragging_ = false;
    tovani::kit::KeyCursor cursor_;
    engine::Ref<engine::GameObject> cursorMark_;
};

}  // namespace Hexloom::WordGame
