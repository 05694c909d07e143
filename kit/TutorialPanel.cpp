/*
 * Builds a help panel from a game's text and turns its pages. The builder lays the card out from
 * the top down, connects the arrows to HelpPages and the close button to the tutorial, then shows
 * the first page and stores the panel in the tutorial. Arrow presses, keys and enabling the panel
 * all end in ShowPage, which brings the index into range and refreshes whichever parts exist.
 */
#include "kit/TutorialPanel.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "kit/Widgets.h"

namespace tovani {

using namespace engine;

void HelpPages::ShowPage(int index) {
    // Counting at least one page keeps the upper bound of the clamp from dropping below 0. With no
    // pages the index becomes 0, the body is empty and the label would read "1 / 1".
    int count = std::max<int>(1, static_cast<int>(pages.size()));
    // NextPage and PreviousPage pass their index unchecked and rely on this clamp: with 3 pages,
    // NextPage on index 2 asks for 3 and stays on 2.
    page_ = std::clamp(index, 0, count - 1);
    if (body) body->text = pages.empty() ? std::string() : pages[static_cast<size_t>(page_)];
    if (pageLabel) pageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(count);
    if (previousButton) previousButton->SetActive(page_ > 0);
    if (nextButton) nextButton->SetActive(page_ < count - 1);
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->color = static_cast<int>(i) == page_ ? dotOn : dotOff;
}

void HelpPages::Update() {
    const EventSystem* es = EventSystem::current();
    // Keys count only while this panel's own focus scope is on top, so pages do not turn
    // underneath another scope.
    if (!es || es->TopScope() != GetComponent<FocusScope>()) return;
    if (Input::GetKeyDown(KeyCode::RightArrow)) NextPage();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousPage();
}

namespace {
constexpr Vector2 kCardSize{920, 1300};
constexpr float kArrowSize = 120;
constexpr float kDotSize = 26;
constexpr float kDotSpacing = 48;
}  // namespace

// The tutorial is read straight away and must not be null. The page texts are copied into
// HelpPages, so paging does not depend on the caller's content staying alive.
GameObject* BuildTutorialPanel(FirstLaunchTutorial* tutorial, const HelpContent& content,
                               GameObject* parent) {
    const TutorialInfo& info = tutorial->info();
    std::string panelName(info.panelField);
    if (!parent) {
        parent = Canvas::CreateRoot(panelName + "Canvas", kTutorialSortingOrder);
    }
    GameObject* panel = kit::Dimmer(panelName, parent, palette::kDimmer)->gameObject();
    auto* pager = panel->AddComponent<HelpPages>();
    pager->pages = content.pages;
    pager->dotOn = content.accent;

    GameObject* card =
        kit::Panel("Card", panel, {0.5f, 0.5f}, {0, 0}, kCardSize, palette::kSurface, 56)
            ->gameObject();
    // An accent band across the top of the card.
    kit::Panel("Band", card, {0.5f, 1}, {0, -26}, {140, 12}, content.accent, 6)->raycastTarget =
        false;

    // y is a running position below the card's top edge. The icon uses up 160 and the title 130,
    // so the body starts at -380 with an icon and at -220 without one.
    float y = -90;
    if (!content.icon.empty()) {
        kit::Icon("Icon", card, {0.5f, 1}, {0, y}, 130, content.icon, content.accent);
        y -= 160;
    }
    auto* title = kit::Label("Title", card, content.title, 70, palette::kText);
    title->bold = true;
    title->transform()->Anchor({0.5f, 1}, {0, y}, {kCardSize.x - 80, 100});
    y -= 130;

    auto* bodyText = kit::Label("Body", card, "", 46, palette::kText, TextAnchor::UpperCenter);
    bodyText->lineSpacing = 1.15f;
    // The anchors stretch the body over the whole card and the offsets then inset it: 70 at each
    // side, 330 at the bottom for the controls, and y at the top. With an icon that leaves 780 by
    // 590 of the 920 by 1300 card.
    bodyText->transform()->anchorMin = {0, 0};
    bodyText->transform()->anchorMax = {1, 1};
    bodyText->transform()->pivot = {0.5f, 1};
    bodyText->transform()->SetOffsetMin({70, 330});
    bodyText->transform()->SetOffsetMax({-70, y});
    pager->body = bodyText;

    Ref<HelpPages> pagerRef = pager;
    int pageCount = static_cast<int>(content.pages.size());
    // With one page or none, the arrows, dots and label are not built; their references stay empty
    // and ShowPage skips them.
    if (pageCount > 1) {
        auto* prev =
            kit::IconButton("PreviousPage", card, {0, 0}, {50, 215}, kArrowSize, "arrow_left",
                            palette::kSurfaceHigh, palette::kText, [pagerRef] {
                                if (pagerRef) pagerRef->PreviousPage();
                            });
        auto* next =
            kit::IconButton("NextPage", card, {1, 0}, {-50, 215}, kArrowSize, "arrow_right",
                            palette::kSurfaceHigh, palette::kText, [pagerRef] {
                                if (pagerRef) pagerRef->NextPage();
                            });
        pager->previousButton = prev->gameObject();
        pager->nextButton = next->gameObject();
        // Centres the row of dots on the card: 3 pages give x0 = -48, so the dots sit at -48, 0
        // and 48.
        float x0 = -(pageCount - 1) * kDotSpacing / 2;
        for (int i = 0; i < pageCount; ++i) {
            auto* dot = kit::Rect("Dot" + std::to_string(i + 1), card, {0.5f, 0},
                                  {x0 + i * kDotSpacing, 262}, {kDotSize, kDotSize})
                            ->AddComponent<Image>();
            dot->sprite = Sprite::MakeCircle();
            dot->raycastTarget = false;
            // Dots must be added in page order, because ShowPage matches a dot to a page by its
            // index. Their colour is also set there.
            pager->dots.push_back(dot);
        }
        auto* pageText = kit::Label("Page", card, "", 34, palette::kTextMuted);
        pageText->transform()->Anchor({0.5f, 0}, {0, 200}, {300, 50});
        pager->pageLabel = pageText;
    }

    Ref<FirstLaunchTutorial> tutRef = tutorial;
    kit::ButtonStyle style = kit::PrimaryStyle();
    style.face = content.accent;
    auto* close = kit::TextButton(std::string(info.closeHandler), card, {0.5f, 0}, {0, 60},
                                  {560, 130}, content.closeLabel, style, [tutRef] {
                                      if (tutRef) tutRef.get()->Close();
                                  });
    // Return closes the panel; Left and Right turn its pages.
    AddDefaultScope(panel, close)->leftRightMoveFocus = false;

    // This has to follow the wiring above: an earlier ShowPage, such as one from OnEnable, would
    // have found no body, label or dots to fill.
    pager->ShowPage(0);
    tutorial->PanelField() = panel;
    return panel;
}

Button* BuildTutorialOpenButton(FirstLaunchTutorial* tutorial, GameObject* parent, Vector2 anchor,
                                Vector2 pos, float diameter, Color face, Color iconColor) {
    // The button may outlive the tutorial, so its handler checks a Ref instead of keeping the raw
    // pointer.
    Ref<FirstLaunchTutorial> tutRef = tutorial;
    return kit::IconButton(std::string(tutorial->info().openHandler), parent, anchor, pos, diameter,
                           "question", face, iconColor, [tutRef] {
                               if (tutRef) tutRef.get()->Open();
                           });
}

}  // namespace tovani
