// The character carousel of falling 2048; see Character2048.h.
#include "games/2048falling/scene/Character2048.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/2048falling/scene/Keys2048.h"
#include "games/2048falling/scene/ScoreManager2048.h"
#include "games/2048falling/scene/SoundManager2048.h"
#include "kit/KeyCursor.h"
#include "kit/StoredSkins.h"

namespace _2048FALLING {

using namespace engine;

namespace {

// Sets both the texture size and the loop bounds in CharacterSprite, so a picture is 12 rows of 12
// letters. Anything beyond that in a design is ignored.
constexpr int kPicture = 12;  // pixels per side

// Letters of the pictures: '.' is clear; the rest are colours.
Color PixelColor(char ch) {
    // Case matters: an upper-case letter is the darker shade of its lower-case colour. An unknown
    // letter falls to the default and leaves a clear hole instead of failing.
    switch (ch) {
        case 'k':
            return Color::Hex(0x1B1F3B);  // outline
        case 'w':
            return Color::Hex(0xFFFFFF);
        case 'p':
            return Color::Hex(0xFF8FB1);  // cheeks
        case 'g':
            return Color::Hex(0x5BE39B);  // green
        case 'G':
            return Color::Hex(0x2FA86B);
        case 'l':
            return Color::Hex(0xB8F28A);  // leaf
        case 's':
            return Color::Hex(0xB8BED8);  // stone
        case 'S':
            return Color::Hex(0x7E86AE);
        case 'b':
            return Color::Hex(0x5FC8FF);  // blue
        case 'B':
            return Color::Hex(0x2A7FD4);
        case 'y':
            return Color::Hex(0xFFE45C);  // yellow
        case 'o':
            return Color::Hex(0xFF9F43);  // orange
        case 'r':
            return Color::Hex(0xFF5F6D);  // red
        case 'f':
            return Color::Hex(0xE6F4FF);  // frost
        case 'F':
            return Color::Hex(0xA8D8FF);
        case 'v':
            return Color::Hex(0xA55EEA);  // violet
        case 'V':
            return Color::Hex(0x6C5CE7);
        default:
            return Color::clear();
    }
}

}  // namespace

const std::vector<CharacterDesign>& FallingCharacters() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Names must stay unique, because both the picture cache and the stored unlocks go
    // by name.
    static const std::vector<CharacterDesign> list = {
        {"Sprout",
         0,
         true,
         {"......ll....", ".....lGl....", "......k.....", "...kkkkkk...", "..kggggggk..",
          ".kgwkggwkgk.", ".kgkkggkkgk.", ".kpggggggpk.", ".kggkkkkggk.", ".kGggggggGk.",
          "..kGGGGGGk..", "...kkkkkk..."}},
        {"Pebble",
         300,
         false,
         {"............", "............", "....kkkk....", "..kkssssk...", ".kssssssskk.",
          ".kswkssswksk", "kssskssskssk", "kspssssspssk", "ksssskksssSk", ".kSsssssSSk.",
          "..kkSSSSkk..", "....kkkk...."}},
        {"Comet",
         800,
         false,
         {".....kk.....", "....kyyk....", "....kyyk....", "kkkkkyykkkkk", "kyyyyyyyyyyk",
          ".kyywyywyyk.", "..kykyykyk..", "..kyyppyyk..", ".kyyykkyyyk.", ".kyyk..kyyk.",
          "kyyk....kyyk", "kkk......kkk"}},
        {"Ember",
         1600,
         false,
         {".....k......", "....kok.....", "...korrk..k.", "...korrok.k.", "..korrrrokok",
          ".korwkrwkrok", ".korkkrkkrok", "korrpyypprok", "koyyykkyyyok", ".koyyyyyyok.",
          "..kooooook..", "...kkkkkk..."}},
        {"Frost",
         2500,
         false,
         {"....kkkk....", "..kkffffkk..", ".kffffffffk.", ".kfwkffwkfk.", "kffkkffkkffk",
          "kfpffffffpfk", "kffffkkffffk", "kFfffffffFfk", "kFFffffffFFk", "kFFFffffFFFk",
          "kFkFFkkFFkFk", "kk.kk..kk.kk"}},
        {"Jinx",
         4000,
         false,
         {".k........k.", "kvk......kvk", "kvvk....kvvk", "kvvvkkkkvvvk", "kvvvvvvvvvvk",
          "kvwwkvvwwkvk", "kvwkkvvwkkvk", "kvpvvvvvvpvk", ".kvvvkkvvvk.", ".kVvvvvvvVk.",
          "..kVVVVVVk..", "...kkkkkk..."}},
    };
    return list;
}

SpritePtr CharacterSprite(const CharacterDesign& design) {
    static std::map<std::string, SpritePtr> cache;
    // Only the name is compared. A second design with the same name would get the first one's
    // picture, and pixels changed after the first call would not show.
    if (auto it = cache.find(design.name); it != cache.end()) return it->second;
    auto tex = std::make_shared<Texture>(kPicture, kPicture);
    tex->pointFilter = true;
    for (int row = 0; row < kPicture; ++row) {
        const std::string line =
            row < static_cast<int>(design.pixels.size()) ? design.pixels[row] : std::string();
        for (int x = 0; x < kPicture; ++x) {
            const char ch = x < static_cast<int>(line.size()) ? line[x] : '.';
            // Design rows run from the top down while texture rows count up from the bottom, so
            // the row is flipped: row 0 goes to y = 12 - 1 - 0 = 11 and row 11 to y = 0.
            tex->SetPixel(x, kPicture - 1 - row, PixelColor(ch));
        }
    }
    tex->Apply();
    SpritePtr sprite = Sprite::FromTexture(tex);
    cache[design.name] = sprite;
    return sprite;
}

// ---------------------------------------------------------------- Character2048

bool Character2048::IsUnlocked() const {
    // Asks the store on each call and keeps no copy, so an unlock made by UnlockCharacter is seen
    // by the very next Refresh.
    return tovani::kit::StoredSkins().Unlocked(characterName, isFree);
}

// ---------------------------------------------------------------- manager

void CharacterManager2048::Load() {
    const tovani::base::SkinStore skins = tovani::kit::StoredSkins();
    // The raw index is kept beside the corrected one only to tell whether the stored choice fell
    // outside the list and deserves a warning.
    const int stored = skins.StoredIndex();
    currentCharacterIndex = skins.CurrentIndex(static_cast<int>(characters.size()));
    if (stored != currentCharacterIndex)
        Log::Warning("CharacterManager2048: stored character " + std::to_string(stored) +
                     " is not in the list; showing " + std::to_string(currentCharacterIndex));
    // A chosen character that is locked (a hand-edited key) falls back to the free one.
    Character2048* chosen = Current();
    if (chosen && !chosen->IsUnlocked()) {
        // The first free character in list order wins. If none is free, the locked choice stays
        // current. The fallback changes only the index in memory; SelectCharacter is what stores a
        // new choice.
        for (size_t i = 0; i < characters.size(); ++i)
            if (characters[i] && characters[i]->isFree) {
                currentCharacterIndex = static_cast<int>(i);
                break;
            }
    }
}

Character2048* CharacterManager2048::Current() const {
    // This also covers an empty list, where even the default index 0 is out of range. Callers must
    // expect null.
    if (currentCharacterIndex < 0 || currentCharacterIndex >= static_cast<int>(characters.size()))
        return nullptr;
    return characters[static_cast<size_t>(currentCharacterIndex)].get();
}

// ---------------------------------------------------------------- scroller

void CharacterScroller2048::Start() {
    current_ = manager ? manager->currentCharacterIndex : 0;
    Refresh();
    Place(true);
}

void CharacterScroller2048::OnEnable() {
    // Items browsed but not selected are forgotten: the carousel reopens on the manager's choice.
    // Clearing the drag keeps a release whose press came before the carousel was enabled from
    // counting as a swipe.
    if (manager) current_ = manager->currentCharacterIndex;
    dragging_ = false;
    Refresh();
    Place(true);
}

void CharacterScroller2048::Show(int index) {
    const int count = static_cast<int>(items.size());
    const int next = tovani::base::ClampSkinIndex(index, count);
    // At either end the clamped index equals the current one, so nothing happens and no tick
    // plays. With six items, Next at index 5 asks for 6 and stays at 5.
    if (next == current_) return;
    current_ = next;
    if (SoundManager2048* s = SoundManager2048::Instance()) s->PlaySound(s->tick);
    Refresh();
}

void CharacterScroller2048::SelectCharacter() {
    if (!manager) return;
    Character2048* c = current_ < static_cast<int>(manager->characters.size())
                           ? manager->characters[static_cast<size_t>(current_)].get()
                           : nullptr;
    // Guards the choice itself, whatever the buttons show, so a locked character can never be
    // stored from here.
    if (!c || !c->IsUnlocked()) return;
    if (SoundManager2048* s = SoundManager2048::Instance()) s->ButtonClickSound();
    tovani::kit::StoredSkins().SetCurrentIndex(current_);
    manager->currentCharacterIndex = current_;
    // Raised after both the store and the manager hold the new index, so a listener that reads
    // either one sees the new choice.
    manager->CharacterChanged.Invoke(current_);
    Refresh();
}

void CharacterScroller2048::UnlockCharacter() {
    if (!manager || current_ >= static_cast<int>(manager->characters.size())) return;
    Character2048* c = manager->characters[static_cast<size_t>(current_)].get();
    if (!c) return;
    SoundManager2048* s = SoundManager2048::Instance();
    if (!c->IsUnlocked()) {
        const ScoreManager2048* score = ScoreManager2048::Instance();
        const int best = score ? score->HighScore() : 0;
        // The best score is compared, not spent, so one score can unlock several characters. At a
        // price of 300, a best of 299 is refused and 300 passes.
        if (best < c->price) {
            if (s) s->ButtonClickSound();
            // This text lasts only until the next Refresh writes the price line again.
            if (priceText)
                priceText->text = "Reach " + std::to_string(c->price) + " points (best " +
                                  std::to_string(best) + ")";
            return;
        }
        // Must come before the Refresh below, which reads the unlock state again and would
        // otherwise bring the unlock button back.
        tovani::kit::StoredSkins().Unlock(c->characterName);
    }
    if (unlockButton) unlockButton->SetActive(false);
    if (selectButton) selectButton->SetActive(true);
    if (s) s->PlaySound(s->unlock);
    Refresh();
}

void CharacterScroller2048::Refresh() {
    if (!manager) return;
    Character2048* c = current_ < static_cast<int>(manager->characters.size())
                           ? manager->characters[static_cast<size_t>(current_)].get()
                           : nullptr;
    // With no character at this index the texts, buttons and locks all keep their previous state.
    if (!c) return;
    const bool unlocked = c->IsUnlocked();
    if (characterNameText) characterNameText->text = c->characterName;
    if (selectButton) selectButton->SetActive(unlocked);
    if (unlockButton) unlockButton->SetActive(!unlocked);
    // Compares the item in view with the manager's choice, so browsing alone never changes which
    // one reads as selected.
    if (selectLabel)
        selectLabel->text = current_ == manager->currentCharacterIndex ? "SELECTED" : "SELECT";
    if (priceText) {
        const ScoreManager2048* score = ScoreManager2048::Instance();
        const int best = score ? score->HighScore() : 0;
        priceText->text = unlocked ? (c->isFree ? "Free" : "Unlocked")
                                   : "Unlocks at " + std::to_string(c->price) +
                                         " points (your best: " + std::to_string(best) + ")";
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Items and characters are paired by index. An item with no character behind it is shown
        // as locked.
        const bool open = manager->characters.size() > i && manager->characters[i] &&
                          manager->characters[i]->IsUnlocked();
        // A locked character shows as a dark silhouette with a lock.
        if (GameObject* picture = items[i]->FindChild("picture"))
            if (auto* img = picture->GetComponent<Image>())
                img->color = open ? Color::white() : Color(0.42f, 0.45f, 0.62f, 1);
        if (GameObject* lock = items[i]->FindChild("Lock")) lock->SetActive(!open);
    }
}

void CharacterScroller2048::Place(bool snap) {
    const int count = static_cast<int>(items.size());
    // The share of the remaining distance covered this frame. At 60 frames per second it is 12 /
    // 60 = 0.2, so items slow down as they arrive. After a 0.1 second frame 1.2 is cut to 1, which
    // prevents overshooting. Unscaled time keeps the carousel moving while the game is frozen.
    const float k = snap ? 1.f : std::min(1.f, followRate * Time::unscaledDeltaTime());
    for (int i = 0; i < count; ++i) {
        GameObject* item = items[static_cast<size_t>(i)].get();
        if (!item) continue;
        const CarouselPlace place = PlaceOf(i, current_, count, settings);
        Transform* t = item->transform();
        // The target keeps the item's own height, so items only slide sideways.
        const Vector2 target{place.x * unitsToCanvas, t->anchoredPosition.y};
        t->anchoredPosition = t->anchoredPosition + (target - t->anchoredPosition) * k;
        const float s0 = t->localScale().x;
        const float s = s0 + (place.scale - s0) * k;
        t->SetLocalScale({s, s, 1});
    }
    // Puts the centred item after its siblings so that it is drawn over its neighbours. Only the
    // hierarchy order changes; the items list, and so the pairing by index, stays as it was.
    if (current_ < count && items[static_cast<size_t>(current_)])
        items[static_cast<size_t>(current_)]->transform()->SetAsLastSibling();
}

void CharacterScroller2048::Update() {
    // Swipes across the carousel, on real time (the game may be frozen).
    const float x = Input::mousePosition().x;
    if (Input::GetMouseButtonDown(0)) {
        dragging_ = true;
        dragStartX_ = x;
        dragStartTime_ = Time::unscaledTime();
    } else if (Input::GetMouseButtonUp(0) && dragging_) {
        dragging_ = false;
        // Distance and duration together decide the step, and 0 means the movement was no swipe.
        // Show clamps the result, so a swipe past the end is harmless.
        const int step =
            SwipeStep(x - dragStartX_, Time::unscaledTime() - dragStartTime_, settings);
        if (step != 0) Show(current_ + step);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Previous();
    if (Input::GetKeyDown(KeyCode::RightArrow)) Next();
    // A press already taken elsewhere in this frame is skipped, so one key press does not trigger
    // two actions.
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) &&
        !tovani::kit::KeyTakenThisFrame()) {
        // The visible button decides what the key does, and Refresh keeps that in line with the
        // unlock state.
        if (selectButton && selectButton->activeSelf()) {
            SelectCharacter();
        } else {
            UnlockCharacter();
        }
    }
    // Runs after the input handling, so a new choice starts to move in the same frame.
    Place(false);
}

}  // namespace _2048FALLING
