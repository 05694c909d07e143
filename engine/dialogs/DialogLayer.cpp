/*
 * Shows an alert or a rating prompt on one canvas that is kept across scene loads. Awake lets a
 * single layer stand and builds both panels hidden; from then on Update polls Alert and RatePrompt
 * each frame and shows, refreshes or hides the panels to match. The buttons only pass the player's
 * choice to those services, so a panel closes when a later poll finds nothing to show. Both cards
 * share one pop animation, started when a card is shown or its alert changes and advanced at the
 * end of Update.
 */
#include "engine/dialogs/DialogLayer.h"

#include <algorithm>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Alert.h"
#include "engine/services/RatePrompt.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Focus.h"

namespace engine {

namespace {

// The dialogs' own look, in one place.
constexpr Color kDim = Color::Hex(0x050812B0, true);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kTitle = Color::Hex(0x1B2440);
constexpr Color kMessage = Color::Hex(0x3A4262);
constexpr Color kPositive = Color::Hex(0xFFB547);
constexpr Color kPositiveText = Color::Hex(0x2A1A00);
constexpr Color kNeutral = Color::Hex(0xE7EAF3);
constexpr Color kNeutralText = Color::Hex(0x1B2440);
constexpr Color kStar = Color::Hex(0xFFB547);

constexpr float kCardWidth = 900;
constexpr int kTitleSize = 54;
constexpr int kMessageSize = 40;
constexpr float kLineHeight = kMessageSize * 1.3f;
constexpr float kCharsPerLine = 36;  // of the message font across the card
constexpr float kButtonHeight = 124;
constexpr float kPopSeconds = 0.22f;

// The anchor doubles as the pivot, so pos is measured between matching points of box and parent:
// anchor {0.5, 1} with y = -56 puts the top edge 56 units below the parent's top.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos,
                Vector2 size) {
    auto* g = GameObject::CreateUI(name, parent);
    g->transform()->Anchor(anchor, pos, size);
    return g;
}

Image* Rounded(GameObject* g, Color c, float radius) {
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::Rounded(radius);
    img->color = c;
    return img;
}

Text* AddText(GameObject* g, int size, Color c, bool bold,
              TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = g->AddComponent<Text>();
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    t->alignment = align;
    return t;
}

// Holds the one press sound shared by all dialog buttons. It is empty until SetPressSound fills
// it, so test it before calling.
std::function<void()>& PressSound() {
    static std::function<void()> fn;
    return fn;
}

Button* MakeButton(const std::string& name, GameObject* parent, Color face, Color text,
                   std::function<void()> onClick) {
    // The position and size are placeholders; callers anchor the button again before it is seen.
    auto* g = Box(name, parent, {0.5f, 0}, {0, 0}, {400, kButtonHeight});
    auto* img = Rounded(g, face, kButtonHeight / 2);
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    b->onClick.AddListener([onClick = std::move(onClick)] {
        // The sound is looked up at press time, so replacing it also affects buttons that already
        // exist. It plays before onClick, which may change what is shown.
        if (PressSound()) PressSound()();
        onClick();
    });
    auto* label = GameObject::CreateUI("Text", g);
    label->transform()->Stretch(16, 0, 16, 0);
    AddText(label, 40, text, true);
    return b;
}

// Writes the text only when it differs, and ignores a null button or one without a Text child.
void SetLabel(Button* b, const std::string& text) {
    if (!b) return;
    if (auto* t = b->gameObject()->GetComponentInChildren<Text>(true); t && t->text != text)
        t->text = text;
}

// Lines the message takes when wrapped across the card.
int EstimateLines(const std::string& message) {
    int lines = 0;
    size_t start = 0;
    // The <= lets an empty message, or the empty piece after a trailing newline, still count as a
    // line. Setting start to end + 1 after the last piece ends the loop.
    while (start <= message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        size_t len = end - start;
        // Rounds up to whole lines: 80 characters give (80 + 35) / 36 = 3.19, cut to 3. An empty
        // piece gives 0, which max raises to 1. The length is in bytes, so multi-byte text is
        // estimated longer than it looks.
        lines += std::max(
            1, static_cast<int>((static_cast<float>(len) + kCharsPerLine - 1) / kCharsPerLine));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void DialogLayer::SetPressSound(std::function<void()> fn) {
    PressSound() = std::move(fn);
}

DialogLayer* DialogLayer::Ensure() {
    if (auto* existing = FindObjectOfType<DialogLayer>(true)) return existing;
    GameObject* root = Canvas::CreateRoot("DialogLayer", kSortingOrder);
    return root->AddComponent<DialogLayer>();
}

void DialogLayer::Awake() {
    // Layers already marked as duplicates are skipped, so one that is on its way out cannot make a
    // new layer remove itself too.
    for (DialogLayer* other : FindObjectsOfType<DialogLayer>(true))
        if (other != this && !other->duplicate_) {
            // Destruction waits for the end of the frame, so Update may still run on this object.
            // The flag stops it there, since Build was never called and the panel members are
            // unset.
            duplicate_ = true;
            Destroy(gameObject());
            return;
        }
    DontDestroyOnLoad(gameObject());
    Build();
}

void DialogLayer::Build() {
    GameObject* root = gameObject();

    // Alert.
    auto* alert = GameObject::CreateUI("AlertPanel", root);
    alert->transform()->Stretch();
    auto* dim = alert->AddComponent<Image>();
    dim->color = kDim;
    auto* card = Box("Card", alert, {0.5f, 0.5f}, {0, 0}, {kCardWidth, 600});
    Rounded(card, kCard, 48);
    auto* title = Box("AlertTitle", card, {0.5f, 1}, {0, -56}, {kCardWidth - 100, 80});
    alertTitle_ = AddText(title, kTitleSize, kTitle, true);
    auto* message = GameObject::CreateUI("AlertMessage", card);
    message->transform()->anchorMin = {0, 0};
    message->transform()->anchorMax = {1, 1};
    // These insets must agree with the height sum in ShowAlert: 60 + 124 + 40 = 224 below for the
    // buttons, 56 + 80 + 30 = 166 above for the title. The message area then stretches with the
    // card.
    message->transform()->SetOffsetMin({60, 60 + kButtonHeight + 40});
    message->transform()->SetOffsetMax({-60, -56 - 80 - 30});
    alertMessage_ = AddText(message, kMessageSize, kMessage, false, TextAnchor::UpperCenter);
    alertMessage_->lineSpacing = 1.1f;
    alertNeutral_ = MakeButton("AlertNeutral", card, kNeutral, kNeutralText,
                               [] { Alert::Press(AlertButtonKind::Neutral); });
    alertPositive_ = MakeButton("AlertPositive", card, kPositive, kPositiveText,
                                [] { Alert::Press(AlertButtonKind::Positive); });
    alertPanel_ = alert;
    alertCard_ = card;
    // The arrows move between the buttons; Return presses the positive one
    // unless the arrows chose the other.
    auto* alertScope = AddDefaultScope(alert, alertPositive_.get());
    alertScope->first.push_back(alertNeutral_.get());
    alert->SetActive(false);

    // Rating prompt.
    auto* rate = GameObject::CreateUI("RatePanel", root);
    rate->transform()->Stretch();
    rate->AddComponent<Image>()->color = kDim;
    auto* rcard = Box("Card", rate, {0.5f, 0.5f}, {0, 0}, {kCardWidth, 1000});
    Rounded(rcard, kCard, 48);
    AddText(Box("RateTitle", rcard, {0.5f, 1}, {0, -60}, {kCardWidth - 100, 80}), kTitleSize,
            kTitle, true)
        ->text = "ENJOYING TOVANI?";
    // The middle star, i = 2, sits at x = 0 and the others 120 apart, from -240 to 240.
    for (int i = 0; i < 5; ++i) {
        auto* star = Box("Star" + std::to_string(i + 1), rcard, {0.5f, 1}, {(i - 2) * 120.f, -190},
                         {100, 100})
                         ->AddComponent<Image>();
        star->sprite = Sprite::MakeIcon("star");
        star->color = kStar;
        star->raycastTarget = false;
    }
    auto* rmsg = Box("RateMessage", rcard, {0.5f, 1}, {0, -290}, {kCardWidth - 120, 170});
    AddText(rmsg, kMessageSize, kMessage, false, TextAnchor::UpperCenter)->text =
        "If you like playing Tovani, would you take a moment to rate it? It helps a lot. Thank "
        "you!";
    auto place = [](Button* b, float y, float width) {
        b->transform()->Anchor({0.5f, 0}, {0, y}, {width, kButtonHeight});
    };
    Button* now = MakeButton("RateNow", rcard, kPositive, kPositiveText,
                             [] { RatePrompt::Current().Choose(RateChoice::Rate); });
    SetLabel(now, "RATE NOW");
    rateNow_ = now;
    // Buttons stack upwards from the card's bottom edge in steps of 124 + 24 = 148: never at 60,
    // later at 208, now at 356.
    place(now, 60 + 2 * (kButtonHeight + 24), 620);
    Button* later = MakeButton("RateLater", rcard, kNeutral, kNeutralText,
                               [] { RatePrompt::Current().Choose(RateChoice::Later); });
    SetLabel(later, "LATER");
    place(later, 60 + kButtonHeight + 24, 620);
    Button* never = MakeButton("RateNever", rcard, kCard, kMessage,
                               [] { RatePrompt::Current().Choose(RateChoice::Never); });
    SetLabel(never, "NO, THANKS");
    place(never, 60, 620);
    ratePanel_ = rate;
    rateCard_ = rcard;
    AddDefaultScope(rate, now);
    rate->SetActive(false);
}

bool DialogLayer::alertVisible() const {
    return alertPanel_ && alertPanel_->activeInHierarchy();
}
bool DialogLayer::ratePromptVisible() const {
    return ratePanel_ && ratePanel_->activeInHierarchy();
}

bool DialogLayer::TookKeyThisFrame() {
    // The dialogs' keys go through their focus scopes, opened last.
    const EventSystem* es = EventSystem::current();
    return es && es->TookKeyThisFrame();
}

void DialogLayer::Update() {
    if (duplicate_) return;
    // A pending alert takes precedence over the rating prompt. The prompt is only hidden
    // meanwhile, and it pops in again if it is still showing once the alert is gone.
    if (const AlertData* alert = Alert::Pending()) {
        ShowAlert(*alert);
    } else if (RatePrompt::Current().IsShowing()) {
        ShowRatePrompt();
    } else {
        HideAll();
    }
    StepPop();
}

void DialogLayer::ShowAlert(const AlertData& alert) {
    if (ratePanel_) ratePanel_->SetActive(false);
    // A neutral button with an empty label is treated as absent.
    bool hasNeutral = alert.neutral && !alert.neutral->label.empty();
    std::string neutralLabel = hasNeutral ? alert.neutral->label : std::string();
    // Update calls this every frame, so the shown content is compared first. Without the early
    // return the pop would restart each frame and the card would never reach full size.
    bool changed = !alertVisible() || shownTitle_ != alert.title ||
                   shownMessage_ != alert.message || shownPositive_ != alert.positive.label ||
                   shownNeutral_ != neutralLabel || shownHasNeutral_ != hasNeutral;
    if (!changed) return;
    shownTitle_ = alert.title;
    shownMessage_ = alert.message;
    shownPositive_ = alert.positive.label;
    shownNeutral_ = neutralLabel;
    shownHasNeutral_ = hasNeutral;

    alertTitle_->text = alert.title;
    alertMessage_->text = alert.message;
    SetLabel(alertPositive_, alert.positive.label);
    SetLabel(alertNeutral_, neutralLabel);
    alertNeutral_->gameObject()->SetActive(hasNeutral);
    constexpr float kGap = 30;
    constexpr float kBottom = 60;
    if (hasNeutral) {
        // Two buttons share the card less 60 at each side and the gap: (900 - 120 - 30) / 2 = 375
        // each, centred at -202.5 and 202.5.
        float w = (kCardWidth - 120 - kGap) / 2;
        alertNeutral_->transform()->Anchor({0.5f, 0}, {-(w + kGap) / 2, kBottom},
                                           {w, kButtonHeight});
        alertPositive_->transform()->Anchor({0.5f, 0}, {(w + kGap) / 2, kBottom},
                                            {w, kButtonHeight});
    } else {
        alertPositive_->transform()->Anchor({0.5f, 0}, {0, kBottom}, {520, kButtonHeight});
    }
    // Adds up title, message and button areas from top to bottom. One message line gives 166 + 52
    // + 40 + 124 + 60 = 442, which the clamp raises to 480; two lines give 494. The clamp needs
    // kCanvasHeight to be at least 680.
    float height =
        56 + 80 + 30 + EstimateLines(alert.message) * kLineHeight + 40 + kButtonHeight + kBottom;
    height = std::clamp(height, 480.f, kCanvasHeight - 200);
    alertCard_->transform()->Anchor({0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
    alertPanel_->SetActive(true);
    StartPop(alertCard_.get());
}

void DialogLayer::ShowRatePrompt() {
    if (alertPanel_) alertPanel_->SetActive(false);
    shownTitle_.clear();
    // Already on screen, so leave the running or finished pop alone.
    if (ratePromptVisible()) return;
    ratePanel_->SetActive(true);
    StartPop(rateCard_.get());
}

void DialogLayer::HideAll() {
    if (alertPanel_ && alertPanel_->activeSelf()) alertPanel_->SetActive(false);
    if (ratePanel_ && ratePanel_->activeSelf()) ratePanel_->SetActive(false);
    shownTitle_.clear();
}

// Takes over the single pop slot. A card hidden halfway through its pop keeps its partial scale,
// which is harmless because showing it again comes through here and resets it. The small scale is
// set at once so the card is not drawn full size first.
void DialogLayer::StartPop(GameObject* card) {
    popCard_ = card;
    popTime_ = 0;
    card->transform()->SetLocalScale({0.85f, 0.85f, 1});
}

void DialogLayer::StepPop() {
    // A negative popTime_ means that no pop is running.
    if (popTime_ < 0 || !popCard_) return;
    // Unscaled time keeps the pop moving while the game is paused with a time scale of 0.
    popTime_ += Time::unscaledDeltaTime();
    float p = std::clamp(popTime_ / kPopSeconds, 0.f, 1.f);
    // OutBack rises past 1 before settling, so the card briefly grows beyond full size.
    float s = 0.85f + 0.15f * engine::Evaluate(Ease::OutBack, p);
    popCard_->transform()->SetLocalScale({s, s, 1});
    if (p >= 1) {
        // Sets exactly 1 at the end, so no rounding error from the easing stays in the card's
        // scale.
        popCard_->transform()->SetLocalScale({1, 1, 1});
        popTime_ = -1;
    }
}

}  // namespace engine
