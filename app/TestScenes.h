// Scenes for checking the front end, by eye and in tests: not on the start
// menu. "UITest" has images, texts, buttons, a radial and a horizontal
// fill, a toggle, a slider, an input field, a clipped scroll view, icons and
// world sprites at known places; "IconSheet" shows every icon large.
#pragma once

#include "engine/core/Engine.h"

namespace tovani {

inline constexpr const char* kUITestScene = "UITest";
inline constexpr const char* kIconSheetScene = "IconSheet";

// Where UITest puts things (canvas coordinates, origin top left) and the
// colours it uses, so tests can look at the right pixels.
namespace uitest {
inline constexpr unsigned kBackground = 0x1e2a38;  // the camera's
inline constexpr unsigned kRed = 0xe04848;
inline constexpr unsigned kGreen = 0x40c060;
inline constexpr unsigned kYellow = 0xf0c030;
inline constexpr unsigned kBlue = 0x4080f0;
inline constexpr unsigned kBarBack = 0x5a6878;
inline constexpr unsigned kButton = 0x3070e0;
inline constexpr unsigned kIndicatorOff = 0x808080;
inline constexpr unsigned kIndicatorOn = 0x30d060;
inline constexpr unsigned kRowA = 0xc06030;
inline constexpr unsigned kRowB = 0x3090a0;
inline constexpr unsigned kScrollBack = 0x2a3a4c;
inline constexpr unsigned kWorldSprite = 0xff9020;

struct Box {
    float x, y, w, h;
};
inline constexpr Box kRedPanel{60, 200, 300, 200};
inline constexpr Box kGreenCircle{420, 200, 200, 200};
inline constexpr Box kRadial{700, 180, 240, 240};  // 75 % from the top, clockwise
inline constexpr Box kFillBar{60, 460, 960, 60};   // half filled from the left
inline constexpr Box kTapButton{60, 580, 440, 140};
inline constexpr Box kIndicator{880, 600, 100, 100};
inline constexpr Box kScrollView{60, 1140, 960, 420};
inline constexpr float kRowHeight = 100, kRowSpacing = 10;
inline constexpr int kRows = 12;
// The world sprite's centre on the canvas (camera at the origin, size 5).
inline constexpr float kWorldSpriteX = 252, kWorldSpriteY = 1805;
}  // namespace uitest

void BuildUITest(engine::Scene& scene);
void BuildIconSheet(engine::Scene& scene);
void RegisterTestScenes(engine::Engine& engine);

}  // namespace tovani
