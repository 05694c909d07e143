// The window's place at the last quit (window.json in the data folder):
//   {"x": 10, "y": 20, "width": 540, "height": 960}
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovani {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// Four numbers in a small JSON object: anything larger is not ours.
inline constexpr std::size_t kMaxWindowPlaceBytes = 16 * 1024;

// Larger than any screen: a size past it is not a place the window had.
inline constexpr int kMaxWindowPlaceSide = 16384;

// Reads the file's text. False when it is not a window place (`problem`
// then says why, empty for a text that is not JSON at all) or its size is
// not positive (or past kMaxWindowPlaceSide). Numbers must be whole and in
// int's range (a whole float is taken).
bool ParseWindowPlace(std::string_view text, WindowPlace& out, std::string& problem);
std::string WriteWindowPlace(const WindowPlace& place);

}  // namespace tovani
