#include "app/WindowPlace.h"

#include "engine/services/Json.h"

namespace tovani {

bool ParseWindowPlace(std::string_view text, WindowPlace& out, std::string& problem) {
    problem.clear();
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return false;
    WindowPlace p;
    try {
        p.x = json->at("x").get<int>();
        p.y = json->at("y").get<int>();
        p.width = json->at("width").get<int>();
        p.height = json->at("height").get<int>();
    } catch (const std::exception&) {
        problem = "is not a window place";
        return false;
    }
    if (p.width <= 0 || p.height <= 0) return false;
    out = p;
    return true;
}

std::string WriteWindowPlace(const WindowPlace& p) {
    engine::Json j = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}};
    return engine::WriteJson(j);
}

}  // namespace tovani
