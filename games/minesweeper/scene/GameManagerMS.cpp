// The minesweeper's event hub and scene state; see GameManagerMS.h.
#include "games/minesweeper/scene/GameManagerMS.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "games/minesweeper/rules/PlayTime.h"
#include "games/minesweeper/rules/Presets.h"
#include "kit/PrefsStore.h"
#include "kit/Stored.h"

namespace minesweeper {

namespace {
// The chosen board's best-time key: "BestTime" for the classic game.
tovani::base::Best ChosenBest() {
    return BestTimeRecord(tovani::kit::StatsStore(), std::string(ChosenPreset().bestKey));
}
}  // namespace

const Preset& ChosenPreset() {
    return PresetAt(tovani::kit::StatsStore().GetInt(kPresetKey, 0));
}

void ChoosePreset(int index) {
    tovani::kit::StatsStore().SetInt(kPresetKey, index);
}

int GameManagerMS::BestTime() {
    return ChosenBest().Read();
}

bool GameManagerMS::OfferBestTime(int milliseconds) {
    return ChosenBest().Offer(milliseconds);
}

void GameManagerMS::AddListener(EVENT_TYPE eventType, IListener* listener) {
    auto* owner = dynamic_cast<engine::Component*>(listener);
    if (!owner) {
        engine::Log::Warning("GameManagerMS: a listener that is not a component was not added");
        return;
    }
    listeners[eventType].push_back({owner, listener});
}

void GameManagerMS::PostNotification(EVENT_TYPE eventType, engine::Component* sender,
                                     const std::any& param) {
    auto it = listeners.find(eventType);
    if (it == listeners.end()) return;
    // A copy: a listener may add listeners (or end the scene) while it runs.
    const std::vector<Listener> current = it->second;
    for (const Listener& l : current)
        if (l.Alive()) l.listener->OnEvent(eventType, sender, param);
}

void GameManagerMS::RemoveEvent(EVENT_TYPE eventType) {
    listeners.erase(eventType);
}

void GameManagerMS::RemoveRedundancies() {
    std::map<EVENT_TYPE, std::vector<Listener>> kept;
    for (auto& [type, list] : listeners) {
        std::vector<Listener> live;
        std::copy_if(list.begin(), list.end(), std::back_inserter(live),
                     [](const Listener& l) { return l.Alive(); });
        if (!live.empty()) kept.emplace(type, std::move(live));
    }
    listeners = std::move(kept);
}

void GameManagerMS::Restart() {
    IsGameOver = false;
    IsFlagMode = false;
    engine::SceneManager::LoadScene(kMSGameScene);
}

void GameManagerMS::OnEvent(EVENT_TYPE eventType, engine::Component*, const std::any&) {
    if (eventType == EVENT_TYPE::GAMEOVER) IsGameOver = true;
}

void GameManagerMS::Start() {
    // The hub lives in its scene, so the scene it sees start is the one just
    // loaded: drop whatever a listener left behind before it.
    RemoveRedundancies();
    IsFlagMode = false;
    IsGameOver = false;
    AddListener(EVENT_TYPE::GAMEOVER, this);
}

}  // namespace minesweeper
