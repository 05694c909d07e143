// Cells and tile styles of falling 2048; see Tile2048.h.
#include "games/2048falling/scene/Tile2048.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/2048falling/rules/TileLook2048.h"
#include "games/2048falling/scene/Palette2048.h"

namespace _2048FALLING {

using namespace engine;

// Turns a cell's number into a coloured, labelled tile and animates its moves and merges.
// SetNumber either clears the tile or passes the value to ApplyStyle, which looks up one of these
// styles through the TileStyleHolder. Slide and Pop only start countdowns; Update runs them down
// on game time, so both effects freeze while the time scale is 0.
std::vector<TileStyle> FallingTileStyles() {
    const Color dark = palette::kDarkTile;
    const Color light = palette::kLightTile;
    // ApplyStyle picks an entry by position, using the index that LookOf returns, so moving or
    // inserting a row changes the look of other values.
    return {
        {2, Color::Hex(0xBFEFFF), dark},                                   // 0
        {4, Color::Hex(0x7FD8F5), dark},                                   // 1
        {8, Color::Hex(0x3FB8E0), dark},                                   // 2
        {16, Color::Hex(0x46D39A), dark},                                  // 3
        {32, Color::Hex(0xA5E05A), dark},                                  // 4
        {64, Color::Hex(0xFFE45C), dark},                                  // 5
        {128, Color::Hex(0xFFB547), dark},                                 // 6
        {256, Color::Hex(0xFF8A4C), dark},                                 // 7
        {512, Color::Hex(0xFF5F6D), dark},                                 // 8
        {1024, Color::Hex(0xC2255C), light},                               // 9
        {2048, Color::Hex(0x8E44E8), light},                               // 10
        {4096, Color::Hex(0x6C5CE7), light},                               // 11
        {6, Color::Hex(0xC8F5E6), dark},                                   // 12
        {12, Color::Hex(0x9BE8CF), dark},                                  // 13
        {24, Color::Hex(0xFFD3A5), dark},                                  // 14
        {48, Color::Hex(0xFFAFC0), dark},                                  // 15
        {-1, Color::Hex(0xFFFFFF38, true), Color::Hex(0xFFFFFF00, true)},  // 16: the marker
    };
}

void Tile2048::SetNumber(int value) {
    // number starts at 0, so without shown_ the first SetNumber(0) would return here and leave the
    // tile unpainted.
    if (value == number && shown_) return;
    number = value;
    shown_ = true;
    if (value != 0) {
        ApplyStyle(value);
        return;
    }
    // An empty cell keeps its tile object and makes it clear, so a frame
    // that empties and fills cells switches no objects on or off.
    if (TileImage) TileImage->color = engine::Color::clear();
    if (TileText) TileText->text.clear();
}

bool Tile2048::IsShown() const {
    return number != 0 && TileImage && TileImage->color.a > 0;
}

void Tile2048::ApplyStyle(int value) {
    try {
        const TileLook look = LookOf(value);
        TileStyleHolder* holder = TileStyleHolder::Instance();
        // A missing holder and an index past the end both go to the catch below, which keeps the
        // tile's current colours and writes the plain value, or nothing for the marker.
        if (!holder || look.style >= static_cast<int>(holder->TileStyles.size()))
            throw std::out_of_range("no tile style " + std::to_string(look.style));
        const TileStyle& style = holder->TileStyles[static_cast<size_t>(look.style)];
        if (TileImage) TileImage->color = style.TileColor;
        if (TileText) {
            // A borrowed style must not print its own Number: 8192 drawn in style 9 would
            // otherwise read 1024.
            TileText->text = look.ownNumber ? std::to_string(style.Number) : look.text;
            TileText->color = style.TextColor;
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Erro:") + e.what());
        if (TileText) TileText->text = value > 0 ? std::to_string(value) : "";
    }
}

void Tile2048::Pop() {
    popLeft_ = kPopSeconds;
}

void Tile2048::SetBackground(Color color) {
    if (background) background->color = color;
}

void Tile2048::Slide(Vector2 from) {
    slideFrom_ = from;
    slideLeft_ = kSlideSeconds;
    // Moved at once, so the tile is not drawn at home before the first Update.
    if (TileImage) TileImage->transform()->anchoredPosition = from;
}

void Tile2048::Update() {
    if (!TileImage || (slideLeft_ <= 0 && popLeft_ <= 0)) return;  // still: no clock read
    const float dt = Time::deltaTime();
    if (slideLeft_ > 0) {
        slideLeft_ -= dt;
        const float t = slideLeft_ > 0 ? slideLeft_ / kSlideSeconds : 0;  // 1 → 0
        // With half the time left t is 0.5 and the offset is a quarter of slideFrom_. The clamp to
        // 0 makes the tile end exactly at home.
        TileImage->transform()->anchoredPosition = slideFrom_ * (t * t);  // eases in to rest
    }
    if (popLeft_ > 0) {
        popLeft_ -= dt;
        const float t = popLeft_ > 0 ? popLeft_ / kPopSeconds : 0;
        // Runs from 1.18 at t = 1 through 1.09 at 0.5 to exactly 1, so no leftover scale remains.
        const float s = 1 + (kPopScale - 1) * t;
        TileImage->transform()->SetLocalScale({s, s, 1});
    }
}

}  // namespace _2048FALLING
