// Component: behaviour attached to a GameObject, with the lifecycle hooks the
// games rely on, routines and delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;  // the object's name
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T, class G = GameObject>
    T* GetComponent() const;
    template <class T, class G = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // World touch areas on this object (box or circle colliders).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Lower runs earlier (Start, Update and the rest), then creation order.
    int executionOrder = 0;

    // Routines: run at once up to the first wait; belong to this component
    // and stop when it is destroyed or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Delayed calls in game seconds.
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;

    static std::string DemangledName(const std::type_info& info);

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
    uint64_t order_ = 0;          // creation sequence
    std::string typeName_;
    std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T, class G>
T* Component::GetComponent() const {
    const G* g = owner_;
    return g ? g->template GetComponent<T>() : nullptr;
}
template <class T, class G>
T* Component::GetComponentInChildren(bool includeInactive) const {
    const G* g = owner_;
    return g ? g->template GetComponentInChildren<T>(includeInactive) : nullptr;
}
}  // namespace engine
