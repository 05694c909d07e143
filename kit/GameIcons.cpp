/*
 * Builds each game's picture as UI objects inside a given box, all laid out in one 100 x 100
 * design space. DrawGameIcon makes a Pen holding the box, the scale and the two colours, then runs
 * the case for the requested icon, whose calls end in Pen::Shape or Pen::Letter. Each of those
 * adds one child to the box, and later children lie over earlier ones, so the order of calls
 * within a case is its layering. Nothing already in the box is removed, so a second call adds to
 * the first picture.
 */
#include "kit/GameIcons.h"

#include <cmath>
#include <string>

#include "engine/ui/Canvas.h"
#include "kit/Palette.h"

namespace tovani {

using namespace engine;

namespace {

// Drawing in a 100 x 100 design space centred on the box, scaled to its size.
struct Pen {
    GameObject* box;
    // For a box of 200 this is 2, so a design x of 20 lands 40 canvas units right of the centre.
    float k;  // canvas units per design unit
    Color ink;
    Color accent;

    // Scales position and size by k itself, so callers pass design units. The centre is the origin
    // with y up, and a positive rot turns counter-clockwise, in degrees, as Line relies on.
    Image* Shape(SpritePtr sprite, float x, float y, float w, float h, Color c,
                 float rot = 0) const {
        auto* g = GameObject::CreateUI("Shape", box);
        g->transform()->Anchor({0.5f, 0.5f}, {x * k, y * k}, {w * k, h * k});
        g->transform()->SetLocalRotation(rot);
        auto* img = g->AddComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = c;
        // A press on the picture is not caught by its shapes.
        img->raycastTarget = false;
        return img;
    }
    // The radius is scaled here because it goes into the sprite, which Shape does not resize; x,
    // y, w and h must stay unscaled or k would apply twice.
    Image* Box(float x, float y, float w, float h, Color c, float radius = 3, float rot = 0) const {
        return Shape(Sprite::Rounded(radius * k), x, y, w, h, c, rot);
    }
    Image* Dot(float x, float y, float d, Color c) const {
        return Shape(Sprite::MakeCircle(), x, y, d, d, c);
    }
    Image* Ring(float x, float y, float d, Color c, float thickness = 0.25f) const {
        return Shape(Sprite::MakeRing(thickness), x, y, d, d, c);
    }
    Image* Icon(const std::string& name, float x, float y, float d, Color c) const {
        return Shape(Sprite::MakeIcon(name), x, y, d, d, c);
    }
    Text* Letter(const std::string& s, float x, float y, float w, float h, float fontSize, Color c,
                 float rot = 0) const {
        auto* g = GameObject::CreateUI("Letter", box);
        g->transform()->Anchor({0.5f, 0.5f}, {x * k, y * k}, {w * k, h * k});
        g->transform()->SetLocalRotation(rot);
        auto* t = g->AddComponent<Text>();
        t->text = s;
        // The scaled size is cut to a whole number: 14 in a box of 130 gives 18.2, so 18.
        t->fontSize = static_cast<int>(fontSize * k);
        t->bold = true;
        t->color = c;
        // Keeps text such as "2048" on one line in its narrow tile.
        t->wrap = false;
        return t;
    }
    // A thick line between two points.
    Image* Line(float x1, float y1, float x2, float y2, float width, Color c) const {
        // The line is a box centred on the midpoint and turned to the slope. From (14, 2) to (4,
        // -8) the length is about 14.1, the angle -135 degrees and the centre (9, -3). Half the
        // width as radius rounds the ends, which stop at the given points.
        float dx = x2 - x1, dy = y2 - y1;
        float len = std::sqrt(dx * dx + dy * dy);
        float deg = std::atan2(dy, dx) * Mathf::Rad2Deg;
        return Box((x1 + x2) / 2, (y1 + y2) / 2, len, width, c, width / 2, deg);
    }
};

// Tile and letter share centre and rotation, so they tilt as one.
void LetterTile(const Pen& p, const std::string& s, float x, float y, float size, float rot) {
    p.Box(x, y, size, size, p.ink, size * 0.18f, rot);
    p.Letter(s, x, y, size, size, size * 0.62f, p.accent, rot);
}

}  // namespace

// A value without a case here leaves the box as it was.
void DrawGameIcon(GameIcon icon, GameObject* box, float size, Color ink, Color accent) {
    Pen p{box, size / 100.f, ink, accent};
    const Color faint = ink.WithAlpha(0.35f);
    switch (icon) {
        case GameIcon::WordScramble:
            LetterTile(p, "W", -20, 20, 36, 8);
            LetterTile(p, "O", 20, 22, 36, -6);
            LetterTile(p, "R", -18, -20, 36, -4);
            LetterTile(p, "D", 22, -18, 36, 10);
            break;
        case GameIcon::Crossword: {
            const char* pattern[4] = {"oo#o", "oooo", "#o#o", "ooo#"};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // Row 0 is the top one, as y points up. Cells of 16 at a step of 18 leave gaps
                    // of 2.
                    float x = -27 + c * 18, y = 27 - r * 18;
                    bool blocked = pattern[r][c] == '#';
                    p.Box(x, y, 16, 16, blocked ? palette::kBackground.WithAlpha(0.8f) : ink, 2);
                }
            // Both letters sit in row 1 (y = 9), columns 0 and 1, which the pattern must keep
            // open.
            p.Letter("A", -27, 9, 16, 16, 12, accent);
            p.Letter("B", -9, 9, 16, 16, 12, accent);
            break;
        }
        case GameIcon::Trivia:
            p.Dot(0, 0, 74, faint);
            p.Icon("question", 0, 0, 56, ink);
            break;
        case GameIcon::Minesweeper:
            p.Icon("mine", -6, -6, 60, ink);
            p.Icon("flag", 24, 24, 34, ink);
            break;
        case GameIcon::Sudoku: {
            // Nine characters, one per cell in reading order; a space leaves its cell blank, so
            // the corners and the centre get digits.
            const char* digits = "5 3 7 1 9";
            for (int i = 0; i < 9; ++i) {
                float x = -24 + (i % 3) * 24, y = 24 - (i / 3) * 24;
                p.Box(x, y, 21, 21, ink, 3);
                std::string d(1, digits[i]);
                if (d != " ") p.Letter(d, x, y, 21, 21, 15, accent);
            }
            break;
        }
        case GameIcon::Game2048:
        case GameIcon::Classic2048:
            p.Box(-14, 14, 44, 44, ink, 7);
            p.Letter("2", -14, 14, 44, 44, 28, accent);
            // The larger faint square leaves a rim of 4 round the second tile, setting it off from
            // the first, which it overlaps.
            p.Box(16, -16, 52, 52, faint, 8);
            p.Box(16, -16, 44, 44, ink, 7);
            // Four digits need half the font size of one to fit the same tile.
            p.Letter(icon == GameIcon::Game2048 ? "2048" : "4", 16, -16, 44, 44,
                     icon == GameIcon::Game2048 ? 14 : 28, accent);
            break;
        case GameIcon::Falling2048:
            p.Icon("arrow_down", 0, 30, 30, ink);
            p.Box(0, 2, 30, 30, ink, 5);
            p.Letter("8", 0, 2, 30, 30, 20, accent);
            for (int i = 0; i < 3; ++i) {
                // Only the middle tile is solid: it carries the 8 that matches the falling one
                // above it.
                p.Box(-32 + i * 32, -30, 30, 30, i == 1 ? ink : faint, 5);
            }
            p.Letter("8", 0, -30, 30, 30, 20, accent);
            break;
        case GameIcon::ColorBlocks: {
            const Color colors[] = {Color::Hex(0xFFD166), Color::Hex(0x06D6A0),
                                    Color::Hex(0x118AB2), Color::Hex(0xEF476F), ink};
            const float cells[5][2] = {{0, 22}, {-22, 0}, {0, 0}, {22, 0}, {0, -22}};
            for (int i = 0; i < 5; ++i) {
                // The ink square shows as a rim of 2.5 round the coloured one.
                p.Box(cells[i][0], cells[i][1], 20, 20, ink, 4);
                p.Box(cells[i][0], cells[i][1], 15, 15, i == 4 ? accent : colors[i], 3);
            }
            break;
        }
        case GameIcon::WordSearch: {
            const char* letters = "CATXOPDOG";
            p.Box(0, 24, 74, 20, faint, 10);
            // Turned by 45 degrees, the upright bar runs from top left to bottom right, marking C,
            // O, G as the bar above marks CAT. Both come before the letters so they lie behind
            // them.
            p.Box(-3, -3, 22, 84, faint, 11, 45);
            for (int i = 0; i < 9; ++i) {
                float x = -24 + (i % 3) * 24, y = 24 - (i / 3) * 24;
                p.Letter(std::string(1, letters[i]), x, y, 22, 22, 17, ink);
            }
            break;
        }
        case GameIcon::Memory:
            // The faint card is 4 larger each way, giving the left card an edge of 2.
            p.Box(-14, 2, 40, 56, faint, 6, 12);
            p.Box(-14, 2, 36, 52, ink, 6, 12);
            p.Letter("?", -14, 2, 36, 52, 26, accent, 12);
            p.Box(16, -2, 36, 52, ink, 6, -10);
            p.Icon("star", 16, -2, 26, accent);
            break;
        case GameIcon::Sliding:
            for (int i = 0; i < 8; ++i) {
                float x = -24 + (i % 3) * 24, y = 24 - (i / 3) * 24;
                p.Box(x, y, 21, 21, ink, 3);
                p.Letter(std::to_string(i + 1), x, y, 21, 21, 14, accent);
            }
            // The ninth cell, where i = 8 would fall, is the empty slot.
            p.Box(24, -24, 21, 21, faint, 3);
            break;
        case GameIcon::Hangman:
            p.Box(-20, -34, 44, 5, ink, 2);  // base
            p.Box(-30, 0, 5, 70, ink, 2);    // post
            p.Box(-8, 34, 48, 5, ink, 2);    // beam
            // The parts meet by their coordinates: the rope spans y 20 to 34, from the beam into
            // the head, whose top is at 22. Moving one part means moving its neighbours.
            p.Box(14, 27, 3, 14, ink, 1);    // rope
            p.Ring(14, 14, 16, ink, 0.3f);   // head
            p.Box(14, -4, 4, 22, ink, 2);    // body
            p.Line(14, 2, 4, -8, 4, ink);    // arms
            p.Line(14, 2, 24, -8, 4, ink);
            p.Line(14, -14, 6, -26, 4, ink);  // legs
            p.Line(14, -14, 22, -26, 4, ink);
            break;
        case GameIcon::EnergyLink:
            p.Line(-26, -22, 0, 20, 8, ink);
            p.Line(0, 20, 26, -18, 8, ink);
            // The dots come after the lines to cover their ends and the joint.
            p.Dot(-26, -22, 24, ink);
            p.Dot(0, 20, 24, ink);
            p.Dot(26, -18, 24, ink);
            p.Dot(-26, -22, 10, accent);
            p.Dot(0, 20, 10, accent);
            p.Dot(26, -18, 10, accent);
            break;
        case GameIcon::Chimp: {
            const float spots[4][2] = {{-22, 20}, {18, 26}, {-6, -6}, {24, -24}};
            for (int i = 0; i < 4; ++i) {
                // The fourth spot is faint and gets no number.
                p.Dot(spots[i][0], spots[i][1], 26, i == 3 ? faint : ink);
                if (i < 3)
                    p.Letter(std::to_string(i + 1), spots[i][0], spots[i][1], 26, 26, 16, accent);
            }
            break;
        }
        case GameIcon::TileRecall: {
            // In reading order from the top left, three cells a row.
            const bool lit[9] = {true, false, false, false, true, true, false, false, true};
            for (int i = 0; i < 9; ++i) {
                float x = -24 + (i % 3) * 24, y = 24 - (i / 3) * 24;
                p.Box(x, y, 21, 21, lit[i] ? ink : faint, 4);
            }
            break;
        }
    }
}

}  // namespace tovani
