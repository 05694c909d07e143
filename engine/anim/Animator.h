// A small animation controller: named states whose clips are code-defined
// functions of time, triggers and bools that move between states, and
// direct play by name. Runs on game time unless set to unscaled time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClipDef {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    // Poses the object at time t (0..length).
    std::function<void(GameObject&, float t)> sample;
};

class Animator : public Component {
  public:
    enum class UpdateMode : uint8_t { Normal, UnscaledTime };

    struct Transition {
        std::string from;  // "" or "Any": from any state
        std::string to;
        std::string trigger;   // fires when this trigger is set...
        std::string boolName;  // ...or when this bool has boolValue
        bool boolValue = true;
        bool onEnd = false;  // ...or when the `from` clip has played to its end
    };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    void AddState(AnimationClipDef clip);
    void AddTransition(Transition t);
    void SetDefaultState(const std::string& name) { defaultState_ = name; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    // Plays a state from its start (or at normalized time).
    void Play(const std::string& state, float normalizedTime = 0);
    // Poses the current state at a time without advancing (scrubbing).
    void Sample(float time);

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool IsPlaying(const std::string& state) const;
    bool IsInTransitionOrPlaying() const;
    float StateLength(const std::string& state) const;

    void Start() override;
    void Update() override;

  private:
    const AnimationClipDef* Find(const std::string& name) const;
    void Enter(const std::string& state, float t);
    void CheckTransitions();
    std::map<std::string, AnimationClipDef> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::vector<std::string> triggers_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0;
    bool ended_ = false;
};

}  // namespace engine
