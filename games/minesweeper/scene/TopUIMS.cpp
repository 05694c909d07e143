// The minesweeper's title screen; see TopUIMS.h.
#include "games/minesweeper/scene/TopUIMS.h"

#include "engine/core/Engine.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace minesweeper {

// Each handler holds an engine reference rather than a bare this, and tests it before calling.
// Unset buttons are skipped, and the panel is hidden whatever state the scene gave it.
void TopUIMS::Start() {
    engine::Ref<TopUIMS> self = this;
    if (newGame)
        newGame->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    if (howToPlay)
        howToPlay->onClick.AddListener([self] {
            if (self) self->HowToPlay();
        });
    if (htpClose)
        htpClose->onClick.AddListener([self] {
            if (self) self->HowToPlayClose();
        });
    if (howToPlayPanel) howToPlayPanel->SetActive(false);
}

// The scene name comes from the gameScene field, so whoever builds the title screen must set it to
// a scene that can be loaded.
void TopUIMS::StartGame() {
    engine::SceneManager::LoadScene(gameScene);
}

void TopUIMS::HowToPlay() {
    if (howToPlayPanel) howToPlayPanel->SetActive(true);
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
}

void TopUIMS::HowToPlayClose() {
    if (howToPlayPanel) howToPlayPanel->SetActive(false);
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
}

}  // namespace minesweeper
