// Full-size screens switched by id with sliding transitions, shared by the
// word game and the crossword. The two games differ in a few details, which a
// variant struct chooses:
//
//   struct Variant {
//       using Data = ...;                          // what Show hands to OnShowing
//       static constexpr bool slidesTakeStyle;     // Show/HideOverlay take an easing style
//                                                  // (false: every slide eases out)
//       static constexpr bool ignoreShowOfCurrent; // Show of the current screen does nothing
//   };
//
// WordGameScreens and CrosswordScreens below are the two variants. A game
// declares its own classes on top:
//
//   class UIScreen : public BasicUIScreen<WordGameScreens> {};
//   class UIScreenController : public BasicUIScreenController<UIScreenController, WordGameScreens>
//   {};
//
// A screen slides by its anchored x position; the world objects listed on
// it slide by their world x over the width of the camera's view.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Controls.h"
#include "uifw/SingletonComponent.h"
#include "uifw/Tween.h"
#include "uifw/Utilities.h"

namespace tovani::uifw {

// The word game: any data object, a style per slide, showing the current screen again
// refreshes it.
struct WordGameScreens {
    using Data = std::any;
    static constexpr bool slidesTakeStyle = true;
    static constexpr bool ignoreShowOfCurrent = false;
};

// The crossword: text data, every slide eases out, showing the current screen is ignored.
struct CrosswordScreens {
    using Data = std::string;
    static constexpr bool slidesTakeStyle = false;
    static constexpr bool ignoreShowOfCurrent = true;
};

template <class Variant>
class BasicUIScreen : public engine::Component {
  public:
    using Data = typename Variant::Data;

    std::string id;
    // World-space objects that slide together with the screen.
    std::vector<engine::Ref<engine::GameObject>> worldObjects;

    // Once, when the controller starts.
    virtual void Initialize() {}
    // Every time the screen is shown (and when an overlay above it goes away).
    virtual void OnShowing(const Data& data) { (void)data; }
};

template <class Derived, class Variant>
class BasicUIScreenController : public SingletonComponent<Derived> {
  public:
    using Screen = BasicUIScreen<Variant>;
    using Data = typename Variant::Data;
    using Callback = std::function<void()>;
    using TweenStyle = Tween::TweenStyle;
    static constexpr bool kStyled = Variant::slidesTakeStyle;

    float animationSpeed = 350;  // milliseconds per slide
    std::vector<engine::Ref<Screen>> uiScreens;
    engine::Ref<Screen> currentUIScreen;
    bool isAnimating = false;
    // (fromId, toId, overlay) on every switch; fromId is empty for the first screen.
    engine::Event<const std::string&, const std::string&, bool> OnSwitchingScreens;

    void Start() override {
        for (auto& ref : uiScreens) {
            Screen* screen = ref.get();
            if (!screen) continue;
            screen->Initialize();
            screen->gameObject()->SetActive(true);
            HideUIScreen(screen, false, false, TweenStyle::EaseOut, {});
        }
        ShowScreen("main", false, false, false, TweenStyle::EaseOut, {}, Data{});
    }

    void Update() override {
        // A slide whose tween went away without finishing (removed, or retargeted with
        // another callback) must not block navigation for good.
        if (isAnimating && !(showTween_ && !showTween_->isDestroyed)) isAnimating = false;
    }

    void Show(const std::string& id, bool fromLeft = false, bool animate = true,
              bool overlay = false, TweenStyle style = TweenStyle::EaseOut,
              Callback onTweenFinished = {}, const Data& data = Data{}) requires kStyled {
        ShowScreen(id, fromLeft, animate, overlay, style, std::move(onTweenFinished), data);
    }
    void Show(const std::string& id, bool back = false, bool animate = true, bool overlay = false,
              Callback onTweenFinished = {}, const Data& data = Data{}) requires(!kStyled) {
        ShowScreen(id, back, animate, overlay, TweenStyle::EaseOut, std::move(onTweenFinished),
                   data);
    }

    void HideOverlay(const std::string& id, bool fromLeft = false,
                     TweenStyle style = TweenStyle::EaseOut,
                     Callback onTweenFinished = {}) requires kStyled {
        HideOverlayScreen(id, fromLeft, style, std::move(onTweenFinished));
    }
    void HideOverlay(const std::string& id, bool fromLeft = false,
                     Callback onTweenFinished = {}) requires(!kStyled) {
        HideOverlayScreen(id, fromLeft, TweenStyle::EaseOut, std::move(onTweenFinished));
    }

    // Slides a screen in: from the left when fromLeft, else from the right.
    void ShowUIScreen(Screen* screen, bool fromLeft, bool animate, TweenStyle style,
                      Callback onTweenFinished, const Data& data) {
        if (!screen) return;
        screen->OnShowing(data);
        float d = fromLeft ? -1.f : 1.f;
        isAnimating = animate;
        Callback done;
        if (animate) {
            engine::Ref<BasicUIScreenController> self(this);
            done = [self, cb = std::move(onTweenFinished)] {
                if (BasicUIScreenController* c = self.get()) c->isAnimating = false;
                if (cb) cb();
            };
        }
        Tween* tween =
            TransitionUIScreen(screen, d * ScreenWidth(screen), 0, d * Utilities::WorldWidth(), 0,
                               animate, style, std::move(done));
        if (animate) showTween_ = tween;
    }

    // Slides a screen out: to the right when fromLeft, else to the left.
    void HideUIScreen(Screen* screen, bool fromLeft, bool animate, TweenStyle style,
                      Callback onTweenFinished) {
        if (!screen) return;
        float d = fromLeft ? 1.f : -1.f;
        TransitionUIScreen(screen, 0, d * ScreenWidth(screen), 0, d * Utilities::WorldWidth(),
                           animate, style, std::move(onTweenFinished));
    }

    // Places the screen (anchored x) and its world objects (world x) at their start and
    // moves them to their end, at once or over animationSpeed ms. Returns the screen's
    // tween when animated.
    Tween* TransitionUIScreen(Screen* screen, float fromX, float toX, float worldFromX,
                              float worldToX, bool animate, TweenStyle style,
                              Callback onTweenFinished) {
        if (!screen) return nullptr;
        engine::GameObject* g = screen->gameObject();
        engine::Transform* rt = g->transform();
        rt->anchoredPosition.x = fromX;
        Tween* tween = nullptr;
        if (!animate) {
            // A slide still running on the screen would carry it away again.
            Tween::RemoveTween(g, Tween::TweenType::PositionX);
            rt->anchoredPosition.x = toX;
        } else {
            tween =
                Tween::PositionX(g, style, fromX, toX, animationSpeed)->SetUseRectTransform(true);
            if (onTweenFinished)
                tween->SetFinishCallback([cb = std::move(onTweenFinished)](
                                             engine::GameObject*, const Tween::Objects&) { cb(); });
        }
        for (auto& ref : screen->worldObjects) {
            engine::GameObject* w = ref.get();
            if (!w) continue;
            engine::Transform* wt = w->transform();
            engine::Vector3 p = wt->position();
            p.x = worldFromX;
            wt->SetPosition(p);
            if (!animate) {
                Tween::RemoveTween(w, Tween::TweenType::PositionX);
                p.x = worldToX;
                wt->SetPosition(p);
            } else {
                Tween::PositionX(w, style, worldFromX, worldToX, animationSpeed)
                    ->SetUseRectTransform(false);
            }
        }
        return tween;
    }

    Screen* GetScreenInfo(const std::string& id) const {
        for (auto& ref : uiScreens)
            if (Screen* s = ref.get(); s && s->id == id) return s;
        return nullptr;
    }

  private:
    static float ScreenWidth(Screen* screen) { return screen->transform()->rect().width; }

    static void LogUnknown(const std::string& id) {
        engine::Log::Error("[UIScreenController] No UIScreen exists with the id " + id);
    }

    void ShowScreen(const std::string& id, bool fromLeft, bool animate, bool overlay,
                    TweenStyle style, Callback onTweenFinished, const Data& data) {
        if (isAnimating) return;
        Screen* previous = currentUIScreen.get();
        if constexpr (Variant::ignoreShowOfCurrent) {
            if (previous && previous->id == id) return;
        }
        Screen* screen = GetScreenInfo(id);
        if (!screen) {
            LogUnknown(id);
            return;
        }
        std::string fromId = previous ? previous->id : std::string();
        ShowUIScreen(screen, fromLeft, animate, style, std::move(onTweenFinished), data);
        if (!overlay) {
            // Showing the current screen again refreshes it; hiding it as well would
            // slide it straight out and leave nothing on display.
            if (previous && previous != screen)
                HideUIScreen(previous, fromLeft, animate, style, {});
            currentUIScreen = screen;
        }
        OnSwitchingScreens.Invoke(fromId, id, overlay);
    }

    void HideOverlayScreen(const std::string& id, bool fromLeft, TweenStyle style,
                           Callback onTweenFinished) {
        Screen* screen = GetScreenInfo(id);
        if (!screen) {
            LogUnknown(id);
            return;
        }
        HideUIScreen(screen, fromLeft, true, style, std::move(onTweenFinished));
        Screen* current = currentUIScreen.get();
        if (current) current->OnShowing(Data{});
        OnSwitchingScreens.Invoke(id, current ? current->id : std::string(), true);
    }

    engine::Ref<Tween> showTween_;
};

// A button that shows a screen: forward, or backward when isBackButton, always animated.
template <class Controller>
class BasicUIScreenButton : public engine::Component {
  public:
    std::string screenIdToShow;
    bool isBackButton = false;

    void Awake() override {
        if (auto* button = GetComponent<engine::Button>()) {
            engine::Ref<BasicUIScreenButton> self(this);
            button->onClick.AddListener([self] {
                if (BasicUIScreenButton* b = self.get()) b->OnClick();
            });
        }
    }
    void OnClick() {
        if (Controller* c = Controller::Instance()) c->Show(screenIdToShow, isBackButton, true);
    }
};

}  // namespace tovani::uifw
