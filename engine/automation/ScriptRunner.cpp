/*
 * Turns the lines of a test script into input events and simulated frames, and answers each step
 * with a JSON object. Run reads the lines and gives them to Execute, which splits off the step's
 * name, checks its arguments and calls the matching helper. The input helpers push events through
 * the hook first and step frames afterwards, since a queued event is meant for the next frame.
 * finished_ is the shared stop flag: a quit step or a quit request of the engine sets it, and the
 * loops here end on it. Script positions count from the top left and are flipped just before they
 * are pushed.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"

namespace engine::automation {
namespace {

// The result is a view into the caller's buffer and lives no longer than that. The casts matter:
// std::isspace is undefined for negative values, which UTF-8 bytes have where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits at runs of blanks, so "tap  10 20" gives three words. The words are views into s, not
// copies.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        // After trailing blanks i is already at the end and j equals it; that empty word is
        // dropped.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A decimal number such as "12", "-0.5" or "1e3". strtof instead of
// from_chars, which some standard libraries lack for floating point; only
// the characters from_chars would take get this far (no blanks, no hex, no
// "inf").
bool ParseFloat(std::string_view s, float& out) {
    // One leading plus is allowed, so "+5" reads as 5, while "++5" is refused by the next line.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' &&
            c != 'e' && c != 'E')
            return false;
    }
    // strtof needs a terminating zero, which a view into the middle of a line does not have.
    const std::string text(s);
    char* end = nullptr;
    // strtof reports overflow through errno but does not clear it on success, so a stale error
    // would fail a good number.
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    // The end check refuses leftovers: "1.2.3" stops after "1.2", and "-" converts nothing.
    // "1e999" fails on errno.
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// The whole word has to be used up, so "12x" fails. "-3" parses but is refused by its sign, and a
// value too large for long comes back as an error code.
bool ParseCount(std::string_view s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

Json Ok() {
    return Json{{"ok", true}};
}
Json Error(std::string text) {
    return Json{{"ok", false}, {"error", std::move(text)}};
}

// A step's text argument: the rest of the line, or a JSON string in double
// quotes (for leading spaces and escapes).
bool TextArgument(std::string_view rest, std::string& out, std::string& error) {
    rest = Trim(rest);
    if (rest.empty()) {
        error = "missing argument";
        return false;
    }
    if (rest.front() != '"') {
        // Unquoted text is taken literally: inner blanks stay, and a backslash is just a
        // backslash.
        out = std::string(rest);
        return true;
    }
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value. Text
    // after the closing quote also makes the parse fail.
    Json j = Json::parse(rest, nullptr, false);
    if (j.is_discarded() || !j.is_string()) {
        error = "the quoted argument is not a valid JSON string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Numbers of a step: exactly `n` of them.
bool Numbers(const std::vector<std::string_view>& words, size_t n, float* out, std::string& error) {
    // words[0] is the step's own name, hence n + 1; the list must not be empty. `out` needs room
    // for n floats.
    if (words.size() != n + 1) {
        error = std::string(words[0]) + " needs " + std::to_string(n) +
                (n == 1 ? " number" : " numbers");
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (!ParseFloat(words[i + 1], out[i])) {
            error = "not a number: '" + std::string(words[i + 1]) + "'";
            return false;
        }
    return true;
}

Vector2 ToEngine(Vector2 topLeft) {
    return {topLeft.x, kCanvasHeight - topLeft.y};
}

// The next UTF-8 character of s from i.
std::string_view NextChar(std::string_view s, size_t& i) {
    // Moves on by at least one byte, so a stray continuation byte cannot stall a caller's loop; i
    // must be inside s. Bytes of the form 10xxxxxx belong to the character before: for C3 A9 the
    // second byte is taken along and i grows by 2.
    size_t start = i++;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return s.substr(start, i - start);
}

// Only ASCII letters, digits, the space and the newline are looked up as keys. For anything else,
// such as "!" or a multi-byte character, None tells Type to send the text alone.
KeyCode KeyFor(std::string_view ch) {
    if (ch.size() != 1) return KeyCode::None;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (std::isalnum(c) || c == ' ') return KeyCodeFromName(std::string(ch));
    if (c == '\n') return KeyCode::Return;
    return KeyCode::None;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, RunnerHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

void ScriptRunner::StepFrames(long n) {
    for (long i = 0; i < n; ++i) {
        // Tested before each frame, so no further frame runs once the app has asked to quit. The
        // test after the loop also catches a quit in the last frame, or one made earlier when n is
        // 0.
        if (engine_.quitRequested()) break;
        engine_.Frame(kStep);
        if (hooks_.afterFrame) hooks_.afterFrame();
    }
    if (engine_.quitRequested()) finished_ = true;
}

// Sends one event and steps one frame, so two pointer events of a script never share a frame. The
// id is always 0: the script acts as a single pointer.
void ScriptRunner::Pointer(InputEvent::Type type, Vector2 topLeft) {
    InputEvent e(type);
    e.pointerId = 0;
    e.position = ToEngine(topLeft);
    if (hooks_.push) hooks_.push(e);
    StepFrames(1);
}

Json ScriptRunner::Tap(Vector2 p) {
    // A frame for the press and one for the release, so buttons see both.
    Pointer(InputEvent::Type::PointerDown, p);
    Pointer(InputEvent::Type::PointerUp, p);
    return Ok();
}

Json ScriptRunner::TapObject(std::string_view needle, bool byText) {
    // "Menu/Play" is compared with full paths, "Play" with names. For tap-text a slash has no
    // special meaning, since shown text may contain one.
    bool byPath = !byText && needle.find('/') != std::string_view::npos;
    GameObject* found = nullptr;
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        // An inactive or dying object hides its whole subtree from the search. Parents are tried
        // before their children, and once something is found the remaining calls return at once.
        if (found || !g->activeSelf() || g->IsDestroyPending()) return;
        bool hit = byPath ? g->Path() == needle : g->name == needle;
        if (!hit && byText) hit = ShownText(g) == needle;
        if (hit) {
            found = g;
            return;
        }
        for (const auto& ch : g->children()) visit(ch.get());
    };
    for (GameObject* root : engine_.Roots()) visit(root);
    if (!found)
        return Error(std::string(byText ? "no active object named or showing '"
                                        : "no active object named '") +
                     std::string(needle) + "'");
    // Read before the tap: the frames it steps may destroy the object, for example when a button
    // changes the scene, and `found` must not be used after that.
    std::string path = found->Path();
    Vector2 c = CenterOf(found);
    Tap(c);
    Json j = Ok();
    j["path"] = path;
    return j;
}

Json ScriptRunner::Key(std::string_view name) {
    // "Ctrl+z", "ctrl+shift+z", "Alt+x": a chord, which types nothing.
    uint8_t mods = kModNone;
    for (;;) {
        const size_t plus = name.find('+');
        // A plus at the very end is the key itself, not a separator: "ctrl++" loses "ctrl+" and
        // leaves "+" as the name.
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        std::string m(name.substr(0, plus));
        std::transform(m.begin(), m.end(), m.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (m == "ctrl")
            mods |= kModCtrl;
        else if (m == "alt")
            mods |= kModAlt;
        else if (m == "shift")
            mods |= kModShift;
        else
            return Error("unknown modifier '" + m + "'");
        name.remove_prefix(plus + 1);
    }
    // Checked after the loop, so shift may stand before or after the other modifier:
    // "shift+ctrl+z" passes, "shift+z" does not.
    if (mods == kModShift) return Error("a chord needs Ctrl or Alt");
    std::string n(name);
    KeyCode k = KeyCodeFromName(n);
    if (k == KeyCode::None && n.size() > 1) {
        // "escape", "RETURN": the usual spelling is "Escape", "Return".
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
        k = KeyCodeFromName(n);
    }
    if (k == KeyCode::None) return Error("unknown key '" + std::string(name) + "'");
    InputEvent down(InputEvent::Type::KeyDown);
    down.key = k;
    down.mods = mods;
    // Only one-character names carry text; "Space" is longer than that and gets its blank from the
    // next line. A chord then loses its text again, which also suppresses the Text event below.
    if (name.size() == 1 && k != KeyCode::None) down.text = std::string(name);
    if (k == KeyCode::Space) down.text = " ";
    if (mods) down.text.clear();
    if (hooks_.push) {
        hooks_.push(down);
        // A printable key types its character too, as a keyboard does.
        if (!down.text.empty()) {
            InputEvent text(InputEvent::Type::Text);
            text.text = down.text;
            hooks_.push(text);
        }
    }
    StepFrames(1);
    // The release goes into a second frame, so the key is down for one whole frame.
    InputEvent up(InputEvent::Type::KeyUp);
    up.key = k;
    if (hooks_.push) hooks_.push(up);
    StepFrames(1);
    return Ok();
}

Json ScriptRunner::Type(std::string_view text) {
    // One character per frame, each a key press where a key stands for it.
    KeyCode held = KeyCode::None;
    size_t i = 0;
    while (i < text.size() && !finished_) {
        std::string_view ch = NextChar(text, i);
        // The previous key is released in the same frame as the next press but queued ahead of it,
        // so the double letter in "all" arrives as two presses.
        if (held != KeyCode::None && hooks_.push) {
            InputEvent up(InputEvent::Type::KeyUp);
            up.key = held;
            hooks_.push(up);
        }
        held = KeyFor(ch);
        if (hooks_.push) {
            if (held != KeyCode::None) {
                InputEvent down(InputEvent::Type::KeyDown);
                down.key = held;
                // A line break arrives as the Return key alone: no text on the press, and no Text
                // event below.
                if (held != KeyCode::Return) down.text = std::string(ch);
                hooks_.push(down);
            }
            if (ch != "\n") {
                InputEvent t(InputEvent::Type::Text);
                t.text = std::string(ch);
                hooks_.push(t);
            }
        }
        StepFrames(1);
    }
    // The last key has no following character to release it, so it gets a frame of its own: "hi"
    // takes three frames.
    if (held != KeyCode::None && hooks_.push) {
        InputEvent up(InputEvent::Type::KeyUp);
        up.key = held;
        hooks_.push(up);
        StepFrames(1);
    }
    return Ok();
}

Json ScriptRunner::Prefs() {
    Json all = Json::object();
    // The qualified name is needed, because inside this method plain Prefs means the method
    // itself.
    for (const PrefEntry& e : engine::Prefs::Current().Entries()) {
        Json v;
        switch (e.Type()) {
            case PrefType::Int:
                v = {{"type", "int"}, {"value", std::get<int>(e.value)}};
                break;
            case PrefType::Float:
                v = {{"type", "float"}, {"value", std::get<float>(e.value)}};
                break;
            case PrefType::String:
                v = {{"type", "string"}, {"value", std::get<std::string>(e.value)}};
                break;
        }
        all[e.key] = std::move(v);
    }
    Json j = Ok();
    j["prefs"] = std::move(all);
    return j;
}

Json ScriptRunner::Execute(std::string_view line) {
    line = Trim(line);
    // Blank and comment lines are sorted out before the quit test, so they get no answer even
    // after the app has quit.
    if (line.empty() || line.front() == '#') return nullptr;
    if (finished_ || engine_.quitRequested()) {
        finished_ = true;
        return Error("the app has quit");
    }
    std::vector<std::string_view> words = Words(line);
    std::string_view step = words[0];
    // The line is trimmed, so the first word starts at its first byte and its length marks where
    // the arguments begin.
    std::string_view rest = line.substr(step.size());
    std::string error;
    // Five is the most a step takes (drag). Numbers fills just the first n, so the others must not
    // be read.
    float v[5];

    if (step == "frames") {
        long n = 0;
        if (words.size() != 2 || !ParseCount(words[1], n))
            return Error("frames needs a whole number of frames");
        if (n > kMaxFrames)
            return Error("frames: at most " + std::to_string(kMaxFrames) + " in one step");
        StepFrames(n);
        Json j = Ok();
        j["frame"] = engine_.time().frameCount;
        return j;
    }
    if (step == "wait") {
        if (!Numbers(words, 1, v, error)) return Error(error);
        if (v[0] < 0) return Error("wait needs a time of 0 seconds or more");
        // Rounded to the nearest frame: 0.5 s gives 30 and 0.01 s gives 1. The count stays a
        // double until the limit is checked, because casting something like 1e30 to long would be
        // undefined.
        double frames = std::round(v[0] / kStep);
        if (frames > kMaxFrames)
            return Error("wait: at most " + std::to_string(kMaxFrames) + " frames in one step");
        StepFrames(static_cast<long>(frames));
        Json j = Ok();
        j["frame"] = engine_.time().frameCount;
        return j;
    }
    if (step == "tap" || step == "down" || step == "move" || step == "up") {
        if (!Numbers(words, 2, v, error)) return Error(error);
        if (step == "tap") return Tap({v[0], v[1]});
        Pointer(step == "down"   ? InputEvent::Type::PointerDown
                : step == "move" ? InputEvent::Type::PointerMove
                                 : InputEvent::Type::PointerUp,
                {v[0], v[1]});
        return Ok();
    }
    if (step == "drag") {
        if (!Numbers(words, 5, v, error)) return Error(error);
        if (v[4] < 0) return Error("drag needs a time of 0 seconds or more");
        // At least two moves, so a drag of 0 seconds still passes through the halfway point before
        // it reaches its end.
        double steps = std::max(2.0, std::round(v[4] / kStep));
        if (steps > kMaxFrames)
            return Error("drag: at most " + std::to_string(kMaxFrames) + " frames in one step");
        Pointer(InputEvent::Type::PointerDown, {v[0], v[1]});
        int n = static_cast<int>(steps);
        // Starts at 1 because the press already stood at the starting point, and ends with t = 1,
        // exactly on the target. From x 0 to 90 in 0.05 s there are 3 moves: 30, 60, 90. With
        // press and release the drag takes n + 2 frames.
        for (int i = 1; i <= n && !finished_; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            Pointer(InputEvent::Type::PointerMove,
                    {v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t});
        }
        if (!finished_) Pointer(InputEvent::Type::PointerUp, {v[2], v[3]});
        return Ok();
    }
    if (step == "tap-name" || step == "tap-text") {
        std::string arg;
        if (!TextArgument(rest, arg, error)) return Error(std::string(step) + ": " + error);
        return TapObject(arg, step == "tap-text");
    }
    if (step == "key") {
        if (words.size() != 2) return Error("key needs one key name");
        return Key(words[1]);
    }
    if (step == "type") {
        std::string arg;
        if (!TextArgument(rest, arg, error)) return Error("type: " + error);
        // One character a frame: as long a step as `frames` may be, no longer.
        long characters = 0;
        // Counts the bytes that begin a character, so one of several bytes counts once, in line
        // with NextChar.
        for (unsigned char c : arg) characters += (c & 0xC0) != 0x80;
        if (characters > kMaxFrames)
            return Error("type: at most " + std::to_string(kMaxFrames) + " characters in one step");
        return Type(arg);
    }
    if (step == "scene") {
        if (words.size() != 1) return Error("scene takes no argument");
        Json j = Ok();
        j["scene"] = engine_.activeScene().name;
        return j;
    }
    if (step == "dump") {
        if (words.size() != 1) return Error("dump takes no argument");
        Json j = Ok();
        Json dump = DumpScene(engine_);
        // Json keeps the order of insertion, so "ok" stays first and the dump's fields follow
        // beside it instead of nested.
        for (auto& [k, val] : dump.items()) j[k] = std::move(val);
        return j;
    }
    if (step == "screenshot") {
        std::string file;
        if (!TextArgument(rest, file, error)) return Error("screenshot: " + error);
        if (!hooks_.screenshot) return Error("screenshots are not available in this run");
        if (!hooks_.screenshot(file, error)) return Error("screenshot: " + error);
        Json j = Ok();
        j["file"] = file;
        return j;
    }
    if (step == "prefs") {
        if (words.size() != 1) return Error("prefs takes no argument");
        return Prefs();
    }
    if (step == "quit") {
        // Sets just the runner's flag and leaves the engine alone. Run still writes this answer
        // before its loop ends.
        finished_ = true;
        return Ok();
    }
    return Error("unknown step '" + std::string(step) + "'");
}

namespace {

// One line of at most `limit` bytes; the rest of a longer one is skipped
// (never held in memory) and `tooLong` set. False at the end of the input.
bool ReadLine(std::istream& in, std::string& line, size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading from the buffer directly bypasses the stream's own bookkeeping, so the end of input
    // has to be marked on the stream by hand.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        // Kept as an int, so that a byte 0xFF stays distinct from the end marker.
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts, but nothing after a final newline does:
            // "scene\nquit" is two lines, "scene\n" is one.
            return !line.empty() || tooLong;
        }
        if (c == '\n') return true;
        if (line.size() < limit) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
}

}  // namespace

int ScriptRunner::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    // The stop tests come before ReadLine, so after a quit the runner does not wait for another
    // line.
    while (!finished_ && !engine_.quitRequested() && ReadLine(in, line, kMaxLineBytes, tooLong)) {
        Json answer =
            tooLong ? Error("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes")
                    : Execute(line);
        // Flushed after each answer, so a program driving the runner through a pipe can read it
        // before sending the next step.
        if (!answer.is_null()) out << ToLine(answer) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace engine::automation
