// Helpers shared by the front-end tests: colour checks on the offscreen
// canvas and a counter of heap allocations.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/core/Math.h"
#include "engine/testing/alloc/AllocCounter.h"

namespace frontend_test {

// Counts the allocations made on this thread while it lives.
struct AllocationCounter {
    engine::testing::HeapCountScope scope;
    long value() const { return scope.allocations(); }
};

inline std::string Hex(uint32_t rgba) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%08x", rgba);
    return buf;
}

// The pixel at (x, y) (top-left origin) is within `tolerance` of 0xRRGGBB.
inline ::testing::AssertionResult ColorNear(const engine::sdl::OffscreenCanvas& canvas, int x,
                                            int y, unsigned rgb, int tolerance = 4) {
    uint32_t p = canvas.RgbaAt(x, y);
    int d[3] = {static_cast<int>((p >> 24) & 255) - static_cast<int>((rgb >> 16) & 255),
                static_cast<int>((p >> 16) & 255) - static_cast<int>((rgb >> 8) & 255),
                static_cast<int>((p >> 8) & 255) - static_cast<int>(rgb & 255)};
    for (int v : d)
        if (v > tolerance || v < -tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << Hex(p) << ", expected #"
                   << Hex(rgb << 8 | 0xff).substr(1);
    return ::testing::AssertionSuccess();
}

}  // namespace frontend_test
