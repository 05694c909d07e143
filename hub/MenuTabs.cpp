/*
 * The tab colours are worked out afresh in each late update from which panels are active, so code
 * that switches panels never has to tell the bar. The click is static and finds its component by
 * searching the scene on each call.
 */
#include "hub/MenuTabs.h"

#include "engine/core/Engine.h"
#include "engine/services/Prefs.h"
#include "kit/PrefKeys.h"
#include "kit/SoundSetting.h"

namespace tovani {

using namespace engine;

void MenuTabs::LateUpdate() {
    for (Tab& tab : tabs) {
        bool lit = false;
        for (auto& p : tab.panels) lit = lit || (p && p->activeSelf());
        Color c = lit ? on : off;
        // Writes only on a change, so a settled bar is left untouched.
        if (tab.icon && !(tab.icon->color == c)) tab.icon->color = c;
        if (tab.label && !(tab.label->color == c)) tab.label->color = c;
        if (tab.marker && tab.marker->activeSelf() != lit) tab.marker->SetActive(lit);
    }
}

void MenuClick::Play() {
    if (!Engine::Current()) return;
    auto* self = FindObjectOfType<MenuClick>();
    if (!self || !self->source || !self->click) return;
    if (kit::ReadSoundSetting() == kit::SoundSetting::Off) return;
    self->source->PlayOneShot(self->click);
}

}  // namespace tovani
