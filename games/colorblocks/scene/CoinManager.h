// Kestrel::CoinManager: the coin store that lives for the whole run of the
// app. The count is read from "KESTREL_COINS" (default `initialCoins`) when
// the store first starts; a negative stored count reads as 0. Every change
// is stored at once and announced with the new count. No rule of Color
// Blocks adds coins; unlocking a skin spends them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kestrel {

class CoinManager : public engine::Component {
  public:
    int initialCoins = 0;

    static CoinManager* Instance() { return instance_.get(); }
    static engine::Event<int>& CoinsUpdated();

    int Coins() const { return coins_; }
    void AddCoins(int n);
    // Removes at most what is owned: the count never goes below 0.
    void RemoveCoins(int n);

    void Awake() override;

  private:
    void Store();
    int coins_ = 0;
    static engine::Ref<CoinManager> instance_;
};

}  // namespace Kestrel
