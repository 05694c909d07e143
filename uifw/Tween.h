// Tween: a component that animates one property of its object from one value
// to another over a number of milliseconds of wall-clock time, so it runs on
// while the game clock is paused. At most one live tween per kind per object:
// the factories retarget a running one instead of stacking a second.
//
//   Tween::PositionX(panel, Tween::TweenStyle::EaseOut, -1080, 0, 350)
//       ->SetUseRectTransform(true)
//       ->SetFinishCallback([](engine::GameObject*, const auto&) { ... });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace tovani::uifw {

class Tween : public engine::Component {
  public:
    enum class TweenType : int {
        PositionX = 0,
        PositionY = 1,
        PositionZ = 2,
        ScaleX = 3,
        ScaleY = 4,
        ScaleZ = 5,
        Rotation = 6,
        RotationPoint = 7,
        ColourImage = 8,
        ColourText = 9,
        ColourMaterial = 10,
        // Kinds the crossword's screens animate as well.
        PivotX = 11,
        PivotY = 12,
        Width = 13,
        Height = 14,
        CanvasGroupAlpha = 15,
        RotationZ = 16,
    };
    enum class TweenStyle : int { Linear = 0, EaseIn = 1, EaseOut = 2 };
    enum class LoopType : int { None = 0, Reset = 1, Reverse = 2 };

    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    // Called with the tweened object and the bundled objects at the end of every run.
    using FinishCallback = std::function<void(engine::GameObject*, const Objects&)>;
    // Maps progress 0..1 to an eased 0..1 (may overshoot); replaces the style when set.
    using EasingCurve = std::function<float(float)>;

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    float duration = 0;    // milliseconds
    double startTime = 0;  // milliseconds since 1970-01-01 UTC
    double endTime = 0;
    LoopType loopType = LoopType::None;
    bool useRectTransform = false;
    bool useLocal = false;
    FinishCallback finishCallback;
    Objects bundleObjects;
    bool isDestroyed = false;
    float fromValue = 0, toValue = 0;
    engine::Color fromColour, toColour;
    // Rotation kinds: Rotation turns the object about its own position, RotationPoint about
    // `pointT` (or `point` when no object is given); `axis` picks the sense (negative z:
    // clockwise) and `angleSoFar` is the angle applied so far, in degrees.
    engine::Vector3 point;
    engine::Ref<engine::GameObject> pointT;
    engine::Vector3 axis{0, 0, 1};
    float angleSoFar = 0;
    engine::Vector3 fromPoint, toPoint;
    EasingCurve animationCurve;

    // Factories: reuse the object's live tween of the kind (keeping the schedule of its
    // current run) or add a new one, whose clock starts on its first frame.
    static Tween* PositionX(engine::GameObject* obj, TweenStyle style, float from, float to,
                            float duration, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween* PositionY(engine::GameObject* obj, TweenStyle style, float from, float to,
                            float duration, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween* PositionZ(engine::GameObject* obj, TweenStyle style, float from, float to,
                            float duration, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween* ScaleX(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* ScaleY(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* ScaleZ(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* Colour(engine::Image* image, TweenStyle style, engine::Color from,
                         engine::Color to, float duration, LoopType loop = LoopType::None);
    static Tween* Colour(engine::Text* text, TweenStyle style, engine::Color from, engine::Color to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* Colour(engine::SpriteRenderer* renderer, TweenStyle style, engine::Color from,
                         engine::Color to, float duration, LoopType loop = LoopType::None);
    static Tween* PivotX(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* PivotY(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* Width(engine::GameObject* obj, TweenStyle style, float from, float to,
                        float duration, LoopType loop = LoopType::None);
    static Tween* Height(engine::GameObject* obj, TweenStyle style, float from, float to,
                         float duration, LoopType loop = LoopType::None);
    static Tween* CanvasGroupAlpha(engine::CanvasGroup* group, TweenStyle style, float from,
                                   float to, float duration, LoopType loop = LoopType::None);
    static Tween* RotationZ(engine::GameObject* obj, TweenStyle style, float fromDegrees,
                            float toDegrees, float duration, LoopType loop = LoopType::None);

    Tween* SetFinishCallback(FinishCallback callback, Objects objects = {});
    Tween* SetUseRectTransform(bool flag);
    Tween* SetAnimationCurve(EasingCurve curve);

    // The object's live tween of a kind (tweens that have ended are skipped), or nullptr.
    static Tween* GetTween(engine::GameObject* obj, TweenType kind);
    static void RemoveTween(engine::GameObject* obj, TweenType kind);

    // Marks the tween ended and removes it at the end of the frame.
    void DestroyTween();
    // Restarts the clock and sets the start value.
    void Reset();
    // Sets the end value.
    void SetToValue();
    // Restarts the clock, sets the end value and swaps start and end.
    void Reverse();
    // Eased progress of the current run now (0 before the clock has started).
    float GetLerpT() const;

    void Update() override;

  private:
    static Tween* Prepare(engine::GameObject* obj, TweenType kind, TweenStyle style, float from,
                          float to, float duration, LoopType loop);
    static Tween* PrepareColour(engine::GameObject* obj, TweenType kind, TweenStyle style,
                                engine::Color from, engine::Color to, float duration,
                                LoopType loop);
    void StartClock(double now);
    float Progress(double now) const;
    float Ease(float t) const;
    void Apply(float t);  // writes the value at eased progress t
    void ApplyNumber(float v);
    void ApplyColour(engine::Color c);
    void RunFinishCallback();

    bool clockStarted_ = false;
    unsigned callbackSerial_ = 0;
    engine::Ref<engine::Graphic> graphic_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace tovani::uifw
