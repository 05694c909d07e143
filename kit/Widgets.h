// Small builders for the shared look: rounded panels, labels, buttons with a
// label or an icon, and the full-screen dimmer that blocks the scene
// beneath a panel. Scene builders of the hub and of the games use them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace tovani::kit {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// A UI object anchored at `anchor` (also its pivot) of its parent.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                 Vector2 size);
// A rounded-rectangle image.
engine::Image* Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                     Vector2 size, Color color, float radius = 36);
// A full-screen image that takes every press, so nothing beneath reacts.
engine::Image* Dimmer(const std::string& name, GameObject* parent, Color color);
engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text,
                    int fontSize, Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A label that fills its parent, with insets.
engine::Text* FillLabel(GameObject* parent, const std::string& text, int fontSize, Color color,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                        float inset = 0);

struct ButtonStyle {
    Color face;
    Color text;
    int fontSize = 46;
    float radius = 40;
};
ButtonStyle PrimaryStyle();
ButtonStyle SecondaryStyle();
ButtonStyle DangerStyle();

// A button handler that calls `handler` on `target` through a reference that
// reads empty once the target is destroyed (with its scene), so a late press
// does nothing instead of reaching a component that is gone.
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    engine::Ref<T> ref = target;
    return [ref, handler] {
        if (T* t = ref.get()) (t->*handler)();
    };
}

// A rounded button with a centred label; `onClick` may be empty.
engine::Button* TextButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                           Vector2 size, const std::string& label, const ButtonStyle& style,
                           std::function<void()> onClick = {});
// A round button with an icon from the icon set.
engine::Button* IconButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                           float diameter, const std::string& icon, Color face, Color iconColor,
                           std::function<void()> onClick = {});
// An icon image.
engine::Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                    float size, const std::string& icon, Color color);

}  // namespace tovani::kit
