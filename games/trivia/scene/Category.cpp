/*
 * Fills question lists for the quiz from subcategories, XML text, a shipped resource or generated
 * arithmetic. Both XML loaders go through ReadQuestionSet and replace the list only after a
 * successful read, so a failure keeps the previous questions. Generated questions are made when
 * Start finds quizChanged raised, or by calling CreateQuestions directly.
 */
#include "games/trivia/scene/Category.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Resources.h"
#include "games/trivia/scene/OrbGameController.h"

namespace Orbet {

using engine::Log;
using Types::Question;

bool ContentResourceExists(std::string_view path) {
    return engine::Resources::Exists(path);
}

// Builds the list aside and replaces the old one, so repeated calls add no duplicates.
// Subcategories are taken as they stand: nested ones must be updated from the bottom up.
void Category::UpdateSubcategories() {
    std::vector<Question> all;
    for (const auto& sub : subcategories)
        if (const Category* c = sub.get())
            all.insert(all.end(), c->questions.begin(), c->questions.end());
    questions = std::move(all);
}

const std::vector<Question>& Category::LoadXml(std::string_view xmlText, bool append) {
    QuestionSetRead read = ReadQuestionSet(xmlText, questions, append, ContentResourceExists);
    for (const std::string& w : read.warnings) Log::Warning(w);
    if (!read.ok) {
        Log::Error("[Category] " + categoryName + ": the question set did not load: " + read.error);
        return questions;
    }
    xmlRecords = read.recordsRead;
    questionsTemp = std::move(read.questions);
    questions = questionsTemp;
    return questions;
}

std::string Category::SaveXml() const {
    return WriteQuestionSet(questions);
}

bool Category::LoadShippedSet(const std::string& resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        Log::Error("[Category] " + categoryName + ": the question set " + resource +
                   " is missing; the category is left out");
        return false;
    }
    // Starts from an empty list, so a shipped set replaces earlier questions and never extends
    // them.
    QuestionSetRead read = ReadQuestionSet(*text, {}, false, ContentResourceExists);
    for (const std::string& w : read.warnings) Log::Warning(w);
    if (!read.ok) {
        Log::Error("[Category] " + categoryName + ": " + resource + " did not load (" + read.error +
                   "); the category is left out");
        return false;
    }
    xmlRecords = read.recordsRead;
    questions = std::move(read.questions);
    return true;
}

void CategoryMath::Start() {
    if (!quizChanged) return;
    quizChanged = false;
    CreateQuestions();
}

void CategoryMath::CreateQuestions() {
    // Comes first because the generator and the sums below all use these settings.
    settings.Clamp();
    questions = CreateMathQuestions(settings, engine::Random::Source());
    const auto ops =
        PossibleOperations(settings, settings.totalLevels * settings.questionsPerLevel - 1);
    possibleOperations.clear();
    for (const auto& op : ops) possibleOperations += op;
    operationsCount = static_cast<float>(ops.size());
    // The range reached at the last level: 10 with an increase of 5 over 5 levels gives 30.
    currentNumbersRange =
        settings.numbersRange + (settings.totalLevels - 1) * settings.numbersRangeIncrease;
    if (auto* controller = GetComponent<OrbGameController>()) controller->SetQuestions(questions);
    if (auto* category = GetComponent<Category>()) category->questions = questions;
}

}  // namespace Orbet
