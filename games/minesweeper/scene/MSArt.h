// The minesweeper's pictures, drawn once per run (ahead of time on a worker
// thread when the app asks, else when the first scene is built): closed and
// opened tiles, the numbers 1 to 8, the mine, the flag and the explosion.
// Shapes are drawn from distance functions with one pixel of soft edge, so
// they stay smooth at any size the window scales them to.
#pragma once

#include <array>

#include "engine/ui/Sprite.h"

namespace minesweeper {

struct MSArt {
    static constexpr int kDefaultTilePixels = 128;

    engine::SpritePtr closed;                  // a raised tile not yet opened
    std::array<engine::SpritePtr, 9> numbers;  // an opened tile by neighbour count
    engine::SpritePtr mine;                    // an opened mine tile
    engine::SpritePtr flag;                    // the flag, on a clear background
    engine::SpritePtr burst;                   // the explosion, on a clear background
    engine::SpritePtr frame;                   // the dark rounded frame under the board
    engine::SpritePtr mineIcon;                // the mine with a light rim, on a clear background

    static MSArt Make(int tilePixels = kDefaultTilePixels);
    // The default-size set, shared by every scene of the run (the pictures
    // never change once drawn). Drawn now unless DrawAhead started it, in
    // which case this waits for the worker.
    static const MSArt& Shared();
    // Starts drawing the shared set on a low-priority worker, so opening the
    // game later costs no drawing in its first frame; false if the set was
    // started or drawn already, or no thread could be had.
    static bool DrawAhead();
    // Whether the shared set is drawn and ready to use without waiting.
    static bool IsReady();
};

// Signed distance (in glyph units: the glyph is 0.6 wide and 1 high, y up)
// from p to the centre line of the digit's strokes; 1e9 for digits other
// than 1 to 8. Exposed for the art test.
float DigitStrokeDistance(int digit, float x, float y);

}  // namespace minesweeper
