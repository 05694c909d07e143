// Fuzzes the question-set reader: it never crashes; a failed read says why
// and returns nothing; every set it reads, once written, reads again with
// the same questions, and an accepted set stays accepted, so a cached copy
// is always as playable as the download it came from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/trivia/rules/QuestionSetXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Orbet::QuestionSetRead read = Orbet::ReadQuestionSet(text, {}, false, {}, 4);
    if (!read.ok) {
        if (read.error.empty() || !read.questions.empty()) __builtin_trap();
        return 0;
    }
    if (read.unsafeNames < 0 || read.largestMissingSlot < 0) __builtin_trap();
    const std::string written = Orbet::WriteQuestionSet(read.questions);
    const Orbet::QuestionSetRead again = Orbet::ReadQuestionSet(written, {}, false, {}, 4);
    if (!again.ok) __builtin_trap();
    if (again.questions.size() != read.questions.size()) __builtin_trap();
    for (std::size_t i = 0; i < read.questions.size(); ++i) {
        const auto& a = read.questions[i];
        const auto& b = again.questions[i];
        if (a.answers.size() != b.answers.size() || a.bonus != b.bonus || a.time != b.time ||
            a.image != b.image)
            __builtin_trap();
        for (std::size_t k = 0; k < a.answers.size(); ++k)
            if (a.answers[k].isCorrect != b.answers[k].isCorrect) __builtin_trap();
    }
    // An accepted set stays accepted once cached. (A refused one is never
    // written, so its copy may well read cleaner: refused names are dropped.)
    if (Orbet::CheckOutsideSet(read).empty() && !Orbet::CheckOutsideSet(again).empty())
        __builtin_trap();
    return 0;
}
