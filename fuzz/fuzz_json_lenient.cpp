// Fuzzes the lenient JSON reader used for save files. Beyond not crashing:
// whatever the strict reader accepts, the lenient one reads the same, and
// whatever the lenient one reads can be written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto lenient = engine::ParseJsonLenient(text);
    auto strict = engine::ParseJson(text);
    if (strict && (!lenient || *strict != *lenient)) __builtin_trap();
    if (!lenient) {
        if (lenient.Error().empty()) __builtin_trap();
        return 0;
    }
    auto back = engine::ParseJson(engine::WriteJson(*lenient));
    if (!back || *back != *lenient) __builtin_trap();
    // The lookups game code uses on whatever came out.
    const engine::Json& root = *lenient;
    engine::JsonInt(root, "currentHints");
    engine::JsonString(root, "activeCategory");
    for (const engine::Json& board : engine::JsonArray(root, "savedBoardStates")) {
        engine::JsonFloat(board, "timer");
        engine::JsonBool(board, "completed");
    }
    return 0;
}
