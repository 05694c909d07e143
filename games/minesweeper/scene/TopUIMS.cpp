// The minesweeper's title screen; see TopUIMS.h.
#include "games/minesweeper/scene/TopUIMS.h"

#include "engine/core/Engine.h"
#include "kit/SoundManagerMS.h"

namespace minesweeper {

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

void TopUIMS::StartGame() {
    engine::SceneManager::LoadScene(gameScene);
}

void TopUIMS::HowToPlay() {
    if (howToPlayPanel) howToPlayPanel->SetActive(true);
    if (auto* sound = tovani::SoundManagerMS::Instance()) sound->MakeClickSound();
}

void TopUIMS::HowToPlayClose() {
    if (howToPlayPanel) howToPlayPanel->SetActive(false);
    if (auto* sound = tovani::SoundManagerMS::Instance()) sound->MakeClickSound();
}

}  // namespace minesweeper
