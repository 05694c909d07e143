// The scene tree as JSON, for testers and end-to-end tests: every object
// with its path, active flag, tag, rectangle on the canvas (origin at the
// top left, for UI and world objects alike), shown text, colour, fill,
// interactability and component names.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::automation {

using Json = nlohmann::ordered_json;

// {"scene": NAME, "frame": N, "time": SECONDS, "timeScale": X, "objects": [...]}
Json DumpScene(Engine& engine);
Json DumpObject(GameObject* object);

// An object's rectangle on the canvas, [x, y, w, h] with the origin at the
// top left. UI objects by their rectangle; world objects by their sprite,
// touch area or line through the main camera; a point otherwise.
Rect CanvasRectOf(const GameObject* object);
// Its centre, origin at the top left (where a tap on it lands).
Vector2 CenterOf(const GameObject* object);

// The text an object shows: its own Text's, or empty.
std::string ShownText(const GameObject* object);

// Compact one-line JSON; invalid UTF-8 in names or texts is replaced.
std::string ToLine(const Json& j);

}  // namespace engine::automation
