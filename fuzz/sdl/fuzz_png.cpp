// Fuzzes picture loading with the bytes as a picture file: decoding never
// crashes, never reserves more than the largest picture allowed, and a
// picture that decodes has the size its pixels say, within the limit.
#include <cstddef>
#include <cstdint>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto tex = engine::sdl::DecodePicture(data, size, &error);
    if (!tex) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const auto side = engine::sdl::kMaxPictureSide;
    if (tex->width <= 0 || tex->height <= 0 || static_cast<std::uint32_t>(tex->width) > side ||
        static_cast<std::uint32_t>(tex->height) > side)
        __builtin_trap();
    if (tex->pixels.size() != static_cast<std::size_t>(tex->width) * tex->height) __builtin_trap();
    return 0;
}
