/*
 * Builds one button per category by cloning a template entry, then passes the chosen category to
 * the quiz controller. Start finds the scene objects, makes and wires the entries, and afterwards
 * sizes the rows to the room the grid has. IsOpen decides whether an entry can be pressed. An open
 * button hides the grid's screen and calls SetCategory, which supplies a loader or a ready
 * question list, then the name, and last starts the game. HandLoaderToController is a free
 * function because the category wheel needs the same step.
 */
#include "games/trivia/scene/OrbCategoryGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "games/trivia/rules/MathQuestions.h"
#include "games/trivia/rules/QuizRules.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbDynamicGrid.h"
#include "games/trivia/scene/OrbDynamicXML.h"
#include "games/trivia/scene/OrbGameController.h"
#include "kit/PrefsStore.h"

namespace Orbet {

using namespace engine;

namespace {
constexpr float kMinRowHeight = 120;  // a category button is never shorter
}  // namespace

// Without a loader on the category this returns false and leaves the controller untouched, so the
// caller must supply the questions itself. With one, the settings are copied to a new component on
// the controller's own object, replacing the loader that was there.
bool HandLoaderToController(Category& category, OrbGameController& controller) {
    OrbDynamicXML* source = category.GetComponent<OrbDynamicXML>();
    if (!source) return false;
    GameObject* host = controller.gameObject();
    if (OrbDynamicXML* old = host->GetComponent<OrbDynamicXML>()) Destroy(old);
    OrbDynamicXML* copy = host->AddComponent<OrbDynamicXML>();
    copy->addressType = source->addressType;
    copy->xmlAddress = source->xmlAddress;
    copy->xmlLoadTimeout = source->xmlLoadTimeout;
    copy->xmlLoadErrorCanvas = source->xmlLoadErrorCanvas;
    copy->gameController = &controller;
    // With `loader` set, the controller's game routine skips its search of the scene, which could
    // pick the loader of another category.
    controller.loader = copy;
    return true;
}

// An index outside the list is closed. The first category, or one whose predecessor is null,
// counts as having no win before it, so its state rests on `startingCategories`.
bool OrbCategoryGrid::IsOpen(int i) const {
    if (i < 0 || i >= static_cast<int>(categories.size())) return false;
    bool previousWon = false;
    if (i > 0)
        if (const Category* prev = categories[static_cast<size_t>(i - 1)].get())
            previousWon = IsCategoryWon(tovani::kit::StatsStore(), prev->categoryName);
    return IsCategoryOpen(i, startingCategories, previousWon);
}

void OrbCategoryGrid::Start() {
    if (!gameController)
        if (GameObject* g = GameObject::FindWithTag("GameController"))
            gameController = g->GetComponent<OrbGameController>();
    if (!categoryGridObject) categoryGridObject = GameObject::Find("CategoryGrid");
    if (!categoryObject) categoryObject = GameObject::Find("CategoryGrid/Category");
    GameObject* grid = categoryGridObject.get();
    GameObject* entryTemplate = categoryObject.get();
    // Leaving here keeps `started_` false, so OnEnable stays inactive on a scene without the grid
    // or its template.
    if (!grid || !entryTemplate) return;
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
        Category* c = categories[static_cast<size_t>(i)].get();
        if (!c) continue;
        GameObject* entry = Instantiate(entryTemplate, grid);
        entry->name = c->categoryName;
        c->categoryObject = entry;
        c->categoryIndex = i;
        // Openness is read once, while the entry is built. A win recorded later shows when the
        // entries are built again.
        const bool open = IsOpen(i);
        if (GameObject* t = entry->FindChild("Text"))
            if (auto* text = t->GetComponent<Text>())
                text->text = open ? c->categoryName : lockedMessage;
        if (GameObject* icon = entry->FindChild("Icon"))
            if (auto* img = icon->GetComponent<Image>())
                img->sprite = Sprite::MakeIcon(open ? c->categoryIcon : "lock");
        if (auto* img = entry->GetComponent<Image>())
            img->color = open ? c->categoryColor : lockedColor;
        if (auto* button = entry->GetComponent<Button>()) {
            button->onClick.RemoveAllListeners();
            button->SetInteractable(open);
            if (open) {
                Ref<OrbCategoryGrid> self = this;
                button->onClick.AddListener([self, i] {
                    OrbCategoryGrid* g = self.get();
                    if (!g) return;
                    // The grid goes first, so the quiz it starts is not hidden by it.
                    if (GameObject* gridObject = g->categoryGridObject.get()) {
                        GameObject* screen =
                            gridObject->parent() ? gridObject->parent() : gridObject;
                        screen->SetActive(false);
                    }
                    g->SetCategory(i);
                });
            }
        }
    }
    entryTemplate->SetActive(false);
    if (auto* layout = grid->GetComponent<GridLayoutGroup>()) {
        // More categories than the grid's height holds at full size: the rows
        // get shorter, down to a floor that keeps the names readable, so every
        // category stays on screen above the buttons below the grid.
        const float room = grid->transform()->sizeDelta.y;
        OrbDynamicGrid* shape = grid->GetComponent<OrbDynamicGrid>();
        if (shape && room > 0) {
            const int count = static_cast<int>(categories.size());
            // Rows round up: 7 categories in 3 columns give 3 rows. With 600 of room and a spacing
            // of 20, each row gets 600 / 3 - 20 = 180, so a 200 high cell shrinks to 180. Ten rows
            // would get 40 and are held at 120.
            auto fit = [&](Vector2& cell, int columns) {
                const int rows = (count + std::max(1, columns) - 1) / std::max(1, columns);
                const float height = room / static_cast<float>(std::max(1, rows)) - layout->spacing.y;
                cell.y = std::max(kMinRowHeight, std::min(cell.y, height));
            };
            // Both shapes are fitted because OrbDynamicGrid sets the layout again every frame; a
            // height written straight to the layout would be lost.
            fit(shape->verticalCellSize, shape->verticalGridSize);
            fit(shape->horizontalCellSize, shape->horizontalGridSize);
            // Applied at once, since the column count and cell size read below come from the
            // layout.
            shape->UpdateGrid();
        }
        const int columns = std::max(1, layout->constraintCount);
        const int rows = (static_cast<int>(categories.size()) + columns - 1) / columns;
        // This overwrites the height that `room` was read from, so it has to come after the
        // fitting.
        grid->transform()->sizeDelta.y =
            static_cast<float>(rows) * (layout->cellSize.y + layout->spacing.y);
    }
    // Child 0 is taken to be the hidden template, so child 1 is the first real entry.
    if (grid->childCount() > 1)
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(grid->GetChild(1));
    started_ = true;
}

void OrbCategoryGrid::OnEnable() {
    if (started_) SetCategory(currentCategory);
}

// The lock is not checked here: a closed category is held back by its button having no listener.
// Other callers must ask IsOpen first.
void OrbCategoryGrid::SetCategory(int i) {
    OrbGameController* controller = gameController.get();
    if (!controller || i < 0 || i >= static_cast<int>(categories.size())) return;
    Category* c = categories[static_cast<size_t>(i)].get();
    if (!c) return;
    if (!HandLoaderToController(*c, *controller)) {
        // Runs before `questions` is read, so that what it changes there is part of the list
        // handed over.
        if (!c->subcategories.empty()) c->UpdateSubcategories();
        controller->SetQuestions(c->questions);
    }
    controller->SetCategoryName(c->categoryName);
    controller->StartGame();
}

}  // namespace Orbet
