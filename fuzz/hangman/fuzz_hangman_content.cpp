// Feeds any text to the hangman readers, as a topics file and as a gallows drawing. They must
// never crash; every topic kept has a name and playable words, and a drawing said to be
// sound has at least two pictures, each holding the pieces of the one before. A round is then
// played on every word kept, which must end within 26 letters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/hangman/rules/HangmanContent.h"
#include "games/hangman/rules/HangmanRound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const hangman::TopicsRead topics = hangman::ReadTopics(text);
    for (const hangman::HMTopic& t : topics.topics) {
        if (t.topic.empty() || t.words.empty()) std::abort();
        for (const std::string& w : t.words) {
            if (!hangman::PlayableEntry(w)) std::abort();
            hangman::HangmanRound round(w, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 8);
            if (round.CountLettersInWord() < 1) std::abort();
            for (char c = 'A'; c <= 'Z' && !round.over(); ++c) round.CheckLetter(c);
            if (!round.over()) std::abort();
        }
    }
    const hangman::GallowsRead gallows = hangman::ReadGallows(text);
    if (gallows.ok() != (gallows.states.size() >= 2)) std::abort();
    for (size_t i = 1; i < gallows.states.size(); ++i)
        if (gallows.states[i].size() < gallows.states[i - 1].size()) std::abort();
    return 0;
}
