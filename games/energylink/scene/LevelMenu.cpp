/*
 * Builds the paged grid of level buttons and turns key presses, dot presses and finger drags into
 * page changes, and level presses into a change of scene. Start loads the progress first, because
 * initView reads it to decide stars and locks. A page change sets page, clears canmove and calls
 * Glide; dotclicked sets canmove again when the glide ends. SwipeHandler calls move while the
 * finger travels and swipePage when it lifts, and isMoving keeps that same release from also
 * opening a level.
 */
#include "games/energylink/scene/LevelMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ValueTween.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/energylink/rules/LevelPages.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/scene/Datas.h"
#include "games/energylink/scene/EnergyPalette.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Localization.h"
#include "games/energylink/scene/Panels.h"
#include "games/energylink/scene/ScreenFade.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace energylink {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {
constexpr float kGlideSeconds = 0.3f;
}

void LevelMenu::Start() {
    GameManager2::init();
    GameData::getInstance().resetData();
    if (Localization* l = Localization::Instance()) l->SetLanguage(0);
    initView();
    // Filled after initView, which adds the page copies to the scene. swipePage indexes this list
    // by page number, so the container's children must stay in page order.
    groups.clear();
    if (mainContainer)
        for (const auto& c : mainContainer->children()) groups.push_back(c.get());
}

void LevelMenu::initView() {
    GameData& d = GameData::getInstance();
    const int total = GameData::totalLevel;
    const float W = bg ? bg->transform()->size().x : kCanvasWidth;
    // pages is the index of the last page, not a count, which is why the dot loop runs up to and
    // including it.
    pages = LastPage(total, perpage);

    pageDots.clear();
    if (dot) {
        for (int k = 0; k <= pages; ++k) {
            GameObject* copy = Instantiate(dot.get(), dot->parent());
            copy->name = "dot_" + std::to_string(k);
            copy->SetActive(true);
            pageDots.push_back(copy);
            // clickDot reads the page number from the name of the button's parent, so the button
            // has to sit on a child of the dot copy.
            if (Button* b = copy->GetComponentInChildren<Button>()) {
                Ref<LevelMenu> self = this;
                Ref<GameObject> child = b->gameObject();
                b->onClick.AddListener([self, child] {
                    if (LevelMenu* m = self.get()) m->clickDot(child.get());
                });
            }
        }
    }
    setpageDot();
    if (fade) fade->fadeOut();

    gContainer.clear();
    if (!levelButton) return;
    // The template is brought to normal scale before its page is copied. Its parent serves as page
    // 0, and the other pages are clones of that parent.
    levelButton->transform()->SetLocalScale({1, 1, 1});
    GameObject* first = levelButton->parent();
    gContainer.push_back(first);
    // With 260 levels and 10 per page, c runs from 1 to 25, which together with the first page
    // gives 26 pages, each W to the right of the one before.
    for (int c = 1; c * perpage < total; ++c) {
        GameObject* copy = Instantiate(first, first->parent());
        // The copy holds a copy of the template; only the first page keeps one.
        for (const auto& ch : std::vector(copy->children())) Destroy(ch.get());
        copy->name = "page_" + std::to_string(c);
        copy->transform()->anchoredPosition = {W * c, 0};
        gContainer.push_back(copy);
    }
    Datas* datas = Datas::Instance();
    for (int i = 0; i < total; ++i) {
        // The page is the whole part of i / perpage, held to the last container so that a changed
        // perpage cannot index past the list.
        GameObject* parent =
            gContainer[std::min<std::size_t>(i / perpage, gContainer.size() - 1)].get();
        GameObject* b = Instantiate(levelButton.get(), parent);
        b->transform()->SetLocalScale({1, 1, 1});
        b->SetActive(true);
        // Place in the page's grid: two columns, five rows.
        const int slot = i % perpage;
        // Level index 37 is slot 7 of page 3: the slot is odd, so x is 230, and row 3 gives y =
        // 420 - 630 = -210.
        b->transform()->anchoredPosition = {(slot % 2 == 0 ? -1.f : 1.f) * 230.f,
                                            420.f - (slot / 2) * 210.f};
        GameObject* label = b->FindChild("lb");
        if (label)
            if (Text* t = label->GetComponent<Text>()) t->text = std::to_string(i + 1);
        // A level beyond the end of lvStar shows no stars instead of reading outside the list.
        const int stars = i < static_cast<int>(d.lvStar.size()) ? d.lvStar[i] : 0;
        for (int j = 1; j <= kMaxStars; ++j)
            if (GameObject* s = b->FindChild("star" + std::to_string(j))) s->SetActive(j <= stars);
        const bool playable = !datas || datas->IsPlayable(i);
        // levelPassed is the highest unlocked index, so a value of 4 opens buttons 1 to 5. A level
        // that Datas reports as unplayable stays locked even below that index; with no Datas in
        // the scene, progress alone decides.
        const bool open = (i == 0 || i <= d.levelPassed) && playable;
        Button* button = b->GetComponent<Button>();
        if (open) {
            b->name = "level" + std::to_string(i + 1);
            if (GameObject* lock = b->FindChild("lock")) lock->SetActive(false);
            for (int j = 1; j <= kMaxStars; ++j)
                if (GameObject* slot = b->FindChild("slot" + std::to_string(j)))
                    slot->SetActive(true);
            if (button) {
                Ref<LevelMenu> self = this;
                Ref<GameObject> ref = b;
                button->onClick.AddListener([self, ref] {
                    if (LevelMenu* m = self.get()) m->clickLevel(ref.get());
                });
            }
        } else {
            if (label) label->SetActive(false);
            if (Image* face = b->GetComponent<Image>()) face->color = palette::kLockedButton;
            // A locked level does not open; its lock gives a nudge so the press is seen.
            if (button) {
                Ref<LevelMenu> self = this;
                Ref<GameObject> lock = b->FindChild("lock");
                button->onClick.AddListener([self, lock] {
                    if (LevelMenu* m = self.get()) m->NudgeLock(lock.get());
                });
            }
        }
    }
    // The template is hidden only now that all copies exist; each copy was switched on separately.
    levelButton->SetActive(false);
    if (txtScore) {
        std::string caption = Localization::Get("Total Score: ");
        // The translated caption may come without a trailing space, so one is added to keep the
        // number from touching the text.
        if (!caption.empty() && caption.back() != ' ') caption += ' ';
        txtScore->text = caption + std::to_string(d.bestScore);
    }
    if (confirmLabel) confirmLabel->text = Localization::Get("continue");
}

void LevelMenu::setpageDot() {
    for (int k = 0; k < static_cast<int>(pageDots.size()); ++k)
        if (GameObject* g = pageDots[k].get())
            if (Image* img = g->GetComponent<Image>())
                img->color = Color(1, 1, 1, k == page ? 1.f : 0.5f);
}

// Slides the container until the current page stands at its origin. The target is the negative of
// the page's own x, which includes any shift that move has added: with W = 1000 and a drag of
// -300, page 2 sits at 1700 and the container goes to -1700.
void LevelMenu::Glide() {
    if (!mainContainer || page < 0 || page >= static_cast<int>(gContainer.size()) ||
        !gContainer[page]) {
        // With no page to glide to, input is opened at once; otherwise canmove would stay false
        // and the arrows and drags would stay dead.
        dotclicked();
        return;
    }
    Transform* t = mainContainer->transform();
    const float from = t->anchoredPosition.x;
    const float to = -gContainer[page]->transform()->anchoredPosition.x;
    Ref<GameObject> target = mainContainer.get();
    Ref<LevelMenu> self = this;
    // A dot press can start a glide while another is running. The older one is stopped because
    // both would write the container's x.
    StopCoroutine(glide_);
    TweenOptions o;
    o.unscaled = true;
    o.onComplete = [self] {
        if (LevelMenu* m = self.get()) m->dotclicked();
    };
    glide_ = TweenValue(
        *this, 0, 1, kGlideSeconds,
        [target, from, to](float p) {
            if (GameObject* g = target.get())
                g->transform()->anchoredPosition.x = from + (to - from) * ExpoOut(p);
        },
        o);
}

// Ends each page change, whether the glide ran to its end or had nothing to move: input opens
// again and the dots show the new page.
void LevelMenu::dotclicked() {
    canmove = true;
    setpageDot();
}

void LevelMenu::GoRight() {
    if (!canmove || page >= pages) return;
    // page changes before Glide, which reads it for its target. canmove stays false until
    // dotclicked, so repeated key presses during a glide do not skip pages.
    ++page;
    canmove = false;
    Glide();
    kit::Play(&SoundManagerMS::MakeClickSound);
}

void LevelMenu::GoLeft() {
    if (!canmove || page <= 0) return;
    --page;
    canmove = false;
    Glide();
    kit::Play(&SoundManagerMS::MakeClickSound);
}

// Takes the page from the dot's name: "dot_12" gives 12 from the fifth character on. It does not
// wait for canmove, so a press during a glide redirects it from where the container then stands.
void LevelMenu::clickDot(GameObject* d) {
    if (!d || !d->parent()) return;
    const std::string& name = d->parent()->name;
    if (name.size() <= 4) return;
    int k = -1;
    // stoi throws when there are no digits or the number is too large; such a name is treated as
    // no dot at all.
    try {
        k = std::stoi(name.substr(4));
    } catch (...) {
        return;
    }
    if (k < 0 || k > pages) return;
    page = k;
    canmove = false;
    Glide();
}

// page is unchanged here, so Glide takes back the distance the pages were dragged.
void LevelMenu::returnPage() {
    canmove = false;
    Glide();
}

// Shifts the pages inside the container, not the container itself. All of them move by the same
// distance, so their spacing holds, and Glide later makes up for the shift.
void LevelMenu::move(float distance) {
    if (!canmove || !mainContainer) return;
    for (const auto& c : mainContainer->children()) c->transform()->anchoredPosition.x += distance;
    isMoving = true;
}

// Lets SwipeTarget choose from the flick force and the current page's place on the screen. A Stay
// result still needs a glide, since the drag may have left the page off centre.
void LevelMenu::swipePage(float force) {
    if (page >= 0 && page < static_cast<int>(groups.size()) && groups[page]) {
        const float P = groups[page]->transform()->position().x;
        switch (SwipeTarget(force, P, Screen::width(), page, pages)) {
            case PageMove::Next:
                GoRight();
                break;
            case PageMove::Previous:
                GoLeft();
                break;
            case PageMove::Stay:
                returnPage();
                break;
        }
    }
    StopCoroutine(swiped_);
    Ref<LevelMenu> self = this;
    // isMoving falls at the end of the frame, so a button press raised by the same release is
    // still ignored by clickLevel. The reference is a parameter because coroutine parameters live
    // in its frame, whereas captures would die with this temporary lambda.
    swiped_ = StartCoroutine([](Ref<LevelMenu> m) -> Routine {
        co_await EndOfFrame{};
        if (LevelMenu* l = m.get()) l->isMoving = false;
    }(self));
}

void LevelMenu::clickLevel(GameObject* button) {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (isMoving || !button) return;
    GameObject* label = button->FindChild("lb");
    Text* t = label ? label->GetComponent<Text>() : nullptr;
    if (!t) return;
    int n = 0;
    try {
        n = std::stoi(t->text);
    } catch (...) {
        return;
    }
    // The label counts from 1 and cLevel from 0, so a press on "37" stores 36. The choice must be
    // stored before the fade, because the play scene reads it when it starts.
    GameData::getInstance().cLevel = std::clamp(n - 1, 0, GameData::totalLevel - 1);
    FadeTo("Game");
}

void LevelMenu::NudgeLock(GameObject* lock) {
    if (isMoving || !lock) return;
    Ref<GameObject> ref = lock;
    TweenOptions o;
    o.unscaled = true;
    TweenValue(
        *this, 0, 1, 0.3f,
        [ref](float p) {
            // The angle makes two full swings while its size shrinks to nothing: at p = 0.125 it
            // is 14 * 0.875 = 12.25 degrees, and at p = 1 it is 0, so the lock ends upright.
            if (GameObject* g = ref.get())
                g->transform()->SetLocalRotation(std::sin(p * 6.2831853f * 2) * 14 * (1 - p));
        },
        o);
}

void LevelMenu::continueLevel() {
    GameData& d = GameData::getInstance();
    d.cLevel = d.levelPassed;
    FadeTo("Game");
    kit::Play(&SoundManagerMS::MakeClickSound);
}

void LevelMenu::backMain() {
    kit::Play(&SoundManagerMS::MakeClickSound);
    FadeTo("MainMenu");
}

void LevelMenu::FadeTo(const std::string& scene) {
    if (fade)
        fade->fadeIn(scene);
    else
        SceneManager::LoadScene(scene);
}

void LevelMenu::Update() {
    if (Input::GetKeyDown(KeyCode::RightArrow)) GoRight();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) GoLeft();
    if (Input::GetKeyDown(KeyCode::Return)) continueLevel();
}

// Follows the first finger only. Began resets the measurements, Moved drags the pages, and Ended
// turns the whole path and its duration into a force for swipePage.
void SwipeHandler::Update() {
    LevelMenu* m = menu.get();
    if (!m || Input::touchCount() < 1) return;
    const Touch t = Input::GetTouch(0);
    switch (t.phase) {
        case TouchPhase::Began:
            startTime = Time::time();
            finalPosition = {0, 0};
            SW = false;
            length = 0;
            startpos = oldpos = t.position;
            break;
        case TouchPhase::Moved: {
            SW = true;
            if (handleSwipes && t.position.x != oldpos.x) {
                const Vector2 d = t.position - oldpos;
                // The step's length on both axes is scaled by the frame time, and x alone gives
                // the direction. A step of (6, 8) is 10 long; at 0.02 s per frame mag is 0.2 and
                // the pages shift by 8.
                const float mag = std::hypot(d.x, d.y) * Time::deltaTime();
                m->move(d.x > 0 ? 40 * mag : -40 * mag);
            }
            oldpos = t.position;
            break;
        }
        case TouchPhase::Stationary:
            SW = false;
            break;
        case TouchPhase::Ended: {
            endpos = t.position;
            finalPosition = endpos - startpos;
            const float force = SwipeForce(finalPosition.x, finalPosition.y, Time::deltaTime(),
                                           Time::time() - startTime, maxForce);
            length = 0;
            m->swipePage(force);
            break;
        }
        case TouchPhase::Canceled:
            SW = false;
            // A canceled touch also has to pass through swipePage, which clears isMoving; without
            // it, level presses would stay blocked after the drag.
            m->swipePage(15);
            break;
    }
}

}  // namespace energylink
