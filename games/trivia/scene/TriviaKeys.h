// Everything the trivia quiz keeps in the preference store and the data
// folder, in one place.
#pragma once

namespace Orbet::keys {

// The quiz scene's name; its best score is stored under the name + "HighScore".
inline constexpr const char* kSceneName = "CS_Game";
// float: best score of the quiz scene.
inline constexpr const char* kHighScore = "CS_GameHighScore";
// int 1 per question asked: "asked:" + question text (QuizRules' AskedKey).
// int 1 per category won: category name + "Completed" (CompletedKey).

}  // namespace Orbet::keys
