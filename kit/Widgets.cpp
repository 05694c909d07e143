/*
 * Builds the shared UI pieces by composition: a plain placed object gains an image, and the
 * image's object gains a button and a label or icon child. Each builder creates its object under
 * the given parent and returns the component a caller is likely to adjust next, whose gameObject()
 * leads back to the object. Nothing is kept here between calls.
 */
#include "kit/Widgets.h"

#include "kit/Palette.h"

namespace tovani::kit {

using namespace engine;

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                 Vector2 size) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Anchor(anchor, pos, size);
    return g;
}

Image* Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
             Color color, float radius) {
    auto* img = Rect(name, parent, anchor, pos, size)->AddComponent<Image>();
    img->sprite = Sprite::Rounded(radius);
    img->color = color;
    return img;
}

Image* Dimmer(const std::string& name, GameObject* parent, Color color) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Stretch();
    auto* img = g->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = true;
    return img;
}

// Sets text and style only, no anchor, position or size, so the caller places the label through
// its transform, as FillLabel does.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
            Color color, TextAnchor align) {
    auto* g = GameObject::CreateUI(name, parent);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

Text* FillLabel(GameObject* parent, const std::string& text, int fontSize, Color color,
                TextAnchor align, float inset) {
    auto* t = Label("Text", parent, text, fontSize, color, align);
    // The same inset on all four sides: with 12, a 300 by 100 parent leaves 276 by 76 for the
    // text.
    t->transform()->Stretch(inset, inset, inset, inset);
    return t;
}

ButtonStyle PrimaryStyle() {
    return {palette::kAccent, palette::kAccentText, 46, 40};
}
ButtonStyle SecondaryStyle() {
    return {palette::kSurfaceHigh, palette::kText, 46, 40};
}
ButtonStyle DangerStyle() {
    return {palette::kDanger, palette::kAccentText, 46, 40};  // white reads at 2.3 : 1
}

Button* TextButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                   Vector2 size, const std::string& label, const ButtonStyle& style,
                   std::function<void()> onClick) {
    // The panel's object is the button itself, so `name` finds the button, while its label is a
    // child named "Text".
    auto* img = Panel(name, parent, anchor, pos, size, style.face, style.radius);
    auto* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    auto* t = FillLabel(img->gameObject(), label, style.fontSize, style.text,
                        TextAnchor::MiddleCenter, 12);
    t->bold = true;
    // An empty std::function throws when called, so only a real handler is added; callers can
    // still add listeners to the returned button.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, float size,
            const std::string& icon, Color color) {
    auto* img = Rect(name, parent, anchor, pos, {size, size})->AddComponent<Image>();
    img->sprite = Sprite::MakeIcon(icon);
    img->color = color;
    // Lets a press on the icon go to what lies beneath it, such as the face in IconButton.
    img->raycastTarget = false;
    return img;
}

Button* IconButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                   float diameter, const std::string& icon, Color face, Color iconColor,
                   std::function<void()> onClick) {
    auto* g = Rect(name, parent, anchor, pos, {diameter, diameter});
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::MakeCircle();
    img->color = face;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    // The icon is centred and scales with the button: a diameter of 100 gives an icon of 58,
    // leaving 21 on each side.
    Icon("Icon", g, {0.5f, 0.5f}, {0, 0}, diameter * 0.58f, icon, iconColor);
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace tovani::kit
