/*
 * Drives the crossword screens: fills the section pages with level buttons, opens a puzzle, paints
 * its grid and clue lists, runs the play clock and keeps the save file. Input comes from view
 * callbacks, the on-screen keyboard or the hardware keys read in Update; it changes session_, and
 * Refresh then copies the session's state onto the pooled views. active_ owns the open puzzle
 * while session_ holds a bare pointer to it, so the two are set and dropped together. Start makes
 * the pools and reads the save before it builds a page. A finished board ends in OnCompleted,
 * which records it, rebuilds that section's page and saves.
 */
#include "games/crossword/scene/CrosswordController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/DataDir.h"
#include "engine/services/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/scene/CrosswordPalette.h"
#include "games/crossword/scene/PuzzleCache.h"
#include "kit/BackToStartMenu.h"
#include "kit/HistoryKeys.h"
#include "kit/KeyCursor.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "uifw/ProgressRing.h"
#include "uifw/Tween.h"

namespace crossword {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Log;
using tovani::SoundManagerMS;
using tovani::uifw::ObjectPool;
using tovani::uifw::Tween;
namespace kit = tovani::kit;

namespace {

// In seconds, because StepClueBar adds deltaTime up against it; the page slide below is in
// milliseconds, as the tween takes it.
constexpr float kClueBarSeconds = 0.5f;
constexpr float kPageSlideMs = 500;
// Added to the page width so that the outgoing and incoming pages keep this distance while they
// slide.
constexpr float kPageSlideGap = 100;
// Pool sizes at start: a 15 x 15 grid of cells, a page of buttons per
// section and one more (for a slide), and the clue rows of a large puzzle.
constexpr int kGridCellPoolSize = 225;
constexpr int kClueRowPoolSize = 20;

}  // namespace

// Gives the caller a copy of its own, so letters typed into it never reach the const puzzle that
// the cache shares. An empty result means the level is out of range or its file is missing or
// malformed; callers then lock the button, do nothing or go on to another level.
std::optional<Crossword> CrosswordController::ParseCrosswordFile(const SectionInfo& section,
                                                                 int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(section.crosswordFiles.size()))
        return std::nullopt;
    const std::string& file = section.crosswordFiles[static_cast<size_t>(levelIndex)];
    // The section and level belong to the key because the parse is given them too: one file listed
    // in two sections is kept as two puzzles. The content directory keeps puzzles of different
    // content apart.
    const PuzzleCache::Key key{engine::Resources::ContentDir(), file, section.uniqueId, levelIndex};
    if (std::shared_ptr<const Crossword> kept = PuzzleCache::Find(key)) return *kept;
    std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        Log::Warning("[Crossword] puzzle file " + file + " is missing; its level stays locked");
        return std::nullopt;
    }
    ParseResult parsed = ParseCrosswordText(*text, section.uniqueId, levelIndex);
    if (!parsed.crossword) {
        Log::Warning("[Crossword] puzzle file " + file + " is malformed (" + parsed.error +
                     "); its level stays locked");
        return std::nullopt;
    }
    // The cache gets its copy before the return below moves the puzzle out of parsed; the other
    // way round it would keep an emptied one.
    PuzzleCache::Keep(key, std::make_shared<const Crossword>(*parsed.crossword));
    // The move is spelled out because a member of a local is not moved from by itself on return,
    // unlike a whole local.
    return std::move(parsed.crossword);
}

// Update clears and refills keys_, and clearing keeps the capacity, so a frame with up to sixteen
// keys allocates nothing.
void CrosswordController::Awake() {
    keys_.reserve(16);
}

// The order counts: the pools come before the pages drawn from them, and the save before the
// progress ring and the buttons, whose locks and times are read from progress_.
void CrosswordController::Start() {
    // TakesGameInput asks the gate before it lets input through, so the gate is told here which
    // object covers the game.
    gate_.Cover(completedPopup);
    // The pools live under one object of their own, apart from the screens.
    GameObject* poolContainer = GameObject::CreateUI("pool_container", gameObject());
    const int sections = static_cast<int>(sectionInfos.size());
    using Mode = ObjectPool::Mode;
    // The grid's cells are needed once a puzzle opens, screens later: the pool is
    // filled over the frames after this one (FillGridCellPool).
    gridCellPool_ =
        std::make_unique<ObjectPool>(gridCellPrefab.get(), 0, poolContainer, Mode::Container);
    buttonPool_ =
        std::make_unique<ObjectPool>(crosswordButtonPrefab.get(), kButtonsPerPage * (sections + 1),
                                     poolContainer, Mode::Container);
    pagePool_ = std::make_unique<ObjectPool>(buttonContainerPrefab.get(), sections + 1,
                                             poolContainer, Mode::Container);
    cluePool_ = std::make_unique<ObjectPool>(clueListItemPrefab.get(), kClueRowPoolSize,
                                             poolContainer, Mode::Container);
    if (GameObject* c = poolContainer) c->SetActive(false);

    if (auto path = engine::DataDir::Resolve(kSaveFileName))
        Log::Info("Save file location: " + path->string());
    LoadSave();
    // Set whatever LoadSave returned: a first launch or a damaged save has been dealt with by now
    // too, and from here on Save may write.
    loaded_ = true;

    UpdateMainScreen();
    for (int s = 0; s < sections; ++s) {
        GameObject* g = engine::Instantiate(sectionUIPrefab.get(), sectionContainer.get());
        if (!g) continue;
        g->name = "Section" + std::to_string(s);
        g->SetActive(true);
        auto* ui = g->GetComponent<SectionUI>();
        if (!ui) continue;
        ui->SectionIndex = s;
        ui->IndexOffset = 0;
        // The callback holds a Ref and tests it when it runs, so a click that arrives after the
        // controller is gone does nothing. The handlers given to the buttons, cells, clue rows,
        // keyboard and tweens below do the same.
        Ref<CrosswordController> self(this);
        ui->OnArrowClicked = [self](int index, const std::string& arrow) {
            if (CrosswordController* c = self.get()) c->OnSectionArrowClicked(index, arrow);
        };
        if (engine::Text* t = ui->headerText.get()) t->text = sectionInfos[s].displayName;
        // Added before the page is made, because CreateCrosswordButtons looks the panel up in
        // sectionUIs_ by its section index.
        sectionUIs_.push_back(ui);
        GameObject* page = CreateCrosswordButtons(s);
        ui->CurrentButtonContainer = page;
        if (engine::Text* t = ui->completedText.get())
            t->text = std::to_string(progress_.GetNumCompletedLevels(sectionInfos[s].uniqueId)) +
                      " / " + std::to_string(sectionInfos[s].crosswordFiles.size());
    }

    // Decided once for the session. It picks the keyboard that is used, and in StepClueBar whether
    // the clue bar itself slides or the clue list makes room for it.
    useOnScreenKeyboard_ = Input::touchSupported() || forceUseOnScreenKeyboard;
    if (Keyboard* k = keyboard.get()) {
        if (useOnScreenKeyboard_) {
            Ref<CrosswordController> self(this);
            k->OnKeyPressed = [self](Keyboard::KeyId id, char ch) {
                if (CrosswordController* c = self.get()) c->OnKeyPressed(id, ch);
            };
            k->gameObject()->SetActive(false);  // shown while a cell is selected
        } else {
            k->gameObject()->SetActive(false);
            if (GameObject* bar = selectedClueContainer.get()) {
                // Without the on-screen keyboard the bar stays at this place, and StepClueBar
                // moves the top edge of the clue list to uncover or cover it.
                bar->transform()->SetAsFirstSibling();
                bar->transform()->anchoredPosition = {0, 0};
            }
        }
    }
    if (completedPopup) completedPopup->SetActive(false);
    if (continueButton) continueButton->SetActive(!progress_.savedActiveCrosswordKey.empty());
    HideSelectedClue();
    // A negative time means no slide is running. StepClueBar(0) then puts the bar or the list
    // straight into its hidden state, since HideSelectedClue has left clueBarShown_ false.
    clueBarTime_ = -1;
    StepClueBar(0);
    StartCoroutine(FillGridCellPool());
}

// Works through the pool 25 cells at a time. From empty, nine frames make 9 x 25 = 225 cells, and
// the tenth finds the pool full and ends the routine.
engine::Routine CrosswordController::FillGridCellPool() {
    // A share per frame, so no frame holds the window; a puzzle opened before
    // the pool is full takes new cells from it as any pool does when empty.
    constexpr int kCellsPerFrame = 25;
    for (;;) {
        // The wait comes before the first share, so no cell is made in the frame that runs Start.
        co_await engine::NextFrame{};
        for (int i = 0; i < kCellsPerFrame; ++i) {
            if (!gridCellPool_ ||
                gridCellPool_->instantiatedObjects.size() >= static_cast<size_t>(kGridCellPoolSize))
                co_return;
            if (!gridCellPool_->CreateObject()) co_return;  // no template: logged by the pool
        }
    }
}

// ------------------------------------------------------------------ saving

void CrosswordController::Save() {
    // Before the save was read there is nothing of the player's to write, and
    // writing would replace their progress with an empty file.
    if (!loaded_) return;
    Log::Info("Saving");
    // The whole progress goes out at each save, so a failed write loses nothing held in memory and
    // the next Save tries again with everything.
    if (!engine::DataDir::WriteText(kSaveFileName, progress_.SaveText()))
        Log::Error("[Crossword] the save file could not be written");
}

// Returns true only when a save was read. With no file, or a damaged one, progress_ is left empty
// and play starts afresh.
bool CrosswordController::LoadSave() {
    progress_.Clear();
    if (!engine::DataDir::Exists(kSaveFileName)) {
        if (continueButton) continueButton->SetActive(false);
        return false;
    }
    Log::Info("Loading save");
    std::optional<std::string> text = engine::DataDir::ReadText(kSaveFileName);
    std::vector<std::string> problems;
    // The puzzles that saves from before the fingerprint were made on.
    if (std::optional<std::string> earlier = engine::Resources::LoadText(kEarlierPuzzlesFile))
        progress_.earlierFingerprints = ParseFingerprintList(*earlier, problems);
    // A file that exists but cannot be read counts as Corrupt, not as a first launch, so it is
    // moved aside below. LoadText is handed ParseCrosswordFile, so the puzzles it asks for go
    // through the same cache as the buttons.
    LoadStatus status = text
                            ? progress_.LoadText(*text, sectionInfos, &ParseCrosswordFile, problems)
                            : LoadStatus::Corrupt;
    for (const std::string& p : problems) Log::Warning(p);
    if (status == LoadStatus::Corrupt) {
        // Kept aside for the player (or a developer) rather than overwritten by
        // the next save; the game starts as on a first launch.
        auto from = engine::DataDir::Resolve(kSaveFileName);
        bool moved = false;
        if (from) {
            // Takes the first free number: with damaged-1 and damaged-2 there already, the file
            // becomes damaged-3. A rename that fails sets ec instead of throwing, and the next
            // number is tried, up to 999.
            for (int n = 1; n < 1000 && !moved; ++n) {
                auto to = engine::DataDir::Resolve("save_data.json.damaged-" + std::to_string(n));
                if (!to || std::filesystem::exists(*to)) continue;
                std::error_code ec;
                std::filesystem::rename(*from, *to, ec);
                moved = !ec;
                if (moved)
                    Log::Error("[Crossword] the save file is damaged; kept as " + to->string());
            }
        }
        if (!moved) Log::Error("[Crossword] the save file is damaged and could not be moved aside");
        // Cleared a second time so that nothing of a damaged save is left, however far LoadText
        // got before it gave up.
        progress_.Clear();
    }
    if (continueButton) continueButton->SetActive(!progress_.savedActiveCrosswordKey.empty());
    return status == LoadStatus::Loaded;
}

// A paused app may be ended by the system without a further call, so the letters and the play
// clock are written now.
void CrosswordController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// Catches what was not saved when it was made, such as a half-filled word, a deletion, a cleared
// word or the seconds played since the last save.
void CrosswordController::OnDestroy() {
    Save();
}

// ------------------------------------------------------------------ main and sections

void CrosswordController::UpdateMainScreen() {
    long long completed = 0, total = 0;
    for (const SectionInfo& s : sectionInfos) {
        completed += progress_.GetNumCompletedLevels(s.uniqueId);
        total += static_cast<long long>(s.crosswordFiles.size());
    }
    // The share of all levels that are completed: 3 of 12 gives 0.25. Without any level the ring
    // shows 0 and the division is not made.
    const float p = total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.f;
    if (ProgressRing* ring = mainProgressRing.get()) ring->SetProgress(p);
}

// Panels that are gone are left out, so a position in the result need not be a section number; the
// panel's own SectionIndex tells that.
std::vector<SectionUI*> CrosswordController::SectionPanels() const {
    std::vector<SectionUI*> out;
    for (const auto& r : sectionUIs_)
        if (SectionUI* s = r.get()) out.push_back(s);
    return out;
}

// Builds the page that ui->IndexOffset asks for and gives it to the caller, who has to store it as
// the panel's CurrentButtonContainer and deal with the page shown before. Returns null when the
// panel, the pool or a page is not to be had.
GameObject* CrosswordController::CreateCrosswordButtons(int s) {
    SectionUI* ui = sectionUIs_[static_cast<size_t>(s)].get();
    if (!ui || !pagePool_) return nullptr;
    const SectionInfo& section = sectionInfos[static_cast<size_t>(s)];
    GameObject* page = pagePool_->GetObject(ui->buttonContainerMarker.get());
    if (!page) return nullptr;
    page->transform()->anchoredPosition = {0, 0};
    const int completed = progress_.GetNumCompletedLevels(section.uniqueId);
    const int files = static_cast<int>(section.crosswordFiles.size());
    for (int i = 0; i < kButtonsPerPage; ++i) {
        // If a page held 15 buttons, offset 2 would start at level 30, which the player reads as
        // 31. The last page stops at the last file and may be short.
        const int level = ui->IndexOffset * kButtonsPerPage + i;
        if (level >= files) break;
        const std::string key = CrosswordKey(section.uniqueId, level);
        // c points into one of three owners: the saved puzzle, the cached one in kept or the
        // parsed one in fresh. The last two live for this pass of the loop only, so c must not be
        // stored anywhere.
        std::optional<Crossword> fresh;
        std::shared_ptr<const Crossword> kept;
        const Crossword* c = nullptr;
        auto saved = progress_.savedCrosswords.find(key);
        // A puzzle not played yet looks as its file has it: it may be read and its
        // thumbnail drawn already.
        std::optional<PuzzleCache::Key> unplayed;
        if (saved != progress_.savedCrosswords.end() && saved->second) {
            c = saved->second.get();
        } else {
            unplayed = PuzzleCache::Key{engine::Resources::ContentDir(),
                                        section.crosswordFiles[static_cast<size_t>(level)],
                                        section.uniqueId, level};
            // The cache is asked directly first because it hands out the shared puzzle without
            // copying it; ParseCrosswordFile always makes a copy.
            kept = PuzzleCache::Find(*unplayed);
            if (!kept) fresh = ParseCrosswordFile(section, level);
            // Null when the file did not load. The button then gets the locked colour and cannot
            // be pressed.
            c = kept ? kept.get() : fresh ? &*fresh : nullptr;
        }
        GameObject* g = buttonPool_->GetObject(page);
        if (!g) continue;
        g->name = "Level" + std::to_string(level + 1);
        auto* button = g->GetComponent<CrosswordButtonUI>();
        if (!button) continue;
        if (engine::Image* thumb = button->thumbnail.get()) {
            thumb->sprite.reset();  // the previous picture goes with its sprite (or stays kept)
            if (c) {
                // Only a puzzle without saved state uses the thumbnail cache. One with saved state
                // has no cache key here and is drawn anew each time its page is built.
                std::shared_ptr<engine::Texture> tex =
                    unplayed ? PuzzleCache::FindThumbnail(*unplayed, crosswordIconSettings)
                             : nullptr;
                if (!tex) {
                    tex = PuzzleCache::DrawThumbnail(*c, crosswordIconSettings);
                    if (unplayed) PuzzleCache::KeepThumbnail(*unplayed, crosswordIconSettings, tex);
                }
                thumb->sprite = engine::Sprite::FromTexture(tex);
                // A button from the pool may still carry the locked colour of another level, so
                // white has to be set again.
                thumb->color = engine::Color::white();
            } else {
                thumb->color = palette::kLocked;
            }
        }
        if (engine::Text* t = button->levelNumberText.get()) t->text = std::to_string(level + 1);
        button->sectionIndex = s;
        button->levelIndex = level;
        Ref<CrosswordController> self(this);
        button->OnCrosswordButtonClicked = [self](int si, int li) {
            if (CrosswordController* ctl = self.get()) ctl->OnCrosswordButtonClicked(si, li);
        };
        // A puzzle whose file does not load stays locked whatever the count.
        const bool open = c && IsLevelUnlocked(level, completed);
        if (GameObject* lock = button->lockedIndicator.get()) lock->SetActive(!open);
        if (engine::Button* b = button->button.get()) b->SetInteractable(open);
        // A best time that is not above 0 is not shown: the container is hidden and the text
        // emptied, as a reused button may hold another level's time.
        const float best = progress_.BestTime(key);
        if (GameObject* tc = button->completeTimeContainer.get()) tc->SetActive(best > 0);
        if (engine::Text* t = button->completeTimeText.get())
            t->text = best > 0 ? FormateCompleteTime(best) : std::string();
    }
    return page;
}

void CrosswordController::ReturnPage(GameObject* page) {
    if (!page) return;
    // Runs from the last child to the first, because a returned button may leave the page and
    // shorten the child list. Going forward over buttons 0 to 3 would then return 0 and 2 and
    // leave 1 and 3 behind.
    for (int i = page->transform()->childCount() - 1; i >= 0; --i)
        ObjectPool::ReturnObjectToPool(page->transform()->GetChild(i)->gameObject());
    // The page goes back after its buttons, so the next user of the pool gets it empty.
    ObjectPool::ReturnObjectToPool(page);
}

// Rebuilds the shown page in place, at the same IndexOffset, after a change in the section's
// progress. Ids are unique, so the search ends at the first match.
void CrosswordController::UpdateSectionCrosswordButtons(const std::string& sectionId) {
    for (size_t s = 0; s < sectionInfos.size() && s < sectionUIs_.size(); ++s) {
        if (sectionInfos[s].uniqueId != sectionId) continue;
        SectionUI* ui = sectionUIs_[s].get();
        if (!ui) return;
        if (GameObject* cur = ui->CurrentButtonContainer.get()) {
            // A page still sliding in will not finish its slide now.
            if (Tween::GetTween(cur, Tween::TweenType::PositionX)) {
                // Removed before the page goes back to the pool; otherwise the tween would go on
                // moving an object that may already serve as another page.
                Tween::RemoveTween(cur, Tween::TweenType::PositionX);
                // The finish callback that would have counted this slide down goes with the tween.
                // Left above 0, slides_ would make the section arrows and level buttons ignore
                // every later click.
                slides_ = std::max(0, slides_ - 1);
            }
            ReturnPage(cur);
        }
        GameObject* page = CreateCrosswordButtons(static_cast<int>(s));
        ui->CurrentButtonContainer = page;
        if (page) page->transform()->anchoredPosition = {0, 0};
        if (engine::Text* t = ui->completedText.get())
            t->text = std::to_string(progress_.GetNumCompletedLevels(sectionId)) + " / " +
                      std::to_string(sectionInfos[s].crosswordFiles.size());
        return;
    }
}

void CrosswordController::OnSectionArrowClicked(int s, const std::string& arrow) {
    // One slide blocks the arrows of all sections until it ends, so a panel never has two incoming
    // pages at once.
    if (slides_ > 0 || s < 0 || s >= static_cast<int>(sectionUIs_.size())) return;
    SectionUI* ui = sectionUIs_[static_cast<size_t>(s)].get();
    if (!ui) return;
    const int files = static_cast<int>(sectionInfos[static_cast<size_t>(s)].crosswordFiles.size());
    // The index of the last page. If a page held 15, 31 files would give 30 / 15 = 2, so pages 0
    // to 2, while 30 files give 29 / 15 = 1 and no empty third page.
    const int lastPage = std::max(0, (files - 1) / kButtonsPerPage);
    // Stays 0 for an arrow that is neither left nor right; such a call goes to the first page and
    // slides as left does.
    int page = 0;
    if (arrow == "left")
        page = std::max(0, ui->IndexOffset - 1);
    else if (arrow == "right")
        page = std::min(lastPage, ui->IndexOffset + 1);
    // At either end the clamped page equals the current one, so the click makes no sound and
    // starts no slide.
    if (page == ui->IndexOffset) return;
    const bool right = arrow == "right";
    kit::Play(&SoundManagerMS::MakeClickSound);
    GameObject* old = ui->CurrentButtonContainer.get();
    const float w = old ? old->transform()->rect().width : 0.f;
    // Two tweens run but the slide counts once: the incoming page's finish lowers slides_, while
    // the outgoing page's finish only returns that page.
    ++slides_;
    if (old) {
        Ref<CrosswordController> self(this);
        // Both pages travel the same way for the same time. With a width of 800, right takes the
        // old page from 0 to -900 while the new one goes from 900 to 0; left mirrors the signs.
        Tween::PositionX(old, Tween::TweenStyle::EaseOut, 0,
                         right ? -kPageSlideGap - w : w + kPageSlideGap, kPageSlideMs)
            ->SetUseRectTransform(true)
            ->SetFinishCallback([self](GameObject* g, const Tween::Objects&) {
                if (CrosswordController* c = self.get()) c->ReturnPage(g);
            });
    }
    // Has to change before CreateCrosswordButtons, which reads it to choose the levels.
    ui->IndexOffset = page;
    GameObject* next = CreateCrosswordButtons(s);
    ui->CurrentButtonContainer = next;
    if (next) {
        Ref<CrosswordController> self(this);
        Tween::PositionX(next, Tween::TweenStyle::EaseOut,
                         right ? w + kPageSlideGap : -kPageSlideGap - w, 0, kPageSlideMs)
            ->SetUseRectTransform(true)
            ->SetFinishCallback([self](GameObject*, const Tween::Objects&) {
                if (CrosswordController* c = self.get()) c->slides_ = std::max(0, c->slides_ - 1);
            });
    } else {
        // Without an incoming page no finish callback will come, so the slide is counted down at
        // once.
        --slides_;
    }
}

void CrosswordController::OnCrosswordButtonClicked(int s, int level) {
    if (slides_ > 0 || s < 0 || s >= static_cast<int>(sectionInfos.size())) return;
    const SectionInfo& section = sectionInfos[static_cast<size_t>(s)];
    // Checked again here and not left to the button's state, so a call for a locked level opens
    // nothing.
    if (!IsLevelUnlocked(level, progress_.GetNumCompletedLevels(section.uniqueId))) return;
    auto saved = progress_.savedCrosswords.find(CrosswordKey(section.uniqueId, level));
    // A puzzle with saved state is opened as it stands, letters included; only a level without it
    // is made from its file.
    if (saved != progress_.savedCrosswords.end() && saved->second) {
        SetActiveCrossword(saved->second);
        return;
    }
    std::optional<Crossword> c = ParseCrosswordFile(section, level);
    if (!c) return;
    SetActiveCrossword(std::make_shared<Crossword>(std::move(*c)));
}

void CrosswordController::OnContinueButtonClicked() {
    const std::string& key = progress_.savedActiveCrosswordKey;
    if (key.empty()) return;
    auto it = progress_.savedCrosswords.find(key);
    // The saved key may name a puzzle that is not among the saved ones; the button then does
    // nothing.
    if (it == progress_.savedCrosswords.end() || !it->second) return;
    // The pointer is passed by value, so the puzzle stays alive through the call even if opening
    // it changes the map.
    SetActiveCrossword(it->second);
}

void CrosswordController::OnDebugUnlockAllLevels() {
    for (const SectionInfo& s : sectionInfos) {
        // IsLevelUnlocked goes by this count, so the number of files stands for a section played
        // to its end. Best times are not touched.
        progress_.savedCompletedCount[s.uniqueId] = static_cast<int>(s.crosswordFiles.size());
        UpdateSectionCrosswordButtons(s.uniqueId);
    }
    UpdateMainScreen();
}

void CrosswordController::OnDebugCompleteActivePuzzle() {
    if (!active_) return;
    for (auto& row : active_->cells)
        for (CrosswordCell& cell : row)
            if (!cell.isBlock) cell.setCharacter = cell.correctCharacter;
    // The answers were written past the session, so it is opened again on the same board to drop
    // the selection and the incorrect flags made for the old letters.
    session_.Open(active_.get());
    BuildGrid();
    BuildClueLists();
    if (session_.IsBoardComplete()) {
        // On the normal path the session sets this flag when the last letter goes in. Here it is
        // set by hand, and it also stops the clock in Update.
        active_->completed = true;
        OnCompleted();
    }
}

void CrosswordController::OnBackToMenuClicked() {
    tovani::LoadStartMenu();
}

// ------------------------------------------------------------------ the game screen

void CrosswordController::SetActiveCrossword(std::shared_ptr<Crossword> c) {
    if (!c) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    // The saved state under the same key wins over a fresh copy, so letters
    // typed earlier are never hidden behind an empty grid.
    active_ = progress_.Open(*c);
    if (continueButton) continueButton->SetActive(true);
    // active_ is set first because the session does not own what it is given. Refresh below reads
    // from both, so neither may still belong to the previous puzzle.
    session_.Open(active_.get());
    BuildGrid();
    BuildClueLists();
    if (completedPopup) completedPopup->SetActive(false);
    // 1 is the top of the list, so a newly opened puzzle does not start where the last one was
    // scrolled to.
    if (clueListScroll) clueListScroll->SetVerticalNormalizedPosition(1);
    if (gameTitleText && !sectionInfos.empty()) {
        for (const SectionInfo& s : sectionInfos)
            if (s.uniqueId == active_->sectionUniqueId)
                gameTitleText->text =
                    s.displayName + "  #" + std::to_string(active_->levelIndex + 1);
    }
    // Matches no second that ShowTimer can compute, as it clamps at 0, so the timer text is
    // written at once.
    shownSecond_ = -1;
    ShowTimer();
    Refresh();
    // The screen comes last, when the grid, clues, title and timer already belong to this puzzle.
    if (UIScreenController* screens = UIScreenController::Instance())
        screens->Show("game", false, true);
}

// Needs active_ to be set. Takes size x size cells from the pool and files them in gridCells_ by
// row and column, the order in which Refresh looks them up.
void CrosswordController::BuildGrid() {
    GameObject* parent = gridCellParent.get();
    if (!parent || !gridCellPool_) return;
    // The old cells go back first, so the new grid can use them again instead of making more.
    for (auto& row : gridCells_)
        for (auto& cell : row)
            if (GridCell* g = cell.get()) ObjectPool::ReturnObjectToPool(g->gameObject());
    gridCells_.clear();
    const Crossword& c = *active_;
    const int n = c.size;
    auto* layout = parent->GetComponent<engine::GridLayoutGroup>();
    const engine::Vector2 area = parent->transform()->rect().size();
    const float spacing = layout ? layout->spacing.x : 0.f;
    // The shorter side of the area, less the gaps, shared out over n cells: in 640 x 600 with
    // spacing 2 and n = 5, (600 - 8) / 5 = 118.4.
    const float side =
        (std::min(area.x, area.y) - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);
    const float scale = side / gridCellDesignSize;
    if (layout) {
        layout->cellSize = {side, side};
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = n;
    }
    gridCells_.resize(static_cast<size_t>(n));
    // Cells are taken row by row because the layout group places its children in order, n to a
    // line.
    for (int r = 0; r < n; ++r) {
        for (int col = 0; col < n; ++col) {
            GameObject* g = gridCellPool_->GetObject(parent);
            if (!g) continue;
            g->name = "GridCell" + std::to_string(r) + "_" + std::to_string(col);
            auto* view = g->GetComponent<GridCell>();
            if (!view) continue;
            const CrosswordCell& cell = c.cells[r][col];
            view->CellPos = {r, col};
            Ref<CrosswordController> self(this);
            view->OnCellClicked = [self](Pos p) {
                if (CrosswordController* ctl = self.get()) ctl->SetSelectedCell(p);
            };
            // Letters are 60 at the design size and shrink with the cell, but never below 8: a
            // scale of 0.5 gives 30, and 0.1 would give 6 and is raised to 8.
            if (engine::Text* t = view->characterText.get())
                t->fontSize = std::max(8, static_cast<int>(std::lround(60 * scale)));
            if (engine::Text* t = view->numberText.get()) {
                // Clue numbers use at least minNumberTextScale, so they shrink less than the
                // letters in a large grid. With a minimum of 0.6 and a scale of 0.4 the size is 26
                // x 0.6 = 15.6, rounded to 16.
                t->fontSize = std::max(
                    8, static_cast<int>(std::lround(26 * std::max(minNumberTextScale, scale))));
                t->text = cell.isNumbered ? std::to_string(cell.number) : std::string();
            }
            if (GameObject* b = view->blockMarker.get()) b->SetActive(cell.isBlock);
            if (engine::Button* b = view->button.get()) b->SetInteractable(!cell.isBlock);
            // Set to the opposite of the calls below, so that a setter which skips an unchanged
            // value still repaints a reused cell.
            view->IsHighlighted = view->IsSelected = view->IsIncorrect = true;
            view->SetHighlighted(false);
            view->SetSelected(false);
            view->SetIncorrect(false);
            // 0 stands for no letter; a block is given 0 whatever its cell holds.
            view->ShowCharacter(cell.isBlock ? 0 : cell.setCharacter);
            gridCells_[static_cast<size_t>(r)].push_back(view);
        }
    }
}

// Needs active_ to be set. Both lists are filled by one loop, across first, and their rows share
// clueListItemUIs_, where IsAcrossClue tells them apart.
void CrosswordController::BuildClueLists() {
    for (auto& row : clueListItemUIs_)
        if (ClueListItemUI* r = row.get()) ObjectPool::ReturnObjectToPool(r->gameObject());
    clueListItemUIs_.clear();
    if (!cluePool_) return;
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        GameObject* parent = (across ? acrossClueListParent : downClueListParent).get();
        for (const CrosswordClue& clue : across ? active_->acrossClues : active_->downClues) {
            GameObject* g = cluePool_->GetObject(parent);
            if (!g) continue;
            g->name = (across ? "Across" : "Down") + std::to_string(clue.number);
            auto* row = g->GetComponent<ClueListItemUI>();
            if (!row) continue;
            row->ClueNumber = clue.number;
            row->IsAcrossClue = across;
            Ref<CrosswordController> self(this);
            row->OnClueSelected = [self](int number, bool isAcross) {
                if (CrosswordController* ctl = self.get()) ctl->OnClueSelected(number, isAcross);
            };
            if (engine::Text* t = row->numberText.get()) t->text = std::to_string(clue.number);
            if (engine::Text* t = row->clueText.get()) t->text = clue.clue;
            // Switched on and off again so that a reused row ends up plain even if the setter
            // ignores a value it already has.
            row->SetHighlighted(true);
            row->SetHighlighted(false);
            clueListItemUIs_.push_back(row);
        }
    }
    // Comes after both passes, as the heights and offsets follow from the number of rows under
    // each parent.
    LayOutClueLists();
}

void CrosswordController::LayOutClueLists() {
    // Rows stack under their list; the down list (with its heading) follows
    // the across list, and the scrolled content is as tall as both.
    float y = 0;
    for (int pass = 0; pass < 2; ++pass) {
        GameObject* parent = (pass == 0 ? acrossClueListParent : downClueListParent).get();
        if (!parent) continue;
        float top = y + clueHeadingHeight;
        int i = 0;
        // Each child of the list is laid out and counted as a row, so nothing but clue rows should
        // be put under these parents.
        for (int k = 0; k < parent->transform()->childCount(); ++k) {
            GameObject* row = parent->transform()->GetChild(k)->gameObject();
            engine::Transform* t = row->transform();
            // Both anchors lie on the parent's top edge, from its left to its right. A width of 0
            // in sizeDelta therefore means the full width, and a negative y goes downwards.
            t->anchorMin = {0, 1};
            t->anchorMax = {1, 1};
            t->pivot = {0.5f, 1};
            t->sizeDelta = {0, clueRowHeight};
            t->anchoredPosition = {0, -static_cast<float>(i) * clueRowHeight};
            ++i;
        }
        engine::Transform* pt = parent->transform();
        pt->anchorMin = {0, 1};
        pt->anchorMax = {1, 1};
        pt->pivot = {0.5f, 1};
        pt->anchoredPosition = {0, -top};
        pt->sizeDelta = {0, static_cast<float>(i) * clueRowHeight};
        if (GameObject* heading = (pass == 0 ? acrossHeading : downHeading).get())
            heading->transform()->anchoredPosition = {0, -y};
        // With heading 40, row 30 and gap 20, ten across rows start at 40 and are 300 tall, so the
        // down heading stands at 360. Eight down rows then start at 400, and y ends at 400 + 240 +
        // 20 = 660.
        y = top + static_cast<float>(i) * clueRowHeight + clueListGap;
    }
    if (GameObject* content = clueListContent.get()) content->transform()->sizeDelta.y = y;
}

// Repaints everything from the session's state, so it can be called after any change without
// saying what changed. Does nothing while no puzzle is open.
void CrosswordController::Refresh() {
    if (!active_) return;
    const int n = active_->size;
    // Bounded by the views as well as by the puzzle, because gridCells_ can hold fewer cells than
    // the puzzle has.
    for (int r = 0; r < n && r < static_cast<int>(gridCells_.size()); ++r) {
        auto& row = gridCells_[static_cast<size_t>(r)];
        for (int c = 0; c < n && c < static_cast<int>(row.size()); ++c) {
            GridCell* view = row[static_cast<size_t>(c)].get();
            if (!view) continue;
            const Pos p{r, c};
            view->SetHighlighted(session_.IsHighlighted(p));
            view->SetSelected(session_.IsSelected(p));
            view->SetIncorrect(session_.IsIncorrect(p));
            const CrosswordCell& cell = active_->cells[r][c];
            view->ShowCharacter(cell.isBlock ? 0 : cell.setCharacter);
        }
    }
    for (auto& ref : clueListItemUIs_)
        if (ClueListItemUI* row = ref.get())
            row->SetHighlighted(session_.IsClueRowHighlighted(row->ClueNumber, row->IsAcrossClue));
    if (engine::Text* t = selectedClueText.get()) {
        const std::string& clue = session_.SelectedClueText();
        if (t->text != clue) t->text = clue;
    }
    RefreshControlButtons();
    // A selection is what brings up the clue bar and, where it is in use, the on-screen keyboard;
    // losing it hides both. Elsewhere the keyboard stays hidden as Start left it.
    const bool selected = session_.selectedCellPos().has_value();
    if (selected)
        ShowSelectedClue();
    else
        HideSelectedClue();
    if (Keyboard* k = keyboard.get();
        k && useOnScreenKeyboard_ && k->gameObject()->activeSelf() != selected)
        k->gameObject()->SetActive(selected);
}

void CrosswordController::RefreshControlButtons() {
    if (engine::Image* icon = switchDirectionIcon.get()) {
        // The icon shows the direction a press would switch to, not the current one: while Across
        // is selected it is the down icon.
        const std::string& want = session_.selectedDirection() == Direction::Across
                                      ? switchDirectionDownIcon
                                      : switchDirectionAcrossIcon;
        if (!icon->sprite || icon->sprite->icon != want)
            icon->sprite = engine::Sprite::MakeIcon(want);
    }
    if (engine::Text* t = showIncorrectButtonText.get()) {
        // The label names what a press will do, so it reads HIDE while incorrect letters are
        // shown.
        const char* want = active_ && active_->showIncorrect ? "HIDE INCORRECT" : "SHOW INCORRECT";
        if (t->text != want) t->text = want;
    }
}

// True only with an open puzzle, an open gate and the game screen in front; without a screen
// controller the screen is not asked about. Handlers that pass this test may use active_ without
// checking it again.
bool CrosswordController::TakesGameInput() const {
    if (!active_ || !gate_.Open()) return false;
    if (UIScreenController* screens = UIScreenController::Instance()) {
        auto* current = screens->currentUIScreen.get();
        if (!current || current->id != "game") return false;
    }
    return true;
}

// The handlers from here on follow one pattern: ask TakesGameInput, change the session, then
// Refresh. The session does not paint, so a change without Refresh would stay unseen.
void CrosswordController::SetSelectedCell(Pos pos) {
    if (!TakesGameInput()) return;
    session_.SetSelectedCell(pos);
    Refresh();
}

void CrosswordController::SetSelectedDirection(Direction dir, bool checkForOneCell) {
    if (!TakesGameInput()) return;
    session_.SetSelectedDirection(dir, checkForOneCell);
    Refresh();
}

void CrosswordController::OnSwitchDirectionsButtonClicked() {
    if (!TakesGameInput()) return;
    // Played after the test, so a press that is refused stays silent.
    kit::Play(&SoundManagerMS::MakeClickSound);
    session_.OnSwitchDirectionsButtonClicked();
    Refresh();
}

void CrosswordController::OnClueSelected(int clueNumber, bool isAcrossClue) {
    if (!TakesGameInput()) return;
    session_.OnClueSelected(clueNumber, isAcrossClue);
    Refresh();
}

void CrosswordController::OnSelectedClueArrowClicked(const std::string& arrow) {
    if (!TakesGameInput()) return;
    session_.OnSelectedClueArrowClicked(arrow);
    Refresh();
}

void CrosswordController::OnKeyPressed(Keyboard::KeyId id, char character) {
    switch (id) {
        case Keyboard::KeyId::Character: {
            // The zero after the letter ends the string, which SetCharacters takes as text and not
            // as a single char.
            const char text[2] = {character, 0};
            SetCharacters(text);
            break;
        }
        case Keyboard::KeyId::Backspace:
            DeleteCharacter();
            break;
        case Keyboard::KeyId::CloseKeyboard:
            // With the selection gone, Refresh also takes the keyboard and the clue bar away.
            DeselectSelectedCell();
            break;
    }
}

// Both ends are included, and since a word lies in one row or one column, one of the loops runs
// once: (2,1) to (2,4) looks at four cells. Filled does not mean correct.
bool CrosswordController::WordFilled(Pos s, Pos e) const {
    for (int r = s.rowIndex; r <= e.rowIndex; ++r)
        for (int c = s.colIndex; c <= e.colIndex; ++c)
            if (active_->cells[r][c].setCharacter == 0) return false;
    return true;
}

// Takes the word as it was before the entry, because the entry may have moved the selection to
// another word.
void CrosswordController::AfterEntry(bool completed, Pos wordStart, Pos wordEnd) {
    if (completed) {
        // OnCompleted repaints and saves by itself, so nothing more is done here.
        OnCompleted();
        return;
    }
    Refresh();
    // A desktop app can be closed without a pause: each finished word is kept.
    if (WordFilled(wordStart, wordEnd)) Save();
}

void CrosswordController::SetCharacters(const std::string& text) {
    if (!TakesGameInput() || !session_.selectedCellPos()) return;
    // Read before the entry: afterwards the selection may be in another word, or gone if the board
    // was completed, and these two are valid only with a selection.
    const Pos s = session_.HighlightStart(), e = session_.HighlightEnd();
    const bool wasFilled = WordFilled(s, e);
    const bool completed = session_.SetCharacters(text);
    // Typing over a word that was already full is only painted. It reaches the file with a later
    // save, so correcting letters does not write the file at each key.
    if (completed || !wasFilled)
        AfterEntry(completed, s, e);
    else
        Refresh();
}

void CrosswordController::UndoEntry() {
    // TakesGameInput comes first in the test, so Undo runs only when input is allowed. When there
    // was nothing to take back, there is no sound and no save.
    if (!TakesGameInput() || session_.Undo() == CrosswordSession::Step::Nothing) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    Refresh();
    Save();
}

void CrosswordController::RedoEntry() {
    if (!TakesGameInput()) return;
    const CrosswordSession::Step step = session_.Redo();
    if (step == CrosswordSession::Step::Nothing) return;
    // A redone entry can be the one that finishes the board. OnCompleted then brings its own
    // sound, repaint and save.
    if (step == CrosswordSession::Step::Completed) {
        OnCompleted();
        return;
    }
    kit::Play(&SoundManagerMS::MakeClickSound);
    Refresh();
    Save();
}

void CrosswordController::DeleteCharacter() {
    if (!TakesGameInput()) return;
    // Not saved here: a deletion reaches the file with the next save, for instance at a filled
    // word, an undo, a completion, a pause or the close.
    session_.DeleteCharacter();
    Refresh();
}

void CrosswordController::MoveSelectedCellForward() {
    if (!TakesGameInput()) return;
    session_.MoveSelectedCellForward();
    Refresh();
}

void CrosswordController::MoveSelectedCellBack() {
    if (!TakesGameInput()) return;
    session_.MoveSelectedCellBack();
    Refresh();
}

void CrosswordController::OnClearButtonClicked() {
    if (!TakesGameInput()) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    session_.OnClearButtonClicked();
    Refresh();
}

void CrosswordController::OnShowIncorrectButtonClicked() {
    if (!TakesGameInput()) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    session_.OnShowIncorrectButtonClicked();
    Refresh();
}

// Unlike the handlers above this one does not ask TakesGameInput, so a selection can be let go
// even while other input is refused.
void CrosswordController::DeselectSelectedCell() {
    session_.DeselectSelectedCell();
    Refresh();
}

// Expects active_ to be marked completed already, by the session or by the debug command.
void CrosswordController::OnCompleted() {
    Refresh();
    // Comes before the section page, the main ring and the best time below, since all three read
    // progress_ and would otherwise show the state before this win.
    progress_.RecordCompletion(*active_);
    UpdateSectionCrosswordButtons(active_->sectionUniqueId);
    UpdateMainScreen();
    if (continueButton) continueButton->SetActive(false);
    if (engine::Text* t = completedTimeText.get()) t->text = FormateCompleteTime(active_->timer);
    if (engine::Text* t = completedNoteText.get()) {
        // Read after the completion was recorded, so this run is already taken into account.
        const float best = progress_.BestTime(CrosswordKey(*active_));
        t->text = "Best " + FormateCompleteTime(best);
    }
    if (completedPopup) completedPopup->SetActive(true);
    kit::Play(&SoundManagerMS::MakeGameClearSound);
    // Saved last, with the completion recorded; a player who quits from the popup keeps the win.
    Save();
}

void CrosswordController::OnCompletedNextButtonClicked() {
    if (!active_) return;
    int s = -1;
    for (size_t i = 0; i < sectionInfos.size(); ++i)
        if (sectionInfos[i].uniqueId == active_->sectionUniqueId) s = static_cast<int>(i);
    if (s < 0) {
        Log::Warning("[Crossword] the open crossword's section is gone; Next does nothing");
        return;
    }
    LevelRef at{s, active_->levelIndex};
    int total = 0;
    for (const SectionInfo& info : sectionInfos)
        total += static_cast<int>(info.crosswordFiles.size());
    // Files that do not load are passed over, at most once round the list.
    for (int tries = 0; tries < total; ++tries) {
        // NextLevel continues from at, which moves on even when a file does not load; otherwise
        // each try would ask for the same level again.
        std::optional<LevelRef> next = NextLevel(sectionInfos, at);
        if (!next) return;
        at = *next;
        const SectionInfo& section = sectionInfos[static_cast<size_t>(at.sectionIndex)];
        auto saved = progress_.savedCrosswords.find(CrosswordKey(section.uniqueId, at.levelIndex));
        // As with a level button, saved state comes before a fresh read of the file.
        if (saved != progress_.savedCrosswords.end() && saved->second) {
            SetActiveCrossword(saved->second);
            return;
        }
        if (std::optional<Crossword> c = ParseCrosswordFile(section, at.levelIndex)) {
            SetActiveCrossword(std::make_shared<Crossword>(std::move(*c)));
            return;
        }
    }
}

void CrosswordController::OnGameScreenBackButtonClicked() {
    // Deselecting and repainting come while active_ is still set, because Refresh returns early
    // without a puzzle and would leave the clue bar and the keyboard up.
    session_.DeselectSelectedCell();
    Refresh();
    active_.reset();
    // The session holds a bare pointer, so it is cleared right after active_ gives up its share of
    // the puzzle.
    session_.Open(nullptr);
    if (completedPopup) completedPopup->SetActive(false);
    if (UIScreenController* screens = UIScreenController::Instance())
        screens->Show("sections", true, true);
}

// ------------------------------------------------------------------ the clue bar and the frame

void CrosswordController::ShowSelectedClue() {
    // Refresh calls this after every input with a selection, so a bar already shown is left alone;
    // otherwise each key would start its slide again.
    if (clueBarShown_) return;
    clueBarShown_ = true;
    clueBarShowing_ = true;
    clueBarTime_ = 0;
}

void CrosswordController::HideSelectedClue() {
    // The same guard for the other way: calls without a selection do not restart a slide that has
    // begun or ended.
    if (!clueBarShown_) return;
    clueBarShown_ = false;
    clueBarShowing_ = false;
    clueBarTime_ = 0;
}

// e is the share of the bar that shows, from 0 to 1. With a height of 80, a quarter second into
// the slide t is 0.5 and the eased value 1 - 0.5^3 = 0.875, so a rising bar stands at -80 + 70 =
// -10; a leaving bar has e = 0.125 and stands at -70.
void CrosswordController::StepClueBar(float dt) {
    GameObject* bar = selectedClueContainer.get();
    if (!bar) return;
    float e = clueBarShown_ ? 1.f : 0.f;
    if (clueBarTime_ >= 0) {
        clueBarTime_ += dt;
        const float t = std::min(1.f, clueBarTime_ / kClueBarSeconds);
        const float eased = engine::Evaluate(engine::Ease::OutCubic, t);
        e = clueBarShowing_ ? eased : 1 - eased;
        // Marks the slide as over, so Update stops stepping the bar. The position below is still
        // set once with the final value.
        if (t >= 1) clueBarTime_ = -1;
    }
    const float h = bar->transform()->rect().height;
    if (useOnScreenKeyboard_) {
        bar->transform()->anchoredPosition.y = -h + e * h;
    } else if (GameObject* list = clueListContainer.get()) {
        engine::Vector2 max = list->transform()->offsetMax();
        // Here the bar stands still and the list's top edge moves: fully shown, a bar of height 80
        // pushes it down by 80, and at e = 0 the list covers the space again.
        max.y = -h * e;
        list->transform()->SetOffsetMax(max);
    }
}

void CrosswordController::ShowTimer() {
    if (!active_) return;
    // Whole seconds only: 12.9 counts as 12, so the text is written once a second and not at every
    // frame. A negative timer counts as 0.
    const long long whole = static_cast<long long>(std::floor(std::max(0.f, active_->timer)));
    if (whole == shownSecond_) return;
    shownSecond_ = whole;
    if (engine::Text* t = timerText.get()) t->text = FormateCompleteTime(active_->timer);
}

void CrosswordController::Update() {
    // The clock is read only while something runs on it, so a finished
    // puzzle or a list rests; the play clock alone wakes the loop once a
    // second, when its text changes.
    const bool sliding = clueBarTime_ >= 0;
    const bool timing = active_ && !active_->completed;
    const float dt = sliding || timing ? engine::Time::deltaTime() : 0.f;
    // Steps before the test for an open puzzle, because leaving the game screen drops the puzzle
    // while the bar is still sliding out.
    if (sliding) StepClueBar(dt);
    if (!active_) return;
    if (timing) {
        active_->timer += dt;
        ShowTimer();
        // A slide already needs every frame. Otherwise the loop may rest until the text next
        // changes: with the timer at 12.3 that is 0.7 seconds away.
        if (!sliding)
            engine::Time::NextChangeAfter(engine::Time::UntilNextStep(active_->timer, 1.0));
    }
    // Letters are typed here, so only the chords undo and redo.
    if (TakesGameInput() && kit::KeysFreeForGame() &&
        kit::RouteHistoryKeys([this] { UndoEntry(); }, [this] { RedoEntry(); }, false))
        return;
    // Asked again because the condition above also falls through when input is refused, not only
    // when no chord was pressed.
    if (!TakesGameInput()) return;
    if (!session_.selectedCellPos()) {
        // A keyboard player starts on the first clue: any arrow or letter selects it.
        bool key = false;
        // The ranges rest on the order of KeyCode: the letters run from A to Z, and the arrows lie
        // between UpArrow and LeftArrow.
        for (KeyCode k : Input::keysDownThisFrame())
            key = key || (k >= KeyCode::A && k <= KeyCode::Z) ||
                  (k >= KeyCode::UpArrow && k <= KeyCode::LeftArrow);
        if (!key || !tovani::kit::KeysFreeForGame()) return;
        if (!active_->acrossClues.empty())
            OnClueSelected(active_->acrossClues.front().number, true);
        else if (!active_->downClues.empty())
            OnClueSelected(active_->downClues.front().number, false);
        // The key that made the selection is used up by it: typing an A here selects the first
        // clue and enters no letter.
        return;
    }
    keys_.clear();
    for (KeyCode k : Input::keysDownThisFrame()) {
        HardwareKey key;
        switch (k) {
            case KeyCode::UpArrow:
                key.kind = HardwareKey::Kind::Up;
                break;
            case KeyCode::DownArrow:
                key.kind = HardwareKey::Kind::Down;
                break;
            case KeyCode::LeftArrow:
                key.kind = HardwareKey::Kind::Left;
                break;
            case KeyCode::RightArrow:
                key.kind = HardwareKey::Kind::Right;
                break;
            case KeyCode::Backspace:
                key.kind = HardwareKey::Kind::Backspace;
                break;
            default:
                // Letters are passed on in lower case by their distance from A, so KeyCode::C
                // gives 'a' + 2 = 'c'. Any other key stays Other and is dropped below.
                if (k >= KeyCode::A && k <= KeyCode::Z) {
                    key.kind = HardwareKey::Kind::Character;
                    key.character = static_cast<char>(
                        'a' + (static_cast<int>(k) - static_cast<int>(KeyCode::A)));
                }
                break;
        }
        if (key.kind != HardwareKey::Kind::Other) keys_.push_back(key);
    }
    // A frame without a usable key ends here, so nothing is repainted while the player only
    // thinks.
    if (keys_.empty()) return;
    // Taken before the keys are applied, as in SetCharacters. If an arrow in the same frame moves
    // to another word, AfterEntry still judges the word that was selected when the frame began.
    const Pos s = session_.HighlightStart(), e = session_.HighlightEnd();
    const bool wasFilled = WordFilled(s, e);
    const bool completed = session_.ApplyHardwareKeys(keys_);
    if (completed || !wasFilled)
        AfterEntry(completed, s, e);
    else
        Refresh();
}

}  // namespace crossword
