// GameManagerMS: the minesweeper's scene-wide state (flag mode, pause, game
// over, the best time) and its small publish/subscribe hub. Tiles and the
// game screen listen for events; a tile posts EXPLODE and GAMEOVER.
#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "kit/Singleton.h"

namespace minesweeper {

// The scene the game runs in; Restart opens it again.
inline constexpr const char* kMSGameScene = "MSGame";

struct Preset;
// The board size the player chose last ("MSPreset"), and choosing another.
const Preset& ChosenPreset();
void ChoosePreset(int index);

// Only GAMEOVER (with a bool: true = won) and EXPLODE (no parameter) are posted.
enum class EVENT_TYPE { PAUSE = 0, RESUME = 1, GAMEOVER = 2, EXPLODE = 3 };

class IListener {
  public:
    virtual ~IListener() = default;
    virtual void OnEvent(EVENT_TYPE eventType, engine::Component* sender,
                         const std::any& param) = 0;
};

class GameManagerMS : public tovani::Singleton<GameManagerMS>, public IListener {
  public:
    // A listener and the component it lives on, so that a destroyed one is
    // skipped instead of called.
    struct Listener {
        engine::Ref<engine::Component> owner;
        IListener* listener = nullptr;
        bool Alive() const { return owner.get() != nullptr && !owner->IsDestroyPending(); }
    };

    // Starts before the board and the screen, so it hears GAMEOVER first.
    static constexpr int kExecutionOrder = -100;
    GameManagerMS() { executionOrder = kExecutionOrder; }

    bool IsFlagMode = false;
    bool IsPause = false;
    bool IsGameOver = false;
    std::map<EVENT_TYPE, std::vector<Listener>> listeners;

    // The chosen board's best time in milliseconds ("BestTime" for the
    // classic board; see Presets.h); 999999999 until the first win.
    static int BestTime();
    // Stores a win's time when it beats the chosen board's best.
    static bool OfferBestTime(int milliseconds);

    // Appends the listener to the type's list. Listeners must be components.
    void AddListener(EVENT_TYPE eventType, IListener* listener);
    // Calls every live listener of the type in the order they were added.
    void PostNotification(EVENT_TYPE eventType, engine::Component* sender,
                          const std::any& param = {});
    void RemoveEvent(EVENT_TYPE eventType);
    // Keeps only live listeners, and only types that still have one.
    void RemoveRedundancies();

    void FlagModeOn() { IsFlagMode = true; }
    void FlagModeOff() { IsFlagMode = false; }
    // Clears game over and flag mode and opens the game scene again.
    void Restart();

    void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;

    void Start() override;
};

}  // namespace minesweeper
