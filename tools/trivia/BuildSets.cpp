// Turns the question sources (one question a line, fields split by '|') into
// the question-set XML the quiz reads:
//
//   question | right answer | wrong | wrong | wrong | follow-up [| picture]
//
// An answer written "~name" is a picture answer (no text, picture "name").
// Lines starting with '#' are comments. A file is cut into five equal parts
// worth 100, 200, 300, 400 and 500 points, in order, so the quiz's bonus
// groups go from easier to harder; two right answers per level make ten, the
// length of a game.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/trivia/rules/QuestionSetXml.h"

namespace fs = std::filesystem;
using Orbet::Types::Answer;
using Orbet::Types::Question;

namespace {

constexpr float kQuestionTime = 15;
constexpr size_t kLevels = 5;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '|')) out.push_back(Trim(field));
    return out;
}

Answer MakeAnswer(const std::string& field, bool correct) {
    Answer a;
    if (!field.empty() && field[0] == '~') {
        a.image = field.substr(1);
    } else {
        a.answer = field;
    }
    a.isCorrect = correct;
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trivia_build_sets SOURCES_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path sources = argv[1], out = argv[2];
    int failures = 0;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::vector<std::vector<std::string>> rows;
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            line = Trim(line);
            if (line.empty() || line[0] == '#') continue;
            auto fields = Split(line);
            if (fields.size() != 6 && fields.size() != 7) {
                std::cerr << entry.path() << ":" << lineNo << ": expected 6 or 7 fields, got "
                          << fields.size() << "\n";
                ++failures;
                continue;
            }
            rows.push_back(std::move(fields));
        }
        std::vector<Question> questions;
        const size_t n = rows.size();
        for (size_t i = 0; i < n; ++i) {
            const auto& f = rows[i];
            Question q;
            q.question = f[0];
            for (int k = 1; k <= 4; ++k)
                q.answers.push_back(MakeAnswer(f[static_cast<size_t>(k)], k == 1));
            q.followup = f[5];
            if (f.size() == 7) q.image = f[6];
            q.bonus = static_cast<float>(100 * (1 + (kLevels * i) / n));
            q.time = kQuestionTime;
            questions.push_back(std::move(q));
        }
        const fs::path target = out / (entry.path().stem().string() + ".xml");
        std::ofstream(target, std::ios::binary) << Orbet::WriteQuestionSet(questions);
        std::cout << target.string() << ": " << questions.size() << " questions\n";
    }
    return failures == 0 ? 0 : 1;
}
