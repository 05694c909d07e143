/*
 * Builds a small scene that exercises screen slides, an overlay, a popup and a progress ring.
 * BuildUIDemoScene creates the controller and one UIDemo component first, because the screens
 * register with the controller and the buttons bind to handlers of that component. A click then
 * runs a UIDemo method, which asks the controller to show or hide a screen by its id, drives the
 * popup, or changes the percentage and passes it to the ring. When a screen is shown, its
 * OnShowing updates the visit count. Ids are plain strings, so those in the handlers must match
 * those given to MakeScreen.
 */
#include "uifw/demo/UIDemo.h"

#include <algorithm>
#include <functional>

#include "engine/ui/Controls.h"
#include "engine/ui/World.h"
#include "uifw/ProgressRingBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using Hexloom::WordGame::UIScreenController;
using Style = tovani::uifw::Tween::TweenStyle;

namespace tovani::uifw::demo {

namespace {

// The demo's palette.
namespace palette {
constexpr Color kMain = Color::Hex(0x1E3A5F);
constexpr Color kSecond = Color::Hex(0x14645A);
constexpr Color kThird = Color::Hex(0x5B2A6E);
// The alpha of 0.6 lets the screen below the overlay show through.
constexpr Color kOverlayDim = Color(0.02f, 0.02f, 0.05f, 0.6f);
constexpr Color kOverlayCard = Color::Hex(0xF2B134);
constexpr Color kPopupCard = Color::Hex(0xFAF7F0);
constexpr Color kButton = Color::Hex(0xF4F1E8);
constexpr Color kButtonText = Color::Hex(0x1E1E24);
constexpr Color kTitle = Color::white();
constexpr Color kBody = Color::Hex(0xDCE4EE);
constexpr Color kDarkText = Color::Hex(0x1E1E24);
constexpr Color kRingTrack = Color(1, 1, 1, 0.18f);
constexpr Color kRingFill = Color::Hex(0xF2B134);
constexpr Color kCamera = Color::Hex(0x101218);
}  // namespace palette

constexpr float kSlideMs = 450;
constexpr float kRingSize = 520;
constexpr float kRingThickness = 0.2f;
constexpr float kCornerRadius = 36;
const Vector2 kButtonSize{460, 140};

// The anchor is a fraction of the parent, and the position is an offset from it with y pointing
// up: {0.5, 1} with {0, -150} lies 150 below the top edge, {0.5, 0} with {0, 110} lies 110 above
// the bottom.
Text* MakeText(GameObject* parent, const std::string& name, const std::string& content,
               int fontSize, Color colour, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->transform()->Anchor(anchor, position, size);
    Text* t = g->AddComponent<Text>();
    t->text = content;
    t->fontSize = fontSize;
    t->color = colour;
    return t;
}

// The object takes the handler's name, so a button can be found by what it calls. The face image
// is also the button's target graphic, and the label is a child of the face.
GameObject* MakeButton(GameObject* parent, const std::string& handlerName, const std::string& label,
                       Vector2 position, UIDemo* demo, void (UIDemo::*handler)(),
                       Vector2 size = kButtonSize, Color face = palette::kButton,
                       Color ink = palette::kButtonText) {
    GameObject* g = GameObject::CreateUI(handlerName, parent);
    g->transform()->Anchor({0.5f, 0.5f}, position, size);
    Image* image = g->AddComponent<Image>();
    image->sprite = engine::Sprite::Rounded(kCornerRadius);
    image->color = face;
    auto* button = g->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The listener keeps a Ref instead of the raw pointer and asks it for the component on each
    // click, so a click does nothing once the Ref yields null.
    engine::Ref<UIDemo> target(demo);
    button->onClick.AddListener([target, handler] {
        if (UIDemo* d = target.get()) (d->*handler)();
    });
    Text* t = MakeText(g, "Label", label, 50, ink, {0.5f, 0.5f}, {0, 0}, size);
    // Comes after MakeText because it replaces the fixed anchoring set there, tying the label to
    // the button's own rectangle.
    t->transform()->Stretch();
    t->bold = true;
    return g;
}

// Creates a full-canvas screen and enters it in the controller's list under its id, which is the
// key that Show and HideOverlay are later given.
UIDemoScreen* MakeScreen(GameObject* canvas, UIScreenController* controller, const std::string& id,
                         const std::string& title, const std::string& body, Color colour) {
    GameObject* g = GameObject::CreateUI(id, canvas);
    g->transform()->Stretch();
    Image* bg = g->AddComponent<Image>();
    bg->color = colour;
    auto* screen = g->AddComponent<UIDemoScreen>();
    screen->id = id;
    controller->uiScreens.push_back(screen);
    // The title object is made even for an empty title, since BuildUIDemoScene looks up
    // "overlayTitle" by this id + "Title" name. An empty body, in contrast, creates no object.
    Text* t =
        MakeText(g, id + "Title", title, 84, palette::kTitle, {0.5f, 1}, {0, -150}, {1000, 130});
    t->bold = true;
    if (!body.empty())
        MakeText(g, id + "Body", body, 44, palette::kBody, {0.5f, 1}, {0, -300}, {900, 150});
    // Starts empty; OnShowing writes the first count.
    screen->visitsText =
        MakeText(g, id + "Visits", "", 40, palette::kBody, {0.5f, 0}, {0, 110}, {900, 70});
    return screen;
}

// The shared ring (two half rings over a dim track) with the demo's percentage label.
ProgressRing* MakeRing(GameObject* parent, Vector2 position) {
    GameObject* g = GameObject::CreateUI("progressRing", parent);
    g->transform()->Anchor({0.5f, 0.5f}, position, {kRingSize, kRingSize});
    ProgressRing* ring = BuildProgressRing(g, kRingSize, kRingThickness, palette::kRingTrack,
                                           palette::kRingFill);
    Text* label = MakeText(g, "percentText", "0%", 110, palette::kTitle, {0.5f, 0.5f}, {0, 0},
                           {kRingSize, 160});
    label->bold = true;
    ring->percentText = label;
    return ring;
}

// Builds a full-canvas root with two children, the dim layer first and the card second, so that
// the popup can treat them separately: the background fades while the container grows.
Popup* MakePopup(GameObject* canvas, UIDemo* demo) {
    GameObject* g = GameObject::CreateUI("Popup", canvas);
    g->transform()->Stretch();
    auto* popup = g->AddComponent<Popup>();
    GameObject* bg = GameObject::CreateUI("PopupBackground", g);
    bg->transform()->Stretch();
    Image* dim = bg->AddComponent<Image>();
    // Starts fully transparent, unlike the overlay, whose dim colour is fixed from the start.
    dim->color = Color::black().WithAlpha(0);
    GameObject* card = GameObject::CreateUI("PopupContent", g);
    card->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {760, 620});
    Image* cardImage = card->AddComponent<Image>();
    cardImage->sprite = engine::Sprite::Rounded(48);
    cardImage->color = palette::kPopupCard;
    Text* title = MakeText(card, "PopupTitle", "Popup", 72, palette::kDarkText, {0.5f, 1}, {0, -90},
                           {700, 110});
    title->bold = true;
    MakeText(card, "PopupBody", "It grows from the centre and dims the screen behind it.", 42,
             palette::kDarkText, {0.5f, 0.5f}, {0, 30}, {640, 180});
    MakeButton(card, "ClosePopup", "OK", {0, -200}, demo, &UIDemo::ClosePopup, {320, 130},
               palette::kMain, palette::kTitle);
    popup->background = dim;
    popup->uiContainer = card;
    // Switched off last, once the parts are built and handed over, so the scene opens without the
    // popup showing.
    g->SetActive(false);
    return popup;
}

}  // namespace

// The count goes up even when there is no text to write to, so visits stays right either way. The
// first showing gives "Shown 1 time", the second "Shown 2 times".
void UIDemoScreen::OnShowing(const std::any&) {
    ++visits;
    if (Text* t = visitsText.get())
        t->text = "Shown " + std::to_string(visits) + (visits == 1 ? " time" : " times");
}

// The ring's label is built as "0%" while progressPercent begins at 30, so this first Refresh
// brings the ring in line with the field.
void UIDemo::Start() {
    Refresh();
}

// All moves between full screens pass through here. The back flag reverses the slide, so a screen
// that came in from the right leaves to the right. Without a controller instance the call does
// nothing.
void UIDemo::Go(const std::string& id, bool back) {
    if (UIScreenController* c = UIScreenController::Instance())
        c->Show(id, back, true, false, Style::EaseOut);
}

void UIDemo::ShowSecond() {
    Go("second", false);
}
void UIDemo::ShowThird() {
    Go("third", false);
}
void UIDemo::BackToMain() {
    Go("main", true);
}
void UIDemo::BackToSecond() {
    Go("second", true);
}
void UIDemo::BackHome() {
    Go("main", true);
}

// Differs from Go in the fourth argument, which is true here: the screen is laid over the current
// one instead of replacing it. It is therefore closed with HideOverlay and not by going back.
void UIDemo::ShowOverlay() {
    if (UIScreenController* c = UIScreenController::Instance())
        c->Show("overlay", false, true, true, Style::EaseOut);
}

void UIDemo::CloseOverlay() {
    if (UIScreenController* c = UIScreenController::Instance())
        c->HideOverlay("overlay", true, Style::EaseOut);
}

void UIDemo::ShowPopup() {
    if (Popup* p = popup.get()) p->Show();
}

void UIDemo::ClosePopup() {
    if (Popup* p = popup.get()) p->Hide();
}

void UIDemo::ProgressUp() {
    // Clamped at the top: from 30, seven presses reach 100 and an eighth leaves it there.
    progressPercent = std::min(100, progressPercent + 10);
    Refresh();
}

void UIDemo::ProgressDown() {
    // Clamped at the bottom: from 30, three presses reach 0 and further ones change nothing.
    progressPercent = std::max(0, progressPercent - 10);
    Refresh();
}

// The ring takes a fraction, so 30 becomes 0.3. The cast comes before the division because 30 /
// 100 in integers would be 0.
void UIDemo::Refresh() {
    if (ProgressRing* r = progressRing.get()) r->SetProgress(float(progressPercent) / 100.f);
}

}  // namespace tovani::uifw::demo

void BuildUIDemoScene(engine::Scene&) {
    using namespace tovani::uifw::demo;
    // Utilities derives the world size from the main camera and reports 0 when there is none.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->backgroundColor = palette::kCamera;

    GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    auto* demo = GameObject::Create("UIDemo")->AddComponent<UIDemo>();
    auto* controller = GameObject::Create("UIScreenController")->AddComponent<UIScreenController>();
    controller->animationSpeed = kSlideMs;

    UIDemoScreen* main =
        MakeScreen(canvas, controller, "main", "Screen framework",
                   "Screens slide, overlays sit on top, pop-ups grow.", palette::kMain);
    // Centred 260 above the middle with a size of 520, the ring reaches down to y = 0; the
    // 130-high buttons at -110 have their top at -45, which leaves a gap of 45.
    demo->progressRing = MakeRing(main->gameObject(), {0, 260});
    MakeButton(main->gameObject(), "ProgressDown", "- 10%", {-250, -110}, demo,
               &UIDemo::ProgressDown, {400, 130});
    MakeButton(main->gameObject(), "ProgressUp", "+ 10%", {250, -110}, demo, &UIDemo::ProgressUp,
               {400, 130});
    MakeButton(main->gameObject(), "ShowSecond", "Next screen", {0, -330}, demo,
               &UIDemo::ShowSecond);
    MakeButton(main->gameObject(), "ShowPopup", "Open popup", {0, -510}, demo, &UIDemo::ShowPopup);

    // Reached from the main screen going forward and from the third going back, so its visit count
    // rises both ways.
    UIDemoScreen* second = MakeScreen(
        canvas, controller, "second", "Second screen",
        "It came in from the right; Back sends it out to the right again.", palette::kSecond);
    MakeButton(second->gameObject(), "ShowThird", "Next screen", {0, 150}, demo,
               &UIDemo::ShowThird);
    MakeButton(second->gameObject(), "ShowOverlay", "Show overlay", {0, -30}, demo,
               &UIDemo::ShowOverlay);
    MakeButton(second->gameObject(), "BackToMain", "Back", {0, -210}, demo, &UIDemo::BackToMain);

    UIDemoScreen* third =
        MakeScreen(canvas, controller, "third", "Third screen",
                   "Home goes straight back to the main screen.", palette::kThird);
    MakeButton(third->gameObject(), "BackToSecond", "Back", {0, 60}, demo, &UIDemo::BackToSecond);
    // Goes to "main" directly, without showing the second screen on the way, so that screen's
    // count stays unchanged.
    MakeButton(third->gameObject(), "BackHome", "Home", {0, -120}, demo, &UIDemo::BackHome);

    // The overlay: a dimmed full screen with a card; the screen below stays current.
    UIDemoScreen* overlay = MakeScreen(canvas, controller, "overlay", "", "", palette::kOverlayDim);
    // The card says what the overlay is; its own title and count would only cover the
    // screen underneath.
    overlay->gameObject()->FindChild("overlayTitle")->SetActive(false);
    overlay->visitsText->gameObject()->SetActive(false);
    // The card is a child of the overlay screen, so it moves and hides together with it.
    GameObject* card = GameObject::CreateUI("OverlayCard", overlay->gameObject());
    card->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {840, 760});
    Image* cardImage = card->AddComponent<Image>();
    cardImage->sprite = engine::Sprite::Rounded(56);
    cardImage->color = palette::kOverlayCard;
    Text* title = MakeText(card, "OverlayTitle", "Overlay", 80, palette::kDarkText, {0.5f, 1},
                           {0, -110}, {780, 120});
    title->bold = true;
    MakeText(card, "OverlayBody", "The screen underneath stays current. Closing this refreshes it.",
             44, palette::kDarkText, {0.5f, 0.5f}, {0, 40}, {720, 220});
    MakeButton(card, "CloseOverlay", "Close", {0, -250}, demo, &UIDemo::CloseOverlay, {360, 130});

    // Made after the screens and parented to the canvas rather than to one of them, so the popup
    // does not slide away with a screen.
    demo->popup = MakePopup(canvas, demo);
}
