/*
 * Awake and Open both show the panel and then run the shown hook. Close hides it and stores the
 * key before the closed hook, so that hook already finds Seen() true.
 */
#include "kit/FirstLaunchTutorial.h"

#include <string>

#include "engine/services/Prefs.h"

namespace tovani {

using engine::Prefs;

bool FirstLaunchTutorial::Seen() const {
    return Prefs::Current().GetInt(std::string(info_->key), 0) != 0;
}

void FirstLaunchTutorial::Awake() {
    if (!Seen()) {
        SetPanelActive(true);
        OnPanelShown();
    } else {
        SetPanelActive(false);
    }
}

void FirstLaunchTutorial::Open() {
    SetPanelActive(true);
    OnPanelShown();
}

void FirstLaunchTutorial::Close() {
    SetPanelActive(false);
    Prefs::Current().SetInt(std::string(info_->key), 1);
    OnPanelClosed();
}

void FirstLaunchTutorial::SetPanelActive(bool on) {
    if (auto* p = panel()) p->SetActive(on);
}

}  // namespace tovani
