// Per-frame input state: keys (Escape is the phone's back key), the mouse,
// touches with phases, scroll and typed text. Positions are in canvas units
// (1080 x 1920 reference), origin at the lower left, y up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    F2 = 283,
    F11 = 292,
    LeftShift = 304,
    Mouse0 = 323,
};

// "Escape", "Return", "Left", "a", "7" ... → KeyCode; None if unknown.
KeyCode KeyCodeFromName(const std::string& name);
const char* KeyCodeName(KeyCode key);

// Modifier keys held with a key press. A press with Ctrl or Alt is a chord:
// it never reaches GetKeyDown or keysDownThisFrame as a plain key, so Ctrl+Z
// cannot type a "z" into a game; ask for it with GetChordDown.
enum KeyMod : uint8_t { kModNone = 0, kModCtrl = 1, kModAlt = 2, kModShift = 4 };

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 rawPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the backend reports for one frame.
struct InputEvent {
    enum class Type : uint8_t {
        KeyDown,
        KeyUp,
        Text,
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        Cancel,
        // The mouse's right button. It is not a touch: the UI event system
        // never sees it, games ask for it with GetMouseButtonDown(1).
        SecondaryDown,
        SecondaryUp
    };
    InputEvent() = default;
    explicit InputEvent(Type t) : type(t) {}
    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    std::string text;   // typed characters (Text) or the key's character (KeyDown)
    uint8_t mods = kModNone;  // KeyMod bits held with a KeyDown
    int pointerId = 0;  // 0 = mouse / first touch
    Vector2 position;   // canvas units, y up
    Vector2 scroll;
};

class InputState {
  public:
    void BeginFrame(const std::vector<InputEvent>& events);

    bool GetKeyDown(KeyCode k) const;
    bool GetKey(KeyCode k) const;
    bool GetKeyUp(KeyCode k) const;
    const std::vector<KeyCode>& keysDownThisFrame() const { return keysDownOrder_; }
    const std::string& inputString() const { return inputString_; }
    // A key pressed this frame with exactly these modifiers (KeyMod bits, at
    // least Ctrl or Alt among them).
    bool GetChordDown(KeyCode k, uint8_t mods) const;

    // Button 0 is the primary (left) button or first touch, 1 the right button.
    bool GetMouseButtonDown(int b) const {
        return (b == 0 && mouseDown_) || (b == 1 && secondaryDown_);
    }
    bool GetMouseButton(int b) const {
        return (b == 0 && mouseHeld_) || (b == 1 && secondaryHeld_);
    }
    bool GetMouseButtonUp(int b) const { return (b == 0 && mouseUp_) || (b == 1 && secondaryUp_); }
    Vector2 mousePosition() const { return mousePos_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = true;
    bool touchSupported = true;
    bool anyKeyDown() const { return !keysDownOrder_.empty() || mouseDown_; }

    // "Horizontal", "Vertical" (arrow keys and WASD, -1..1, raw),
    // "Mouse X", "Mouse Y" (mouse delta in canvas units / 10).
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const { return GetAxis(name); }

    // Pointer events of this frame, in order, for the UI event system.
    const std::vector<InputEvent>& pointerEvents() const { return pointerEvents_; }

  private:
    std::vector<KeyCode> held_;
    std::vector<KeyCode> down_;
    std::vector<KeyCode> up_;
    std::vector<KeyCode> keysDownOrder_;
    struct Chord {
        KeyCode key;
        uint8_t mods;
    };
    std::vector<Chord> chords_;
    std::string inputString_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool secondaryDown_ = false, secondaryHeld_ = false, secondaryUp_ = false;
    Vector2 mousePos_, mouseDelta_, scroll_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> pointerEvents_;
};

// Static access to the running engine's input.
class Input {
  public:
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static const std::string& inputString();
    static bool GetChordDown(KeyCode k, uint8_t mods);
    static const std::vector<KeyCode>& keysDownThisFrame();
    static bool GetMouseButtonDown(int b);
    static bool GetMouseButton(int b);
    static bool GetMouseButtonUp(int b);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int i);
    static float GetAxis(const std::string& name);
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static bool isHandheld() { return false; }
    static std::string systemLanguage();  // e.g. "English", from LANG
    static InputState& State();
};

}  // namespace engine
