/*
 * Plays categories in sequence from a wheel, or lays them out as buttons when there is no wheel.
 * Start shuffles the list if asked, builds the entries and readies the current category.
 * SetCategory gives the controller its questions and sets up a turn of the wheel, which Update
 * then carries out frame by frame. StartGame plays the current category, hides its entry and moves
 * `currentCategory` on, so the next time the component is enabled SetCategory turns to the
 * following one.
 */
#include "games/trivia/scene/OrbCategorySelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/trivia/rules/MathQuestions.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbCategoryGrid.h"
#include "games/trivia/scene/OrbGameController.h"

namespace Orbet {

using namespace engine;

// Each position swaps with one drawn from itself or the positions after it, so an entry once
// placed is not moved again. The draw's upper bound must be exclusive, or index n would be read.
// The list is a copy; Start stores the result.
std::vector<Ref<Category>> OrbCategorySelector::ShuffleCategories(std::vector<Ref<Category>> list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Range(i, n))]);
    return list;
}

void OrbCategorySelector::Start() {
    // Shuffled before the entries are built, because slice positions, button indices and
    // `currentCategory` all refer to the final order.
    if (randomize) categories = ShuffleCategories(categories);
    if (!gameController)
        if (GameObject* g = GameObject::FindWithTag("GameController"))
            gameController = g->GetComponent<OrbGameController>();
    const int n = static_cast<int>(categories.size());
    if (!categoryWheelObject) categoryWheelObject = GameObject::Find("CategoryWheel");
    if (GameObject* wheelScreen = categoryWheelObject.get()) {
        wheel_ = wheelScreen->FindChild("WheelHolder/Wheel");
        if (!categoryObject) categoryObject = wheelScreen->FindChild("WheelHolder/Wheel/Category");
        if (!wheelPointer) wheelPointer = wheelScreen->FindChild("Pointer");
        sliceSize = SliceSize(n);
        // The exact share of the turn: whole degrees would leave a gap on a
        // wheel whose count does not divide 360 (eleven slices of 32 degrees
        // leave 8 uncovered).
        sliceAngle = n > 0 ? 360.0f / static_cast<float>(n) : 0.0f;
        GameObject* entryTemplate = categoryObject.get();
        if (wheel_ && entryTemplate) {
            for (int i = 0; i < n; ++i) {
                Category* c = categories[static_cast<size_t>(i)].get();
                if (!c) continue;
                GameObject* entry = Instantiate(entryTemplate, wheel_.get());
                entry->name = c->categoryName;
                // Entry i stands i slices round the wheel: with 8 categories a slice is 45 degrees
                // and entry 2 sits at 90. Turning the wheel to -90 brings it back to the top
                // position.
                entry->transform()->SetLocalRotation(static_cast<float>(i) * sliceAngle);
                if (GameObject* s = entry->FindChild("Slice"))
                    if (auto* img = s->GetComponent<Image>()) {
                        img->color = c->categoryColor;
                        img->type = Image::Type::Filled;
                        img->fillMethod = Image::FillMethod::Radial360;
                        img->fillOrigin = 2;
                        img->fillAmount = sliceSize;
                        // The slice spreads evenly either side of the entry's axis.
                        s->transform()->SetLocalRotation(sliceAngle / 2);
                    }
                if (GameObject* t = entry->FindChild("Text"))
                    if (auto* text = t->GetComponent<Text>()) text->text = c->categoryName;
                if (GameObject* icon = entry->FindChild("Icon"))
                    if (auto* img = icon->GetComponent<Image>())
                        img->sprite = Sprite::MakeIcon(c->categoryIcon);
                // Kept so that StartGame can hide the entry once its category has been played.
                c->categoryObject = entry;
            }
            entryTemplate->SetActive(false);
        }
    } else if (GameObject* grid = categoryGridObject ? categoryGridObject.get()
                                                     : GameObject::Find("CategoryGrid")) {
        GameObject* entryTemplate =
            categoryObject ? categoryObject.get() : grid->FindChild("Category");
        if (entryTemplate) {
            for (int i = 0; i < n; ++i) {
                Category* c = categories[static_cast<size_t>(i)].get();
                if (!c) continue;
                GameObject* entry = Instantiate(entryTemplate, grid);
                entry->name = c->categoryName;
                c->categoryIndex = i;
                if (GameObject* t = entry->FindChild("Text"))
                    if (auto* text = t->GetComponent<Text>()) text->text = c->categoryName;
                if (auto* button = entry->GetComponent<Button>()) {
                    Ref<OrbCategorySelector> self = this;
                    button->onClick.AddListener([self, i] {
                        if (OrbCategorySelector* s = self.get()) s->SetCategory(i);
                    });
                }
            }
            entryTemplate->SetActive(false);
        }
    }
    started_ = true;
    SetCategory(currentCategory);
}

// Before Start there are no slices to turn to. Later, enabling the component readies whichever
// category StartGame has moved on to.
void OrbCategorySelector::OnEnable() {
    if (started_) SetCategory(currentCategory);
}

void OrbCategorySelector::SetCategory(int i) {
    // After the last category `currentCategory` equals the list size, so the call ends here and
    // the wheel stays put.
    if (i < 0 || i >= static_cast<int>(categories.size())) return;
    Category* c = categories[static_cast<size_t>(i)].get();
    if (!c) return;
    if (!c->subcategories.empty()) c->UpdateSubcategories();
    currentCategoryObject = c->categoryObject;
    if (GameObject* w = wheel_.get()) {
        // One full turn and a bit, ending with the category under the pointer.
        spinFrom_ = w->transform()->localRotation();
        spinTo_ = -static_cast<float>(currentCategory) * sliceAngle;
        // A wheel already resting on its target would have no way to go, so it starts 360 degrees
        // higher and makes a whole turn. With 8 categories, the first spin runs from 360 to 0 and
        // the next from 0 to -45.
        if (spinFrom_ <= spinTo_ + 1) spinFrom_ = spinTo_ + 360;
        // Zero sets Update going; a negative clock means the wheel is at rest.
        spinClock_ = 0;
    }
    if (OrbGameController* controller = gameController.get())
        controller->SetQuestions(c->questions);
}

float OrbCategorySelector::WheelAngle() const {
    return wheel_ ? wheel_->transform()->localRotation() : 0.0f;
}

void OrbCategorySelector::Update() {
    GameObject* w = wheel_.get();
    if (!w || spinClock_ < 0) return;
    // Unscaled time keeps the wheel turning while the time scale is 0.
    spinClock_ += Time::unscaledDeltaTime();
    const float t = spinTime > 0 ? std::min(1.0f, spinClock_ / spinTime) : 1.0f;
    // A cubic ease-out: fast at first, slow at the end. At half the time 1 - 0.125 = 0.875 of the
    // way is done. A `spinTime` of zero or less lands in one frame.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    w->transform()->SetLocalRotation(spinFrom_ + (spinTo_ - spinFrom_) * eased);
    if (t >= 1) spinClock_ = -1;
}

void OrbCategorySelector::StartGame() {
    OrbGameController* controller = gameController.get();
    if (!controller || currentCategory >= static_cast<int>(categories.size())) return;
    Category* c = categories[static_cast<size_t>(currentCategory)].get();
    if (!c) return;
    // Must come before the controller's StartGame, whose routine reads the loader. If the category
    // has none, the questions from SetCategory stay in use.
    HandLoaderToController(*c, *controller);
    // The wheel screen goes away while the quiz is played.
    if (GameObject* screen = categoryWheelObject.get()) screen->SetActive(false);
    controller->StartGame();
    if (GameObject* entry = c->categoryObject.get()) entry->SetActive(false);
    c->alreadyUsed = true;
    ++currentCategory;
    // Tested after the increment, while the quiz just started is still being played. With
    // `categoriesToVictory` at 3, the third start installs the sequence's panel, so winning that
    // third quiz shows it.
    if (currentCategory >= categoriesToVictory ||
        currentCategory >= static_cast<int>(categories.size())) {
        controller->victoryCanvas = victoryCanvas;
        if (soundVictory) controller->soundVictory = soundVictory;
    }
}

}  // namespace Orbet
