// The energy-link text tables: one resource per language of key=value lines.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace energylink {

struct TextTable {
    std::map<std::string, std::string> entries;
    std::vector<std::string> warnings;  // repeated keys (the first one is kept)
};

// A line holding "=" is an entry: the key is the text before the first "=",
// the value the text after it, both trimmed of white space; "\n" (backslash,
// n) in a value becomes a line feed. Other lines are ignored.
TextTable ParseTextTable(std::string_view text);

}  // namespace energylink
