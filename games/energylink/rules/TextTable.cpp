/*
 * Parses a language's text in one pass over its lines, keeping the first value of each key and
 * collecting a warning for each repeat.
 */
#include "games/energylink/rules/TextTable.h"

#include "base/Text.h"

namespace energylink {

using tovani::base::Trim;

TextTable ParseTextTable(std::string_view text) {
    TextTable table;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        std::size_t eq = line.find('=');
        if (eq != std::string_view::npos) {
            std::string key(Trim(line.substr(0, eq)));
            // Trimming comes before the escapes are decoded, so a line feed written as backslash,
            // n at either end of a value survives.
            std::string_view raw = Trim(line.substr(eq + 1));
            std::string value;
            value.reserve(raw.size());
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                    value += '\n';
                    ++i;
                } else {
                    value += raw[i];
                }
            }
            // The key goes in as a copy, so it is still whole for the warning.
            if (!table.entries.emplace(key, std::move(value)).second)
                table.warnings.push_back("repeated key \"" + key + "\"");
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return table;
}

}  // namespace energylink
