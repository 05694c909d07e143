// What the crossword keeps between launches: the unfinished crosswords with
// their letters, check flag and time; the completed count per section; the
// best time per crossword; and the crossword opened last (Continue). Also
// the unlock rule, the choice of the next crossword, and the save file text.
//
// Save file (one line of JSON, keys in this order):
//   {"savedCrosswords":[{"key":K,"showIncorrect":b,"timer":t,"completed":b,
//     "sectionUniqueId":S,"levelIndex":i,"setCharacters":"r,c,l,r,c,l",
//     "puzzle":P}...],
//    "savedCompletedCount":[{"key":S,"count":n}...],
//    "savedCompletedTimes":[{"key":K,"time":t}...],
//    "savedActiveCrosswordKey":K[,"setAsideCrosswords":[entry...]]}
// Reading is forgiving: an entry that does not resolve (unknown section or
// level, a puzzle file that no longer parses, a letter outside the grid) is
// skipped on its own with a message, and the rest still loads.
//
// "puzzle" is the fingerprint of the grid the letters were typed into
// (PuzzleFingerprint). When the shipped puzzle under that section and level
// has changed since, the letters belong to another grid: the entry is set
// aside (kept whole in "setAsideCrosswords", written back on every save, and
// logged) and the puzzle starts fresh. Saves from before the fingerprint have
// no "puzzle": they were made on the puzzles listed in `earlierFingerprints`
// (content/Crossword/earlier_puzzles.tsv), so their letters load only where
// that puzzle is still the one shipped; for a key not listed, only if every
// letter falls on a white cell of the grid. Otherwise they are set aside.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/crossword/rules/Crossword.h"

namespace crossword {

// The first six crosswords of a section are open from the start; each first
// completion opens one more.
inline constexpr int kOpenAtStart = 6;
inline bool IsLevelUnlocked(int levelIndex, int completedCount) {
    return levelIndex + 1 <= completedCount + kOpenAtStart;
}

struct LevelRef {
    int sectionIndex = 0;
    int levelIndex = 0;
    friend bool operator==(const LevelRef&, const LevelRef&) = default;
};

// The crossword after (section, level): the next file of the section, else
// the first of the next section, wrapping after the last section. Sections
// without files are passed over; nullopt when there is no file at all.
std::optional<LevelRef> NextLevel(const std::vector<SectionInfo>& sections, LevelRef current);

// Reads a crossword of a section from its file; nullopt when it cannot.
using CrosswordLoader = std::function<std::optional<Crossword>(const SectionInfo&, int levelIndex)>;

enum class LoadStatus { Missing, Loaded, Corrupt };

class CrosswordProgress {
  public:
    std::map<std::string, std::shared_ptr<Crossword>> savedCrosswords;
    std::map<std::string, int> savedCompletedCount;
    std::map<std::string, float> savedCompletedTimes;
    std::string savedActiveCrosswordKey;
    // Saved crosswords whose puzzle changed under them, as they were read
    // (JSON text), kept so that no player's letters are thrown away.
    std::vector<std::string> setAsideCrosswords;
    // Key -> fingerprint of the puzzle that saves without a "puzzle" field
    // were made on. Not part of the save; Clear leaves it.
    std::map<std::string, std::string> earlierFingerprints;

    int GetNumCompletedLevels(const std::string& sectionId) const;
    // The best time of a crossword, 0 when it has none.
    float BestTime(const std::string& key) const;

    // The crossword to show for a key: the saved one when there is one (the
    // same object, so letters typed into it are what the next save writes),
    // else `fresh`, which is then stored. Also makes it the Continue target.
    std::shared_ptr<Crossword> Open(Crossword fresh);

    // The completion bookkeeping: best time (only a smaller one replaces it),
    // the section's count (first completion only), the crossword is no longer
    // in progress, and no Continue target.
    void RecordCompletion(const Crossword& completed);

    std::string SaveText() const;

    // Replaces the maps with the save text's. `problems` gets one line per
    // entry skipped. Corrupt: the text is not a JSON object; nothing is kept.
    LoadStatus LoadText(std::string_view text, const std::vector<SectionInfo>& sections,
                        const CrosswordLoader& load, std::vector<std::string>& problems);

    void Clear();
};

// A fingerprint of a puzzle's grid (size, blocks and solution letters): 16 hex
// digits of a 64-bit FNV-1a hash, the same on every platform. Two puzzles
// with the same fingerprint take the same letters in the same cells.
std::string PuzzleFingerprint(const Crossword& c);

// The list of earlier puzzles: "key<TAB>fingerprint" lines, '#' comments.
// Lines that are not of that form are left out, one problem line each.
std::map<std::string, std::string> ParseFingerprintList(std::string_view text,
                                                        std::vector<std::string>& problems);

// "12.5", "3.0": up to seven significant digits, always with a decimal point.
std::string FormatSaveFloat(float value);

}  // namespace crossword
