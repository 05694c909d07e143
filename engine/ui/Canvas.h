// UI foundation: the canvas (reference 1080 x 1920, y up), graphics, images,
// texts, canvas groups and masks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

class Screen {
  public:
    static int width() { return static_cast<int>(kCanvasWidth); }
    static int height() { return static_cast<int>(kCanvasHeight); }
    static float dpi() { return 160; }
};

// A root of UI drawing. Canvases are drawn above the world, in order of
// sortingOrder, then hierarchy order.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // Window pixels per canvas unit; set by the backend each frame.
    static float scaleFactor();
    static void SetScaleFactor(float f);
    // Creates a full-screen canvas root object.
    static GameObject* CreateRoot(const std::string& name, int sortingOrder = 0);
};

// Multiplies the alpha of everything below it; can stop pointer input.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    // Product of the alphas from this object up.
    static float AlphaOf(const GameObject* g);
    static bool BlocksRaycastsOf(const GameObject* g);
    static bool InteractableOf(const GameObject* g);
};

// Clips drawing and pointer hits of its descendants to its rectangle.
class RectMask2D : public Component {};

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Tint applied by a button's transition (multiplied with color).
    Color tint = Color::white();
    Color DrawColor() const;  // color × tint × group alpha
};

class Image : public Graphic {
  public:
    enum class Type : uint8_t { Simple, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Radial360: 0 bottom, 1 right, 2 top, 3 left
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    void SetNativeSize();
};

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;  // wrap at the rectangle's width
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 200;
    float lineSpacing = 1;
    std::string font;  // empty: the default font
};

// Raw image with a texture and uv rectangle.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
