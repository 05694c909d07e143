// The list of sections: content/Crossword/sections.json,
//   {"sections":[{"displayName":"Minis","uniqueId":"mini",
//                 "crosswordFiles":["Crossword/mini/mini_01.txt", ...]}, ...]}
// in the order the sections screen shows them. A section id is part of every
// progress key and of the save file, so it must be non-empty, unique and free
// of double quotes and backslashes; a section that breaks that is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/crossword/rules/Crossword.h"

namespace crossword {

struct SectionList {
    std::vector<SectionInfo> sections;
    std::vector<std::string> problems;
};

SectionList ParseSectionList(std::string_view text);

bool IsValidSectionId(std::string_view id);

}  // namespace crossword
