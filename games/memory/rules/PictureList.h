// The list of card pictures (content/Memory/cards.txt): one resource name
// per line; blank lines and lines starting with '#' are skipped. Names that
// are absolute or climb out of the content folder are refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace memory {

struct PictureList {
    std::vector<std::string> names;
    std::vector<int> refusedLines;  // 1-based line numbers
};

PictureList ParsePictureList(std::string_view text);

}  // namespace memory
