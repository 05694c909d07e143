/*
 * Keeps the object tree and passes lifecycle work to the current Engine. A parent's child list, or
 * the scene's root list, holds the shared pointer to each attached object, so reparenting moves
 * that pointer between lists. Changes of effective activity, by SetActive or by a move, are
 * reported to the engine unless a scene is loading or the object is about to be destroyed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() = default;

// An object counts as active only if it and all its ancestors have their own flag set.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

// The flag is stored even under an inactive parent, but the engine is told only when the effective
// state changes. During a scene load just the flag is set.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = value;
    if (!parentActive || IsDestroyPending()) return;
    if (Engine* e = Engine::Current(); e && !e->isLoadingScene())
        e->ObjectActivationChanged(this, value);
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Matches one path segment per level and takes the first child of that name, without backtracking.
// With two children "A" of which only the second holds "B", "A/B" gives null.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

std::string GameObject::Path() const {
    if (!parent_) return name;
    return parent_->Path() + "/" + name;
}

GameObject* GameObject::Create(const std::string& n, GameObject* parent) {
    return Engine::Get().CreateObject(n, parent);
}

GameObject* GameObject::CreateUI(const std::string& n, GameObject* parent) {
    GameObject* g = Create(n, parent);
    g->transform_.isRect = true;
    return g;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    Engine& e = Engine::Get();
    // A slash anywhere selects the path lookup; otherwise the text is taken as a plain name.
    return nameOrPath.find('/') != std::string::npos ? e.FindByPath(nameOrPath)
                                                     : e.FindByName(nameOrPath);
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    auto all = Engine::Get().FindAllWithTag(t);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    return Engine::Get().FindAllWithTag(t);
}

// Visits the object before its children, so children that fn adds to it are visited too.
void GameObject::ForEachInTree(const std::function<void(GameObject*)>& fn) {
    fn(this);
    // Index loop: fn may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(fn);
}

// The owner is set and the component stored before registration, so the engine receives one that
// already knows its object. The raw pointer is taken before the move empties c.
void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (Engine* e = Engine::Current()) e->RegisterComponent(raw);
}

// Moves the object with its subtree; a null newParent makes it a root of its current scene.
void GameObject::SetParentInternal(GameObject* newParent, int index) {
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(oldList.begin(), oldList.end(), [&](auto& p) { return p.get() == this; });
    std::shared_ptr<GameObject> self;
    // Must be read before parent_ changes, as it is compared with the state after the move.
    bool wasActive = activeInHierarchy();
    if (it != oldList.end()) {
        // This copy keeps the object alive once its list entry is erased.
        self = *it;
        oldList.erase(it);
    } else {
        // An object in neither list yet, such as one not attached so far, gets its shared pointer
        // from itself.
        self = std::static_pointer_cast<GameObject>(shared_from_this());
    }
    if (newParent && newParent->scene_ != scene_) {
        // Moving under a persistent (or scene) object adopts its scene.
        ForEachInTree([&](GameObject* g) { g->scene_ = newParent->scene_; });
    }
    parent_ = newParent;
    auto& newList = parent_ ? parent_->children_ : scene_->roots_;
    // The index applies after removal: moving A to 1 within A, B, C gives B, A, C. A negative or
    // too large index appends.
    if (index < 0 || index > static_cast<int>(newList.size()))
        index = static_cast<int>(newList.size());
    newList.insert(newList.begin() + index, std::move(self));
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !IsDestroyPending())
        if (Engine* e = Engine::Current(); e && !e->isLoadingScene())
            e->ObjectActivationChanged(this, nowActive);
}

GameObject* Instantiate(GameObject* original, GameObject* parent) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    return Engine::Get().Clone(original, parent);
}

// The position is set only after Clone has returned; a null result is passed through.
GameObject* Instantiate(GameObject* original, Vector3 position, GameObject* parent) {
    GameObject* g = Instantiate(original, parent);
    if (g) g->transform()->SetPosition(position);
    return g;
}

void Destroy(GameObject* obj, float delay) {
    if (obj) Engine::Get().DestroyObject(obj, delay);
}

void Destroy(Component* comp) {
    if (comp) Engine::Get().DestroyComponent(comp);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (obj) Engine::Get().MarkPersistent(obj);
}

}  // namespace engine
