/*
 * Steps the current state's clip through time, poses the object with it and moves between states.
 * A trigger, a bool change and each Update that finds a clip lead to CheckTransitions, which may
 * hand over to Enter; Enter restarts the clock and poses the object at once. The clock and the
 * ended flag belong to the current state alone, so a change of state discards both. Triggers
 * persist until a transition uses them or they are reset.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(AnimationClipDef clip) {
    std::string name = clip.name;
    // The first state added becomes the default unless one was set before. Adding a name again
    // replaces its clip.
    if (defaultState_.empty()) defaultState_ = name;
    states_[name] = std::move(clip);
}

void Animator::AddTransition(Transition t) {
    transitions_.push_back(std::move(t));
}

void Animator::SetTrigger(const std::string& name) {
    // A pending trigger is held once, so setting it twice before it is used fires one transition.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end())
        triggers_.push_back(name);
    CheckTransitions();
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

void Animator::SetBool(const std::string& name, bool v) {
    bools_[name] = v;
    CheckTransitions();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const AnimationClipDef* Animator::Find(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

void Animator::Enter(const std::string& state, float t) {
    current_ = state;
    time_ = t;
    ended_ = false;
    const AnimationClipDef* c = Find(state);
    if (c && c->sample && gameObject()) c->sample(*gameObject(), time_);
    // A clip entered outside this animator's Update (from a delayed call, a
    // routine or another component) has not read the clock yet this frame,
    // so the loop would rest on its first pose: ask for the frame that plays it.
    if (c && speed != 0 && (c->loop || c->length > 0))
        if (Engine* e = Engine::Current()) e->RequestFrame();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimationClipDef* c = Find(state);
    if (!c) return;
    // With a 2 s clip, a normalized time of 0.5 enters at 1 s.
    Enter(state, normalizedTime * c->length);
}

void Animator::Sample(float t) {
    if (const AnimationClipDef* c = Find(current_); c && c->sample) {
        time_ = t;
        c->sample(*gameObject(), std::clamp(t, 0.f, c->length));
    }
}

bool Animator::IsPlaying(const std::string& state) const {
    const AnimationClipDef* c = Find(state);
    return c && current_ == state && (c->loop || time_ < c->length);
}

bool Animator::IsInTransitionOrPlaying() const {
    const AnimationClipDef* c = Find(current_);
    return c && (c->loop || time_ < c->length);
}

float Animator::StateLength(const std::string& state) const {
    const AnimationClipDef* c = Find(state);
    return c ? c->length : 0;
}

void Animator::CheckTransitions() {
    // Transitions are tried in the order added, and at most one fires per call.
    for (const Transition& t : transitions_) {
        bool fromOk = t.from.empty() || t.from == "Any" || t.from == current_;
        if (!fromOk) continue;
        bool fire = false;
        if (!t.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it != triggers_.end()) {
                // Only a transition that may leave the current state uses up the trigger;
                // otherwise it waits for a state that accepts it.
                triggers_.erase(it);
                fire = true;
            }
        } else if (!t.boolName.empty()) {
            // A bool never set reads as false, so it satisfies boolValue false. The check on the
            // target stops a held bool from restarting its state every frame.
            fire = GetBool(t.boolName) == t.boolValue && current_ != t.to;
        } else if (t.onEnd) {
            // The end must belong to the named state, so an empty `from` does not act as a
            // wildcard here.
            fire = ended_ && current_ == t.from;
        }
        if (fire) {
            Enter(t.to, 0);
            return;
        }
    }
}

void Animator::Start() {
    // A state entered before Start is kept.
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_, 0);
}

void Animator::Update() {
    const AnimationClipDef* c = Find(current_);
    if (!c) return;
    // A clip at rest (ended at its last frame, or held at speed 0) does not
    // read the clock, so a still animator lets the frame loop rest.
    const bool atEnd = (!c->loop || c->length <= 0) &&
                       ((speed > 0 && time_ >= c->length) || (speed < 0 && time_ <= 0));
    // Being at the end is not enough to rest: a clip entered at its last frame passes through the
    // clock step once, which sets ended_ for onEnd transitions.
    if (speed == 0 || (atEnd && ended_)) {
        if (c->sample) c->sample(*gameObject(), time_);
        CheckTransitions();
        return;
    }
    float dt =
        (updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
        speed;
    time_ += dt;
    if (c->loop && c->length > 0) {
        // Keeps the overshoot: in a 2 s loop, 2.2 becomes 0.2, and played backwards -0.2 becomes
        // 1.8.
        time_ = std::fmod(time_, c->length);
        if (time_ < 0) time_ += c->length;
        if (time_ >= c->length) time_ = 0;  // a tiny negative time rounds up to the length
    } else if (time_ >= c->length) {
        time_ = c->length;
        ended_ = true;
    } else if (time_ <= 0 && speed < 0) {
        time_ = 0;
        ended_ = true;
    }
    if (c->sample) c->sample(*gameObject(), time_);
    CheckTransitions();
}

}  // namespace engine
