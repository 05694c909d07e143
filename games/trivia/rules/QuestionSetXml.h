// The question-set XML format: reading (every <record> at any depth is one
// question) and writing (the exact layout other tools read back), plus the
// checks a set from outside must pass before it is played or cached.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <data-set xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
//     <record>
//       <Question>7 + 3</Question>
//       <Image>picture_name</Image>            (optional; under "Images/")
//       <Sound>clip_name</Sound>               (optional; under "Sounds/")
//       <Answers>
//         <Answer1 correct="true">10</Answer1>
//         <Answer2 image="pic" correct="false">11</Answer2>
//       </Answers>
//       <Followup image="pic" sound="clip">Ten.</Followup>
//       <Bonus>100</Bonus>
//       <Time>5</Time>
//     </record>
//   </data-set>
//
// Document type declarations are skipped and the entities they declare are
// never expanded; nothing is fetched from outside.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/trivia/rules/Types.h"

namespace Orbet {

inline constexpr const char* kImagesFolder = "Images/";
inline constexpr const char* kSoundsFolder = "Sounds/";

// Whether a resource exists, asked with the folder prefixed ("Images/flag").
// Without one every safe name is kept.
using ResourceCheck = std::function<bool(std::string_view path)>;

struct QuestionSetRead {
    bool ok = false;
    std::string error;                       // why the load failed
    std::vector<Types::Question> questions;  // the new list (old ones first when appending)
    std::vector<std::string> warnings;       // log lines: videos, refused or missing names
    int recordsRead = 0;
    // Picture and sound names refused because they could leave their folder.
    int unsafeNames = 0;
    // Largest 0-based answer position that has no answer slot (0 when all fit).
    int largestMissingSlot = 0;
};

// Reads a set. With `append` the questions of `existing` come first. On
// failure `questions` is empty and `error` says why; the caller keeps its
// list. `answerSlots` < 0 skips the slot check.
QuestionSetRead ReadQuestionSet(std::string_view xmlText,
                                const std::vector<Types::Question>& existing = {},
                                bool append = false, const ResourceCheck& exists = {},
                                int answerSlots = -1);

// The log line for answers that do not fit the slots ("" when they all fit).
std::string MissingSlotsMessage(int largestMissingSlot);

std::string WriteQuestionSet(const std::vector<Types::Question>& questions);

// Checks a set read from outside (download or cache): it must have read,
// hold at least one question, every question a text and at least one
// correct answer, and no refused names. Returns "" when accepted, else why.
std::string CheckOutsideSet(const QuestionSetRead& read);

}  // namespace Orbet
