// The run-wide coin store; see CoinManager.h.
#include "games/colorblocks/scene/CoinManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "games/colorblocks/scene/BlocksKeys.h"
#include "kit/Stored.h"

namespace Kestrel {

// Holds one coin count in memory, between 0 and INT_MAX, and passes each change through Store,
// which saves it before listeners hear of it. Only the first instance reads the saved count; later
// copies destroy themselves.
engine::Ref<CoinManager> CoinManager::instance_;

engine::Event<int>& CoinManager::CoinsUpdated() {
    static engine::Event<int> event;
    return event;
}

void CoinManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    coins_ =
        tovani::kit::ReadClamped(colorblocks::keys::kCoins, 0, INT_MAX, std::max(0, initialCoins));
}

void CoinManager::AddCoins(int n) {
    if (n <= 0) return;
    // Compares against the room left, since adding first could overflow; coins_ is never negative,
    // so the subtraction cannot.
    coins_ = n > INT_MAX - coins_ ? INT_MAX : coins_ + n;
    Store();
}

void CoinManager::RemoveCoins(int n) {
    if (n <= 0) return;
    coins_ = std::max(0, coins_ - n);
    Store();
}

void CoinManager::Store() {
    tovani::kit::StatsStore().SetInt(colorblocks::keys::kCoins, coins_);
    CoinsUpdated().Invoke(coins_);
}

}  // namespace Kestrel
