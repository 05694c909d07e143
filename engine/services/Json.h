// JSON reading and writing on top of nlohmann-json. Nothing here throws.
//
// The lenient reader also takes the save files of the word game, whose writer
// does no escaping: bare True/False/Null in any letter case, raw control
// characters (a raw U+0000 included) inside strings, and backslashes that do
// not start a valid escape, which are read as plain backslashes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/services/Result.h"

namespace engine {

using Json = nlohmann::json;

// Documents nested deeper than this are refused rather than parsed.
inline constexpr int kMaxJsonDepth = 512;

Result<Json> ParseJson(std::string_view text);
Result<Json> ParseJsonLenient(std::string_view text);

// Compact text by default; invalid UTF-8 in strings is replaced, not thrown.
std::string WriteJson(const Json& value, int indent = -1);

// Member lookups for reading saves: a missing key, a value of another type
// or a non-object yields the default. A whole float counts as an integer.
int JsonInt(const Json& object, std::string_view key, int def = 0);
float JsonFloat(const Json& object, std::string_view key, float def = 0.f);
bool JsonBool(const Json& object, std::string_view key, bool def = false);
std::string JsonString(const Json& object, std::string_view key, std::string_view def = "");
// The member if it is an array, else an empty array.
const Json& JsonArray(const Json& object, std::string_view key);

}  // namespace engine
