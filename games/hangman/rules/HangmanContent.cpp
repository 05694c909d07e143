/*
 * Turns two text formats, the word topics and the gallows pictures, into checked data. Both
 * readers go line by line and do not stop at a bad line: they skip it or fall back to a default,
 * add a message to `problems`, and go on. ReadTopics collects a topic in a draft and judges it as
 * a whole in FinishTopic, while ReadGallows adds pieces straight to the picture that is open. A
 * built-in gallows text is provided in the same format.
 */
#include "games/hangman/rules/HangmanContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "base/Text.h"

namespace hangman {

using tovani::base::ContentLines;
using tovani::base::Trimmed;

namespace {

// Reads six hex digits into one number and takes it apart by bytes: "#ff8000" gives 1, 128/255
// (about 0.5) and 0. On failure `out` is left alone, so the caller keeps its default colour.
bool ParseColor(const std::string& text, Rgb& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        // The cast matters: passing a negative char to tolower is undefined, and bytes above 0x7f
        // can be negative.
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        if (!std::isxdigit(c)) return false;
        value = value * 16 + static_cast<unsigned>(std::isdigit(c) ? c - '0' : c - 'a' + 10);
    }
    out = {static_cast<float>((value >> 16) & 0xff) / 255.f,
           static_cast<float>((value >> 8) & 0xff) / 255.f,
           static_cast<float>(value & 0xff) / 255.f};
    return true;
}

// A topic still being read. `line` is where it began, and 0 means that no topic has been opened
// yet.
struct TopicDraft {
    HMTopic topic;
    std::string words;
    std::string split = "_";
    int line = 0;
};

// Closes a draft: splits its words, drops unplayable entries one by one, and keeps the topic only
// if it has a name and at least one word is left. Splitting waits until here, so the separator in
// force at the end of the topic applies to all of its words.
void FinishTopic(TopicDraft& draft, TopicsRead& read) {
    if (draft.line == 0) return;
    const std::string where = "topics line " + std::to_string(draft.line);
    if (draft.topic.topic.empty()) {
        read.problems.push_back(where + ": skipped a topic without a name");
        return;
    }
    for (const std::string& entry : SplitWords(draft.words, draft.split)) {
        if (PlayableEntry(entry)) {
            draft.topic.words.push_back(entry);
        } else {
            read.problems.push_back(where + ": skipped the entry \"" + entry + "\" of " +
                                    draft.topic.topic +
                                    " (no letter A to Z, or a character "
                                    "outside plain text)");
        }
    }
    if (draft.topic.words.empty()) {
        read.problems.push_back(where + ": skipped the topic \"" + draft.topic.topic +
                                "\" (no word)");
        return;
    }
    // The draft is empty-handed after the move; ReadTopics replaces it or stops using it right
    // after this call.
    read.topics.push_back(std::move(draft.topic));
}

bool ParsePaint(const std::string& s, Paint& out) {
    static const std::pair<const char*, Paint> kPaints[] = {{"wood", Paint::Wood},
                                                            {"rope", Paint::Rope},
                                                            {"figure", Paint::Figure},
                                                            {"face", Paint::Face},
                                                            {"ground", Paint::Ground}};
    for (const auto& [name, paint] : kPaints) {
        if (s == name) {
            out = paint;
            return true;
        }
    }
    return false;
}

// Checks more than the name says: values must also lie within one board size beyond either edge.
// Infinity and NaN fail as well.
bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) {
        return std::isfinite(v) && v >= -kBoardUnits && v <= 2 * kBoardUnits;
    });
}

}  // namespace

// Only the first character of the separator counts, and an empty one means '_'. Entries are
// trimmed and blank ones dropped, so "cat_ dog__" gives "cat" and "dog".
std::vector<std::string> SplitWords(const std::string& words, const std::string& splitCharacter) {
    const char sep = splitCharacter.empty() ? '_' : splitCharacter[0];
    std::vector<std::string> out;
    std::string entry;
    std::istringstream in(words);
    while (std::getline(in, entry, sep)) {
        entry = Trimmed(entry);
        if (!entry.empty()) out.push_back(entry);
    }
    return out;
}

// Needs plain printable ASCII throughout and at least one letter, since an entry without letters
// leaves nothing to guess. "New York" passes; "1984" and an empty entry do not. The loop runs to
// the end because a bad character may follow a good letter.
bool PlayableEntry(const std::string& entry) {
    bool letter = false;
    for (unsigned char c : entry) {
        if (c < 0x20 || c >= 0x7f) return false;
        if (std::isalpha(c)) letter = true;
    }
    return letter;
}

TopicsRead ReadTopics(const std::string& text) {
    TopicsRead read;
    TopicDraft draft;
    ContentLines lines(text);
    for (std::string_view view; lines.Next(view);) {
        const int lineNumber = lines.number();
        const std::string trimmed(view);
        // Only the first colon divides the line, so a value may contain colons itself.
        const auto colon = trimmed.find(':');
        const std::string where = "topics line " + std::to_string(lineNumber);
        if (colon == std::string::npos) {
            read.problems.push_back(where + ": expected \"key: value\"");
            continue;
        }
        const std::string key = Trimmed(trimmed.substr(0, colon));
        const std::string value = Trimmed(trimmed.substr(colon + 1));
        if (key == "topic") {
            FinishTopic(draft, read);
            draft = TopicDraft{};
            draft.topic.topic = value;
            draft.line = lineNumber;
        } else if (draft.line == 0) {
            read.problems.push_back(where + ": \"" + key + "\" before the first topic");
        } else if (key == "color") {
            if (!ParseColor(value, draft.topic.topicColor)) {
                read.problems.push_back(where + ": the colour \"" + value +
                                        "\" is not #rrggbb; white is used");
            }
        } else if (key == "split") {
            // An empty value is ignored, which keeps draft.split at least one character long; the
            // split[0] below relies on that.
            if (!value.empty()) draft.split = value;
        } else if (key == "words") {
            // Several "words" lines add up, joined by the separator: "cat_dog" and then "owl"
            // become "cat_dog_owl". Without it the last and first words would run together.
            if (!draft.words.empty()) draft.words.push_back(draft.split[0]);
            draft.words += value;
        } else {
            read.problems.push_back(where + ": unknown key \"" + key + "\"");
        }
    }
    // The last topic has no following "topic" line to close it.
    FinishTopic(draft, read);
    return read;
}

// Each "state" line opens a picture, and the shape lines after it add pieces to the one open.
// "win" opens the separate winning picture.
GallowsRead ReadGallows(const std::string& text) {
    GallowsRead read;
    int skipped = 0;  // problems not reported one by one
    bool tooManyPictures = false;
    // Caps the messages so that a badly broken file cannot flood the list; the rest are only
    // counted and summed up at the end.
    auto problem = [&](std::string p) {
        if (static_cast<int>(read.problems.size()) < kMaxGallowsProblems)
            read.problems.push_back(std::move(p));
        else
            ++skipped;
    };
    ContentLines lines(text);
    Picture* current = nullptr;
    for (std::string_view view; lines.Next(view);) {
        const int lineNumber = lines.number();
        const std::string trimmed(view);
        const std::string where = "gallows line " + std::to_string(lineNumber);
        std::istringstream fields(trimmed);
        std::string kind;
        fields >> kind;
        if (kind == "state") {
            if (static_cast<int>(read.states.size()) >= kMaxPictures) {
                if (!tooManyPictures)
                    problem(where + ": more than " + std::to_string(kMaxPictures) +
                            " pictures; the pictures from here on are skipped");
                tooManyPictures = true;
                // With no picture open, the pieces that follow are dropped without a message each,
                // as the limit has already been reported.
                current = nullptr;
                continue;
            }
            // A picture starts as a copy of the one before, so the file lists only what each step
            // adds.
            read.states.push_back(read.states.empty() ? Picture{} : read.states.back());
            // Taken anew for each picture, because push_back may move the vector's elements and
            // leave an older pointer dangling.
            current = &read.states.back();
            continue;
        }
        if (kind == "win") {
            // The winning picture starts empty rather than from the last state, and a second "win"
            // replaces the first.
            read.win.clear();
            current = &read.win;
            continue;
        }
        Shape s;
        std::string paint;
        bool parsed = false;
        if (kind == "line") {
            s.kind = Shape::Kind::Line;
            parsed =
                static_cast<bool>(fields >> s.x1 >> s.y1 >> s.x2 >> s.y2 >> s.width >> paint) &&
                Finite({s.x1, s.y1, s.x2, s.y2, s.width}) && s.width > 0;
        } else if (kind == "disc") {
            s.kind = Shape::Kind::Disc;
            parsed = static_cast<bool>(fields >> s.x1 >> s.y1 >> s.radius >> paint) &&
                     Finite({s.x1, s.y1, s.radius}) && s.radius > 0;
        } else if (kind == "ring") {
            s.kind = Shape::Kind::Ring;
            parsed = static_cast<bool>(fields >> s.x1 >> s.y1 >> s.radius >> s.width >> paint) &&
                     Finite({s.x1, s.y1, s.radius, s.width}) && s.radius > 0 && s.width > 0;
        }
        // An unknown kind leaves `parsed` false, so it is reported here together with malformed
        // shapes.
        if (!parsed || !ParsePaint(paint, s.paint)) {
            problem(where + ": skipped \"" + trimmed + "\"");
            continue;
        }
        if (!current) {
            if (!tooManyPictures) problem(where + ": a piece before the first \"state\"");
            continue;
        }
        // Copied pieces count towards the limit too, since each picture holds those of all earlier
        // ones.
        if (static_cast<int>(current->size()) >= kMaxPieces) {
            problem(where + ": more than " + std::to_string(kMaxPieces) +
                    " pieces in one picture; skipped");
            continue;
        }
        current->push_back(s);
    }
    if (skipped > 0) read.problems.push_back(std::to_string(skipped) + " more gallows problems");
    // Added directly rather than through `problem`, so this message appears even when the cap is
    // reached.
    if (!read.ok()) {
        read.problems.push_back("gallows: " + std::to_string(read.states.size()) +
                                " pictures, at least " + std::to_string(kMinPictures) +
                                " are needed");
    }
    return read;
}

// Seven states that build on each other: the first holds one piece, the fourth five, and the last
// all ten. The winning figure is written out in full, ground included, because "win" copies
// nothing.
const std::string& BuiltInGallows() {
    static const std::string kText =
        "state\n"
        "line 10 92 70 92 4 ground\n"
        "state\nline 20 92 20 8 4 wood\n"
        "state\nline 18 10 62 10 4 wood\n"
        "state\nline 60 10 60 24 2 rope\nring 60 31 7 2 figure\n"
        "state\nline 60 38 60 62 3 figure\n"
        "state\nline 60 44 48 56 3 figure\nline 60 44 72 56 3 figure\n"
        "state\nline 60 62 50 80 3 figure\nline 60 62 70 80 3 figure\n"
        "win\n"
        "line 10 92 90 92 4 ground\n"
        "ring 50 31 7 2 figure\nline 50 38 50 62 3 figure\n"
        "line 50 44 38 32 3 figure\nline 50 44 62 32 3 figure\n"
        "line 50 62 42 90 3 figure\nline 50 62 58 90 3 figure\n";
    return kText;
}

}  // namespace hangman
