/*
 * Runs one animation per component, either of a number or of a colour. The static factories go
 * through Prepare, which finds or adds the component and stores the range; after that Update takes
 * each frame's time through Progress, Ease and Apply to the property that tweenType selects.
 * startTime and endTime describe the current run and mean nothing until StartClock has been called
 * by the first Update, by Reset or by Reverse. When a run is over, loopType decides whether the
 * tween is destroyed or started again, and the finish callback follows in either case.
 */
#include "uifw/Tween.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"
#include "uifw/Utilities.h"

namespace tovani::uifw {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// Apply uses this to choose between the colour pair and the number pair. A new colour kind has to
// be listed here, or it would go to ApplyNumber, whose colour cases write nothing.
bool IsColourKind(Tween::TweenType k) {
    return k == Tween::TweenType::ColourImage || k == Tween::TweenType::ColourText ||
           k == Tween::TweenType::ColourMaterial;
}
}  // namespace

// A tween marked by DestroyTween stays attached until the end of the frame, so isDestroyed is
// tested as well as the engine's pending flag. This is what lets a finish callback start a new
// tween of the same kind on the same object in the frame the old one ended.
Tween* Tween::GetTween(GameObject* obj, TweenType kind) {
    if (!obj) return nullptr;
    for (const auto& c : obj->components()) {
        if (c->IsDestroyPending()) continue;
        auto* t = dynamic_cast<Tween*>(c.get());
        if (t && !t->isDestroyed && t->tweenType == kind) return t;
    }
    return nullptr;
}

// Stops the tween where it stands: the property keeps the value last written and the finish
// callback does not run.
void Tween::RemoveTween(GameObject* obj, TweenType kind) {
    if (Tween* t = GetTween(obj, kind)) t->DestroyTween();
}

// Leaves the clock alone, so retargeting a tween in mid-run does not restart it: endTime stays,
// while Progress divides by the new duration. The finish callback, the easing curve and
// useRectTransform also survive from the earlier use unless the caller sets them again. Returns
// nullptr for a missing object, so setters may be chained onto a factory call only when the object
// is known to exist.
Tween* Tween::Prepare(GameObject* obj, TweenType kind, TweenStyle style, float from, float to,
                      float durationMs, LoopType loop) {
    if (!obj) {
        engine::Log::Error("[Tween] Cannot tween a missing object");
        return nullptr;
    }
    Tween* t = GetTween(obj, kind);
    if (!t) {
        t = obj->AddComponent<Tween>();
        t->tweenType = kind;
    }
    t->tweenStyle = style;
    t->fromValue = from;
    t->toValue = to;
    t->duration = durationMs;
    t->loopType = loop;
    return t;
}

// The number range is a filler of 0 to 1, since colour kinds blend fromColour and toColour and do
// not read it.
Tween* Tween::PrepareColour(GameObject* obj, TweenType kind, TweenStyle style, Color from, Color to,
                            float durationMs, LoopType loop) {
    Tween* t = Prepare(obj, kind, style, 0, 1, durationMs, loop);
    if (t) {
        t->fromColour = from;
        t->toColour = to;
    }
    return t;
}

// useLocal is rewritten on every call, so a reused tween takes the coordinate space of the latest
// call.
Tween* Tween::PositionX(GameObject* obj, TweenStyle style, float from, float to, float d,
                        bool local, LoopType loop) {
    Tween* t = Prepare(obj, TweenType::PositionX, style, from, to, d, loop);
    if (t) t->useLocal = local;
    return t;
}

Tween* Tween::PositionY(GameObject* obj, TweenStyle style, float from, float to, float d,
                        bool local, LoopType loop) {
    Tween* t = Prepare(obj, TweenType::PositionY, style, from, to, d, loop);
    if (t) t->useLocal = local;
    return t;
}

Tween* Tween::PositionZ(GameObject* obj, TweenStyle style, float from, float to, float d,
                        bool local, LoopType loop) {
    Tween* t = Prepare(obj, TweenType::PositionZ, style, from, to, d, loop);
    if (t) t->useLocal = local;
    return t;
}

Tween* Tween::ScaleX(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::ScaleX, style, from, to, d, loop);
}

Tween* Tween::ScaleY(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::ScaleY, style, from, to, d, loop);
}

Tween* Tween::ScaleZ(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::ScaleZ, style, from, to, d, loop);
}

// A null image is passed on as a null object, so the error is reported in Prepare. graphic_ is set
// on reuse too, which makes the tween colour the image passed last.
Tween* Tween::Colour(engine::Image* image, TweenStyle style, Color from, Color to, float d,
                     LoopType loop) {
    Tween* t = PrepareColour(image ? image->gameObject() : nullptr, TweenType::ColourImage, style,
                             from, to, d, loop);
    if (t) t->graphic_ = image;
    return t;
}

Tween* Tween::Colour(engine::Text* text, TweenStyle style, Color from, Color to, float d,
                     LoopType loop) {
    Tween* t = PrepareColour(text ? text->gameObject() : nullptr, TweenType::ColourText, style,
                             from, to, d, loop);
    if (t) t->graphic_ = text;
    return t;
}

// The renderer has its own reference, which ApplyColour uses for ColourMaterial without looking at
// graphic_.
Tween* Tween::Colour(engine::SpriteRenderer* renderer, TweenStyle style, Color from, Color to,
                     float d, LoopType loop) {
    Tween* t = PrepareColour(renderer ? renderer->gameObject() : nullptr, TweenType::ColourMaterial,
                             style, from, to, d, loop);
    if (t) t->renderer_ = renderer;
    return t;
}

Tween* Tween::PivotX(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::PivotX, style, from, to, d, loop);
}

Tween* Tween::PivotY(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::PivotY, style, from, to, d, loop);
}

Tween* Tween::Width(GameObject* obj, TweenStyle style, float from, float to, float d,
                    LoopType loop) {
    return Prepare(obj, TweenType::Width, style, from, to, d, loop);
}

Tween* Tween::Height(GameObject* obj, TweenStyle style, float from, float to, float d,
                     LoopType loop) {
    return Prepare(obj, TweenType::Height, style, from, to, d, loop);
}

Tween* Tween::CanvasGroupAlpha(engine::CanvasGroup* group, TweenStyle style, float from, float to,
                               float d, LoopType loop) {
    Tween* t = Prepare(group ? group->gameObject() : nullptr, TweenType::CanvasGroupAlpha, style,
                       from, to, d, loop);
    if (t) t->group_ = group;
    return t;
}

Tween* Tween::RotationZ(GameObject* obj, TweenStyle style, float from, float to, float d,
                        LoopType loop) {
    return Prepare(obj, TweenType::RotationZ, style, from, to, d, loop);
}

// The serial rises even when the new callback is empty. That is how RunFinishCallback notices that
// a running callback has cleared or replaced itself.
Tween* Tween::SetFinishCallback(FinishCallback callback, Objects objects) {
    finishCallback = std::move(callback);
    bundleObjects = std::move(objects);
    ++callbackSerial_;
    return this;
}

Tween* Tween::SetUseRectTransform(bool flag) {
    useRectTransform = flag;
    return this;
}

// An empty curve hands control back to tweenStyle.
Tween* Tween::SetAnimationCurve(EasingCurve curve) {
    animationCurve = std::move(curve);
    return this;
}

// The flag takes effect at once, while the component itself goes at the end of the frame. Update
// can therefore still use this object after calling it, and a second call does nothing.
void Tween::DestroyTween() {
    if (isDestroyed) return;
    isDestroyed = true;
    engine::Destroy(this);
}

void Tween::StartClock(double now) {
    clockStarted_ = true;
    startTime = now;
    endTime = now + duration;
}

// A duration of zero or less counts as finished, which also avoids a division by zero.
float Tween::Progress(double now) const {
    if (!clockStarted_) return 0;
    if (duration <= 0) return 1;
    // The subtraction is done in double, because milliseconds since 1970 are too large for a float
    // to tell neighbouring frames apart. Only the small quotient is narrowed.
    return engine::Mathf::Clamp01(static_cast<float>((now - startTime) / duration));
}

// A curve takes precedence over the style. Halfway through a run, at t = 0.5, EaseIn gives 0.125,
// EaseOut gives 1 - 0.125 = 0.875 and Linear gives 0.5.
float Tween::Ease(float t) const {
    if (animationCurve) return animationCurve(t);
    switch (tweenStyle) {
        case TweenStyle::EaseIn:
            return t * t * t;
        case TweenStyle::EaseOut: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case TweenStyle::Linear:
            break;
    }
    return t;
}

float Tween::GetLerpT() const {
    return Ease(Progress(Utilities::SystemTimeInMilliseconds()));
}

void Tween::Reset() {
    StartClock(Utilities::SystemTimeInMilliseconds());
    Apply(0);
}

// The clock is not touched, so a tween still in mid-run writes its own value again at the next
// Update.
void Tween::SetToValue() {
    Apply(1);
}

// The end value must be written before the swap. A tween from 0 to 10 jumps to 10 and then runs
// from 10 to 0; with the swap first it would jump to 0.
void Tween::Reverse() {
    StartClock(Utilities::SystemTimeInMilliseconds());
    Apply(1);
    std::swap(fromValue, toValue);
    std::swap(fromColour, toColour);
}

void Tween::Update() {
    if (isDestroyed) return;
    double now = Utilities::SystemTimeInMilliseconds();
    // Starting here rather than in the factory means that time spent before the first frame does
    // not shorten the animation.
    if (!clockStarted_) StartClock(now);
    if (now < endTime) {
        Apply(Ease(Progress(now)));
        return;
    }
    switch (loopType) {
        case LoopType::None:
            // Apply(1) skips Ease, so the property lands on the end value whatever a custom curve
            // returns at 1.
            Apply(1);
            DestroyTween();
            break;
        case LoopType::Reset:
            // The next run starts at this frame's time, not at the old endTime. If a run was due
            // to end at 1000 and the frame comes at 1012, the new one counts from 1012.
            StartClock(now);
            Apply(0);
            break;
        case LoopType::Reverse:
            StartClock(now);
            Apply(1);
            std::swap(fromValue, toValue);
            std::swap(fromColour, toColour);
            break;
    }
    // Comes after the switch so that the callback finds the tween already ended or already on its
    // next run, and can change either.
    RunFinishCallback();
}

void Tween::RunFinishCallback() {
    if (!finishCallback) return;
    // The callback may set a new callback on this tween (or start another run), so it runs
    // from a local copy and is put back only if nothing replaced it.
    unsigned serial = callbackSerial_;
    FinishCallback callback = std::move(finishCallback);
    Objects objects = std::move(bundleObjects);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    finishCallback = nullptr;
    bundleObjects.clear();
    callback(gameObject(), objects);
    // Only SetFinishCallback changes the serial; a callback that assigns the finishCallback field
    // directly would be overwritten here.
    if (callbackSerial_ == serial) {
        finishCallback = std::move(callback);
        bundleObjects = std::move(objects);
    }
}

void Tween::Apply(float t) {
    if (IsColourKind(tweenType))
        ApplyColour(Color::Lerp(fromColour, toColour, t));
    else
        ApplyNumber(engine::Mathf::LerpUnclamped(fromValue, toValue, t));
}

void Tween::ApplyNumber(float v) {
    engine::Transform* tr = transform();
    switch (tweenType) {
        case TweenType::PositionX:
        case TweenType::PositionY: {
            int axisIndex = tweenType == TweenType::PositionX ? 0 : 1;
            // useLocal wins over useRectTransform when both are set. In each branch the other axes
            // are left as they are, so an X and a Y tween can run on one object together.
            if (useLocal) {
                Vector3 p = tr->localPosition();
                (axisIndex == 0 ? p.x : p.y) = v;
                tr->SetLocalPosition(p);
            } else if (useRectTransform) {
                (axisIndex == 0 ? tr->anchoredPosition.x : tr->anchoredPosition.y) = v;
            } else {
                Vector3 p = tr->position();
                (axisIndex == 0 ? p.x : p.y) = v;
                tr->SetPosition(p);
            }
            break;
        }
        // Depth has no anchored form, so useRectTransform is ignored here.
        case TweenType::PositionZ:
            if (useLocal) {
                Vector3 p = tr->localPosition();
                p.z = v;
                tr->SetLocalPosition(p);
            } else {
                Vector3 p = tr->position();
                p.z = v;
                tr->SetPosition(p);
            }
            break;
        case TweenType::ScaleX:
        case TweenType::ScaleY:
        case TweenType::ScaleZ: {
            Vector3 s = tr->localScale();
            (tweenType == TweenType::ScaleX ? s.x : tweenType == TweenType::ScaleY ? s.y : s.z) = v;
            tr->SetLocalScale(s);
            break;
        }
        case TweenType::Rotation:
        case TweenType::RotationPoint: {
            // The engine calls turn by a relative angle, so only the difference from angleSoFar is
            // applied. With 20 degrees done and v = 30, the step is 10, or -10 when axis.z is
            // negative. A restart from 0 after reaching 90 gives -90 and turns the object back.
            float sense = axis.z < 0 ? -1.f : 1.f;
            float delta = (v - angleSoFar) * sense;
            if (tweenType == TweenType::Rotation) {
                tr->Rotate(delta);
            } else {
                // Looked up on every step, so the rotation follows a moving pivot object and falls
                // back to the fixed point when there is none.
                GameObject* pivotObject = pointT.get();
                tr->RotateAround(pivotObject ? pivotObject->transform()->position() : point, delta);
            }
            angleSoFar = v;
            break;
        }
        case TweenType::PivotX:
            tr->pivot.x = v;
            break;
        case TweenType::PivotY:
            tr->pivot.y = v;
            break;
        case TweenType::Width:
            tr->SetSizeWithCurrentAnchors(true, v);
            break;
        case TweenType::Height:
            tr->SetSizeWithCurrentAnchors(false, v);
            break;
        case TweenType::CanvasGroupAlpha:
            // Finds the group on the tween's own object if none was given or the reference has
            // emptied; without one the step writes nothing.
            if (!group_) group_ = GetComponent<engine::CanvasGroup>();
            if (engine::CanvasGroup* g = group_.get()) g->alpha = v;
            break;
        case TweenType::RotationZ:
            tr->SetLocalRotation(v);
            break;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial:
            break;
    }
}

void Tween::ApplyColour(Color c) {
    if (tweenType == TweenType::ColourMaterial) {
        if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteRenderer* r = renderer_.get()) r->color = c;
        return;
    }
    if (!graphic_) {
        if (tweenType == TweenType::ColourImage)
            graphic_ = GetComponent<engine::Image>();
        else
            graphic_ = GetComponent<engine::Text>();
    }
    if (engine::Graphic* g = graphic_.get()) g->color = c;
}

}  // namespace tovani::uifw
