// The records of a question set and of a player, as plain data. The scene's
// components hold the display elements that go with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orbet::Types {

// Pictures and sounds are kept by resource name (without the "Images/" or
// "Sounds/" folder); an empty name means none.
struct Answer {
    std::string answer;
    std::string image;
    std::string sound;
    bool isCorrect = false;
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct Question {
    std::string question;
    std::string image;
    std::string sound;
    std::vector<Answer> answers;
    std::string followup;
    std::string followupImage;
    std::string followupSound;
    float bonus = 0;
    float time = 0;

    bool HasFollowup() const {
        return !followup.empty() || !followupImage.empty() || !followupSound.empty();
    }
    friend bool operator==(const Question&, const Question&) = default;
};

struct Player {
    std::string name = "Player 1";
    float score = 0;       // as shown; counts up towards scoreCount
    float scoreCount = 0;  // as earned
    float lives = 3;
    // Lives count only for a player whose slot draws a lives bar.
    bool hasLivesBar = true;
    std::uint32_t color = 0xFFFFFFFFu;  // 0xRRGGBBAA of the name
};

}  // namespace Orbet::Types
