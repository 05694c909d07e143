/*
 * Returns to the start menu, through LoadStartMenu, for both the Escape key and on-screen buttons.
 */
#include "kit/BackToStartMenu.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "kit/PrefKeys.h"

namespace tovani {

void BackToStartMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) LoadStartMenu();
}

void LoadStartMenu() {
    engine::SceneManager::LoadScene(kStartMenuScene);
}

}  // namespace tovani
