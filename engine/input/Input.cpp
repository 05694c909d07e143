/*
 * Turns the backend's list of events for a frame into state that the rest of the program can poll.
 * BeginFrame clears the per-frame lists and flags, ages the touches carried over, then replays the
 * events in order; held keys and buttons, the mouse position and live touches carry on from one
 * call to the next. The InputState queries only read that result, so their answers stay the same
 * until the next BeginFrame. Most static Input functions forward to the running engine's
 * InputState.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Built on first use and shared by both directions of the lookup. Two names map to
// KeyCode::Return: KeyCodeFromName accepts either, while KeyCodeName gives "Enter", which sorts
// first in the map.
const std::map<std::string, KeyCode>& Names() {
    static const std::map<std::string, KeyCode> names = {
        {"Escape", KeyCode::Escape},    {"Return", KeyCode::Return},
        {"Enter", KeyCode::Return},     {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},          {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},    {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},   {"F11", KeyCode::F11},
        {"F2", KeyCode::F2},            {"Shift", KeyCode::LeftShift},
    };
    return names;
}

bool Contains(const std::vector<KeyCode>& v, KeyCode k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}
}  // namespace

KeyCode KeyCodeFromName(const std::string& name) {
    auto it = Names().find(name);
    if (it != Names().end()) return it->second;
    // Single letters and digits need no table entry because the enum uses their character codes:
    // "A" and "a" both give 97, KeyCode::A, and "7" gives 55, KeyCode::Alpha7.
    if (name.size() == 1) {
        unsigned char ch = static_cast<unsigned char>(name[0]);
        if (std::isalpha(ch)) return static_cast<KeyCode>(std::tolower(ch));
        if (std::isdigit(ch)) return static_cast<KeyCode>(ch);
        if (ch == ' ') return KeyCode::Space;
    }
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
    for (auto& [n, k] : Names())
        if (k == key) return n.c_str();
    // Letters and digits share this one buffer, so the next such call overwrites the text behind a
    // pointer returned earlier; copy it to keep it.
    static char single[2];
    auto v = static_cast<int>(key);
    if ((v >= 'a' && v <= 'z') || (v >= '0' && v <= '9')) {
        single[0] = static_cast<char>(v);
        single[1] = 0;
        return single;
    }
    return "None";
}

// Must run each frame, even with no events, or the last frame's presses and releases would be
// reported again. A key pressed and released within one frame lands in both down_ and up_ but not
// in held_, so GetKeyDown is true while GetKey is false.
void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    down_.clear();
    up_.clear();
    keysDownOrder_.clear();
    chords_.clear();
    inputString_.clear();
    mouseDown_ = mouseUp_ = false;
    secondaryDown_ = secondaryUp_ = false;
    mouseDelta_ = {0, 0};
    scroll_ = {0, 0};
    pointerEvents_.clear();
    // Touches that ended last frame are gone; the rest stand still until moved.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    auto find = [&](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                // Leaving before held_ is touched keeps GetKey false for a chord too. Shift alone
                // does not make a chord, so it takes the plain path.
                if (e.mods & (kModCtrl | kModAlt)) {
                    chords_.push_back({e.key, e.mods});
                    break;
                }
                // A repeated KeyDown for a key already held is not a new press for GetKeyDown, but
                // it still enters keysDownOrder_, which can therefore hold the same key several
                // times in one frame.
                if (!Contains(held_, e.key)) {
                    held_.push_back(e.key);
                    down_.push_back(e.key);
                }
                keysDownOrder_.push_back(e.key);
                break;
            case InputEvent::Type::KeyUp:
                // The release of a chord's key was never a plain press.
                if (!Contains(held_, e.key)) break;
                held_.erase(std::remove(held_.begin(), held_.end(), e.key), held_.end());
                up_.push_back(e.key);
                break;
            case InputEvent::Type::Text:
                inputString_ += e.text;
                break;
            case InputEvent::Type::Scroll:
                scroll_ += e.scroll;
                break;
            case InputEvent::Type::PointerDown: {
                pointerEvents_.push_back(e);
                Touch* t = find(e.pointerId);
                if (!t) {
                    touches_.push_back({});
                    t = &touches_.back();
                }
                *t = Touch{e.pointerId, e.position, {0, 0}, e.position, TouchPhase::Began, 1};
                if (e.pointerId == 0) {
                    mouseDown_ = mouseHeld_ = true;
                    mouseDelta_ += e.position - mousePos_;
                    mousePos_ = e.position;
                }
                break;
            }
            case InputEvent::Type::PointerMove: {
                pointerEvents_.push_back(e);
                // A pointer that moves without having gone down, such as a hovering mouse, has no
                // touch; only the mouse values below change.
                if (Touch* t = find(e.pointerId)) {
                    t->deltaPosition += e.position - t->position;
                    t->position = t->rawPosition = e.position;
                    // Began outlasts moves in the same frame, so code that polls once per frame
                    // does not miss the start of a drag.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                if (e.pointerId == 0) {
                    // The delta must be summed before mousePos_ is overwritten: x going from 10 to
                    // 14 and then 19 in one frame gives 4 + 5 = 9.
                    mouseDelta_ += e.position - mousePos_;
                    mousePos_ = e.position;
                }
                break;
            }
            case InputEvent::Type::PointerUp:
            case InputEvent::Type::Cancel: {
                pointerEvents_.push_back(e);
                if (Touch* t = find(e.pointerId)) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // The touch stays listed with this final phase until the next BeginFrame. A
                    // tap that starts and ends within one frame shows only the final phase, though
                    // for pointer 0 both mouseDown_ and mouseUp_ are set.
                    t->phase = e.type == InputEvent::Type::Cancel ? TouchPhase::Canceled
                                                                  : TouchPhase::Ended;
                }
                if (e.pointerId == 0) {
                    mouseHeld_ = false;
                    mouseUp_ = true;
                    mousePos_ = e.position;
                }
                break;
            }
            case InputEvent::Type::SecondaryDown:
            case InputEvent::Type::SecondaryUp: {
                const bool down = e.type == InputEvent::Type::SecondaryDown;
                // Both flags accumulate, so a press and release in one frame are both reported,
                // while secondaryHeld_ follows the last event.
                secondaryDown_ = secondaryDown_ || down;
                secondaryUp_ = secondaryUp_ || !down;
                secondaryHeld_ = down;
                mouseDelta_ += e.position - mousePos_;
                mousePos_ = e.position;
                break;
            }
        }
    }
}

bool InputState::GetKeyDown(KeyCode k) const {
    return Contains(down_, k);
}
bool InputState::GetChordDown(KeyCode k, uint8_t mods) const {
    for (const Chord& c : chords_)
        if (c.key == k && c.mods == mods) return true;
    return false;
}
bool InputState::GetKey(KeyCode k) const {
    return Contains(held_, k);
}
bool InputState::GetKeyUp(KeyCode k) const {
    return Contains(up_, k);
}

float InputState::GetAxis(const std::string& name) const {
    // Each held key counts as 1. Right and D together sum to 2 and are clamped to 1; Right and A
    // cancel out to 0.
    auto held = [&](KeyCode k) { return GetKey(k) ? 1.f : 0.f; };
    if (name == "Horizontal")
        return std::clamp(held(KeyCode::RightArrow) + held(KeyCode::D) - held(KeyCode::LeftArrow) -
                              held(KeyCode::A),
                          -1.f, 1.f);
    if (name == "Vertical")
        return std::clamp(
            held(KeyCode::UpArrow) + held(KeyCode::W) - held(KeyCode::DownArrow) - held(KeyCode::S),
            -1.f, 1.f);
    if (name == "Mouse X") return mouseDelta_.x / 10.f;
    if (name == "Mouse Y") return mouseDelta_.y / 10.f;
    return 0;
}

InputState& Input::State() {
    return Engine::Get().input();
}
bool Input::GetKeyDown(KeyCode k) {
    return State().GetKeyDown(k);
}
bool Input::GetKey(KeyCode k) {
    return State().GetKey(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return State().GetKeyUp(k);
}
const std::string& Input::inputString() {
    return State().inputString();
}
bool Input::GetChordDown(KeyCode k, uint8_t mods) {
    return State().GetChordDown(k, mods);
}
const std::vector<KeyCode>& Input::keysDownThisFrame() {
    return State().keysDownThisFrame();
}
bool Input::GetMouseButtonDown(int b) {
    return State().GetMouseButtonDown(b);
}
bool Input::GetMouseButton(int b) {
    return State().GetMouseButton(b);
}
bool Input::GetMouseButtonUp(int b) {
    return State().GetMouseButtonUp(b);
}
Vector2 Input::mousePosition() {
    return State().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}
int Input::touchCount() {
    const InputState& s = State();
    // Turning multi-touch off caps only this count; the touch list keeps its other entries, and
    // GetTouch(0) is still the first of them.
    return s.multiTouchEnabled ? s.touchCount() : std::min(1, s.touchCount());
}
Touch Input::GetTouch(int i) {
    return State().GetTouch(i);
}
float Input::GetAxis(const std::string& name) {
    return State().GetAxis(name);
}
bool Input::touchSupported() {
    return State().touchSupported;
}
bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool on) {
    State().multiTouchEnabled = on;
}

std::string Input::systemLanguage() {
    const char* lang = std::getenv("LANG");
    // An unset LANG becomes an empty string. "de_DE.UTF-8" is cut to "de" and gives "German"; a
    // code that is not in the table gives "English".
    std::string l = lang ? lang : "";
    static const std::map<std::string, std::string> names = {
        {"en", "English"},  {"fr", "French"},     {"de", "German"},  {"es", "Spanish"},
        {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
        {"ja", "Japanese"}, {"ko", "Korean"},     {"nl", "Dutch"},   {"tr", "Turkish"},
        {"pl", "Polish"},   {"sv", "Swedish"},    {"ar", "Arabic"},
    };
    auto it = names.find(l.substr(0, 2));
    return it != names.end() ? it->second : "English";
}

}  // namespace engine
