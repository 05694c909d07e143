// Interactive UI controls: buttons, toggles, sliders, input fields, scroll views.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Base of controls that can be pressed; tints its target graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool IsInteractable() const;  // own flag and every canvas group above
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  protected:
    void ApplyTint();
    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Fires onClick as a tap would (when interactable).
    void Press();
    // Called for every press, even when not interactable; the app plays the click sound here.
    static void SetPressFeedback(std::function<void(Button&)> fn);
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;  // the check mark, shown while on
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // fires onValueChanged when the value changes
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;
    void Start() override;

  private:
    void Refresh();
    bool isOn_ = true;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction : uint8_t { LeftToRight, BottomToTop };
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    float value() const { return value_; }
    void SetValue(float v);  // clamps, rounds when wholeNumbers, fires when it changes
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void LateUpdate() override;

  private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 p);
    float value_ = 0;
};

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType : uint8_t {
        Standard,
        IntegerNumber,
        EmailAddress,
        Name,
        Password,
        Alphanumeric
    };
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool multiLine = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    bool isFocused() const { return focused_; }
    // Where typing goes, as a byte offset into text(). Left and Right move it
    // a character at a time the way the arrows point on screen, so in a
    // right-to-left line (one whose first letter is Hebrew or Arabic) Left
    // moves towards the end of the text. Backspace and Delete remove the
    // character before and after it.
    size_t caret() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    bool Accepts(unsigned char c) const;
    bool CaretVisible() const;
    void Refresh();
    std::string text_;
    size_t caret_ = 0;
    bool focused_ = false;
    bool caretShown_ = false;
    float caretClock_ = 0;
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // empty: this object
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;
    bool clampedMovement = true;  // content stays inside bounds (no elastic overshoot)
    Event<Vector2> onValueChanged;
    Vector2 velocity;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {0, 0}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, Vector2 scroll) override;
    void LateUpdate() override;

    // Hooks for components on the same object that need the drag (paged panels).
    Event<> onDragEvent;
    Event<> onEndDragEvent;

  private:
    Rect ViewRect() const;     // viewport rect in the content's parent space
    Rect ContentRect() const;  // content rect in the content's parent space
    Vector2 Slack() const;     // how far the content can move
    void ClampContent();
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 lastPos_;
};

}  // namespace engine
