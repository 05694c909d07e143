// The line drawers of the word search: a press on a letter starts a see-through line, the
// drag stretches it (snapped to the eight directions) and the release reports its two cells
// to WordSearch. A line that completes a word stays, named "<start>-<end>", and can be taken
// back with undo (the UNDO button or Backspace); any other line disappears.
//
// DrawLinesMouseInput follows the mouse (the finger on this platform), DrawLinesTouchInput
// the first touch; the scene places the one that fits the device.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace wordsearch {

class WordSearch;

class DrawLines : public engine::Component {
  public:
    engine::Ref<engine::GameObject> line;  // template: a rounded image
    float lineWidth = 40;
    bool lineWithCellWidth = true;
    float lineEndLength = 0.1f;  // extra length in cell sides
    float lineTransparency = 0.5f;
    bool randomColors = true;
    engine::Ref<WordSearch> wordSearch;
    int startCharacterCell = -1;
    int endCharacterCell = -1;
    bool drawing = false;
    engine::Ref<engine::GameObject> currentLine;
    std::vector<engine::Ref<engine::GameObject>> lines;

    // The reach of a press around a letter, in cell sides.
    virtual float Reach() const = 0;
    int closestCharacter(engine::Vector2 point) const;
    void undo();

    // What the pointer does, in world (canvas, y up) units: a press starts a line on the
    // nearest letter, a move stretches it, a release reports it.
    void Begin(engine::Vector2 point);
    void Stretch(engine::Vector2 point);
    void Finish();
    void Cancel();

    // The keyboard cursor: the arrow keys move it over the letters, Space or Enter starts a
    // line on it and, pressed again, ends the line there.
    engine::Ref<engine::GameObject> cursor;
    int cursorCell = 0;

  protected:
    void HandleUndoKey();
    void HandleCursorKeys();

  private:
    bool keyboardUsed_ = false;
    void Place(engine::GameObject* g, int from, int to) const;
    engine::Color DrawColor();
};

class DrawLinesMouseInput : public DrawLines {
  public:
    float Reach() const override { return 0.5f; }
    void Update() override;
};

class DrawLinesTouchInput : public DrawLines {
  public:
    float Reach() const override { return 1 / 1.2f; }
    void Update() override;
};

}  // namespace wordsearch
