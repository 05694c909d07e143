// The offer bar; see PentominoBar.h.
#include "games/colorblocks/scene/PentominoBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"
#include "games/colorblocks/scene/GameManagerBlocks.h"
#include "games/colorblocks/scene/PentominoHolder.h"
#include "games/colorblocks/scene/ScoreManagerBlocks.h"

namespace colorblocks {

using namespace engine;

// Deals pieces into the offer bar and tracks which ones still wait to be placed. An empty bar gets
// a full set when it is enabled; after that a landing takes its piece off the list, and the last
// one starts a delayed refill. The game manager supplies the parent object, deal settings and
// delay, so without it nothing is dealt. Dealing requires an empty bar, which keeps the enable and
// refill paths from filling the same slots twice.
Ref<pentominoBar> pentominoBar::instance_;

void pentominoBar::Awake() {
    instance_ = this;
}

void pentominoBar::OnEnable() {
    if (PieceCount() == 0) GeneratePentominoHolder();
}

int pentominoBar::PieceCount() const {
    // Empty references are not counted, so they cannot hold up a deal.
    return static_cast<int>(std::count_if(pentominoHolderList.begin(), pentominoHolderList.end(),
                                          [](const Ref<PentominoHolder>& p) { return bool(p); }));
}

void pentominoBar::GeneratePentominoHolder() {
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!gm || PieceCount() > 0) return;
    pentominoHolderList.clear();
    const RandomSource random = Random::Source();
    const ScoreManagerBlocks* score = ScoreManagerBlocks::Instance();
    const CharacterManagerBlocks* skins = CharacterManagerBlocks::Instance();
    GameObject* squareTemplate = skins ? skins->CurrentTemplate() : nullptr;
    if (!squareTemplate)
        Log::Warning("[pentominoBar] no block skin to copy; plain squares are used");
    const DealSettings settings = gm->Dealing();
    for (size_t i = 0; i < defaultPositionList.size(); ++i) {
        GameObject* g =
            GameObject::Create("PentominoHolder" + std::to_string(i), gm->pieceRoot.get());
        // Must come before CreatePentoMino, which stores the current position as the piece's home.
        g->transform()->SetPosition(defaultPositionList[i] + Vector3{0, 0, -1});
        auto* piece = g->AddComponent<PentominoHolder>();
        piece->slotIndex = static_cast<int>(i);
        // The entry is drawn first because the squares are made from it; both draws share one
        // random source.
        const int entry = RandompolyominoEntry(random, settings.numberOfpolyominoType);
        piece->CreatePentoMino(entry,
                               CreatePentoMino(entry, random, settings, score ? score->Score() : 0),
                               squareTemplate);
        pentominoHolderList.push_back(piece);
    }
}

void pentominoBar::OnPentominoSnapToGrid(PentominoHolder* piece) {
    // Empty references go too, since one left behind would keep the list from becoming empty and
    // block the refill.
    std::erase_if(pentominoHolderList,
                  [piece](const Ref<PentominoHolder>& p) { return !p || p.get() == piece; });
    if (pentominoHolderList.empty()) reFillPentominoBar();
}

void pentominoBar::reFillPentominoBar() {
    // The wait runs on the manager, which stays active while the bar is
    // hidden (paused), so a refill is never lost.
    GameManagerBlocks* gm = GameManagerBlocks::Instance();
    if (!gm) return;
    Ref<pentominoBar> self = this;
    const float delay = gm->refillDelayTime;
    gm->StartCoroutine(Routine::From([self, delay]() -> Routine {
        co_await WaitForSeconds{delay};
        if (!self) co_return;
        self->GeneratePentominoHolder();
        // Reported even if the bar was enabled during the wait and already holds pieces.
        if (GameManagerBlocks* m = GameManagerBlocks::Instance()) m->OnBarHasBeenRefilled();
    }));
}

}  // namespace colorblocks
