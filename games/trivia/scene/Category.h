// Category: a named question set with a colour and an icon, for the category
// screens; its questions come from the scene, from its subcategories, or
// from a loader. CategoryMath: a category of generated arithmetic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "games/trivia/rules/MathQuestions.h"
#include "games/trivia/rules/QuestionSetXml.h"
#include "games/trivia/rules/Types.h"

namespace Orbet {

class Category : public engine::Component {
  public:
    int categoryState = 0;
    std::string categoryName;
    std::string categoryIcon;  // a name from the engine's icon set
    engine::Color categoryColor = engine::Color::red();
    std::vector<Types::Question> questions;
    std::vector<Types::Question> questionsTemp;
    std::vector<engine::Ref<Category>> subcategories;
    bool alreadyUsed = false;
    engine::Ref<engine::GameObject> categoryObject;
    int categoryIndex = 0;
    int xmlRecords = 0;  // records in the last document read
    int index = 0;
    int indexB = 0;
    bool updateSubcategories = false;

    void UpdateSubcategories();
    // Reads a set into `questions` (after them with `append`) and returns
    // the list. A set that does not read leaves the list as it was and logs why.
    const std::vector<Types::Question>& LoadXml(std::string_view xmlText, bool append);
    std::string SaveXml() const;
    // Reads a shipped set from the content folder. False (and a log line)
    // when it is missing or malformed, so the screen can leave it out.
    bool LoadShippedSet(const std::string& resource);
};

// Resource check for question sets: pictures and sounds in the content folder.
bool ContentResourceExists(std::string_view path);

class CategoryMath : public engine::Component {
  public:
    std::string categoryName;
    std::string categoryIcon;
    engine::Color categoryColor = engine::Color::red();
    MathSettings settings;
    bool createQuestions = false;
    bool quizChanged = false;

    float operationsCount = 0;
    std::string possibleOperations;
    int currentNumbersRange = 0;
    std::vector<Types::Question> questions;
    bool alreadyUsed = false;
    engine::Ref<engine::GameObject> categoryObject;
    int categoryIndex = 0;
    int index = 0;
    int indexB = 0;

    // Makes the questions and hands them to the controller and category on
    // this object, if there are such.
    void CreateQuestions();
    void Start() override;
};

}  // namespace Orbet
