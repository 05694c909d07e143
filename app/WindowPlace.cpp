/*
 * Turns a window place into JSON text and back, using the same four keys both ways. Parsing fills
 * a local copy and hands it over only after the fields and the size pass, so a failed parse leaves
 * the caller's place untouched.
 */
#include "app/WindowPlace.h"

#include <climits>
#include <cmath>

#include "engine/services/Json.h"

namespace tovani {
namespace {

// A whole number in int's range; a number past it (which a plain
// conversion would turn into anything) or of another kind is refused.
bool ReadInt(const engine::Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    // Unsigned goes first because the signed test below also accepts unsigned values:
    // 18446744073709551615 read as long long would become -1 and pass the range check.
    if (it->is_number_unsigned()) {
        const auto v = it->get<unsigned long long>();
        if (v > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (it->is_number_float()) {
        const double v = std::round(it->get<double>());
        // The check must precede the cast, since converting a double outside int's range is
        // undefined.
        if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

}  // namespace

bool ParseWindowPlace(std::string_view text, WindowPlace& out, std::string& problem) {
    problem.clear();
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return false;
    WindowPlace p;
    if (!ReadInt(*json, "x", p.x) || !ReadInt(*json, "y", p.y) ||
        !ReadInt(*json, "width", p.width) || !ReadInt(*json, "height", p.height)) {
        problem = "is not a window place";
        return false;
    }
    // Only the size is limited; x and y may be negative. A side of 16384 passes, 16385 does not.
    if (p.width <= 0 || p.height <= 0 || p.width > kMaxWindowPlaceSide ||
        p.height > kMaxWindowPlaceSide)
        return false;
    out = p;
    return true;
}

std::string WriteWindowPlace(const WindowPlace& p) {
    engine::Json j = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}};
    return engine::WriteJson(j);
}

}  // namespace tovani
