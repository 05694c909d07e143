// Fuzzes the reader of window.json (the window's place at the last quit):
// it never crashes, an accepted place has a positive size, and it reads
// back the same after it is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/WindowPlace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tovani::WindowPlace place;
    std::string problem;
    if (!tovani::ParseWindowPlace(text, place, problem)) return 0;
    if (place.width <= 0 || place.height <= 0) __builtin_trap();
    tovani::WindowPlace again;
    if (!tovani::ParseWindowPlace(tovani::WriteWindowPlace(place), again, problem))
        __builtin_trap();
    if (again.x != place.x || again.y != place.y || again.width != place.width ||
        again.height != place.height)
        __builtin_trap();
    return 0;
}
