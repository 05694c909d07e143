// A GameObject: a named node of the scene tree with a tag, an active flag,
// a transform and a list of components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    // Same object; named for code that speaks of UI rectangles.
    Transform* rectTransform() { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    Scene* scene() const { return scene_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Tree. Children that are pending destruction are already gone from here.
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    // Descendant by relative path "a/b/c" (inactive objects included).
    GameObject* FindChild(const std::string& path) const;
    std::string Path() const;  // names from the root joined by "/"

    // Creates a new object in the current scene (under parent when given).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Creates a UI object (rectangle transform) under parent.
    static GameObject* CreateUI(const std::string& name, GameObject* parent);

    // Scene-wide lookups in the current scene (active objects only, as the
    // engine's Find does).
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Visits this object and its descendants in hierarchy order.
    void ForEachInTree(const std::function<void(GameObject*)>& fn);

  private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;
    void AttachComponent(std::shared_ptr<Component> c);
    void SetParentInternal(GameObject* newParent, int index = -1);
    void PropagateActive(bool wasActive);

    Transform transform_;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        c->cloner_ = [](const Component& src) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(src));
        };
    }
    c->typeName_ = Component::DemangledName(typeid(T));
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

// Engine-style free functions.
// Copies a template object (with components and children) under parent.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, GameObject* parent);
// Destroys an object or component at the end of the frame (or after delay
// seconds of game time).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* comp);
void DontDestroyOnLoad(GameObject* obj);

template <class T>
T* Instantiate(T* originalComponent, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
