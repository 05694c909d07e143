// HMTopics: one topic of words, set when the scene is built (from content/Hangman/topics.txt).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hangman {

class HMTopics : public engine::Component {
  public:
    std::string topic;                 // shown upper-cased
    std::string words;                 // every word of the topic in one string
    std::string splitCharacter = "_";  // its first character separates the words
    engine::Color topicColor = engine::Color::white();
};

}  // namespace hangman
