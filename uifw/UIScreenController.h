// The word game's screen framework classes, in its own namespace.
#pragma once

#include "uifw/BasicUIScreenController.h"
#include "uifw/ObjectPool.h"
#include "uifw/SingletonComponent.h"
#include "uifw/Tween.h"
#include "uifw/Utilities.h"

namespace Hexloom::WordGame {

template <class T>
using SingletonComponent = tovani::uifw::SingletonComponent<T>;
using tovani::uifw::ObjectPool;
using tovani::uifw::Tween;
using tovani::uifw::Utilities;

// Base of the word game's screens ("main", "categories", "category_levels", "game",
// "complete"); OnShowing gets the data object given to Show, or an empty one.
class UIScreen : public tovani::uifw::BasicUIScreen<tovani::uifw::WordGameScreens> {};

class UIScreenController
    : public tovani::uifw::BasicUIScreenController<UIScreenController,
                                                   tovani::uifw::WordGameScreens> {};

}  // namespace Hexloom::WordGame
