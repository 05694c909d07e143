// The crossword's screens ("main", "sections", "game") on the shared screen
// framework, in its crossword form: text data, every slide eases out, and
// showing the screen already shown does nothing.
#pragma once

#include "uifw/BasicUIScreenController.h"

namespace crossword {

class UIScreen : public tovani::uifw::BasicUIScreen<tovani::uifw::CrosswordScreens> {};

class UIScreenController
    : public tovani::uifw::BasicUIScreenController<UIScreenController,
                                                   tovani::uifw::CrosswordScreens> {};

using UIScreenButton = tovani::uifw::BasicUIScreenButton<UIScreenController>;

}  // namespace crossword
