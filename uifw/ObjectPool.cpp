/*
 * Hands out copies of a template and takes them back without keeping a separate free list. Whether
 * an object is idle is read from the scene itself: its own active flag in HideInPlace mode, its
 * place under the container in Container mode. Requests look for an idle object first and fall
 * back to Make(), which records each new copy in instantiatedObjects.
 */
#include "uifw/ObjectPool.h"

#include "engine/core/Log.h"

namespace tovani::uifw {

using engine::GameObject;

ObjectPool::ObjectPool(GameObject* prefab, int initialSize, GameObject* parentObject, Mode mode)
    : objectPrefab(prefab), parent(parentObject), mode_(mode) {
    if (mode_ == Mode::Container) {
        GameObject* c = parentObject ? GameObject::CreateUI("object_pool", parentObject)
                                     : GameObject::Create("object_pool");
        // Idle objects keep their own active flag; the hidden container keeps them out of sight.
        c->SetActive(false);
        container_ = c;
    }
    // The container has to exist by now, because Make() parents each copy to it.
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

// Objects may outlive the pool, so marks that still point here are cleared; ReturnObjectToPool
// then logs an error instead of following a dangling pointer.
ObjectPool::~ObjectPool() {
    for (auto& ref : instantiatedObjects)
        if (GameObject* g = ref.get())
            if (auto* mark = g->GetComponent<PooledObject>(); mark && mark->pool == this)
                mark->pool = nullptr;
}

GameObject* ObjectPool::Make() {
    GameObject* prefab = objectPrefab.get();
    if (!prefab) {
        engine::Log::Error("[ObjectPool] The object template is missing");
        return nullptr;
    }
    GameObject* where = mode_ == Mode::Container ? container_.get() : parent.get();
    GameObject* g = engine::Instantiate(prefab, where);
    if (!g) return nullptr;
    if (mode_ == Mode::Container) {
        // A copy may already carry a mark from its template, so that one is reused and pointed at
        // this pool.
        auto* mark = g->GetComponent<PooledObject>();
        if (!mark) mark = g->AddComponent<PooledObject>();
        mark->pool = this;
    }
    instantiatedObjects.emplace_back(g);
    return g;
}

GameObject* ObjectPool::CreateObject() {
    GameObject* g = Make();
    if (g && mode_ == Mode::HideInPlace) g->SetActive(false);
    return g;
}

GameObject* ObjectPool::GetObject() {
    if (mode_ == Mode::Container) return GetObject(parent.get());
    // A hidden object comes back still hidden, so the caller must show it before asking again or
    // will get the same one. With an initial size of 2 and both shown, a third call makes a new
    // object, already visible.
    for (auto& ref : instantiatedObjects)
        if (GameObject* g = ref.get(); g && !g->activeSelf()) return g;
    GameObject* g = Make();
    if (g) g->SetActive(true);
    return g;
}

GameObject* ObjectPool::GetObject(GameObject* newParent) {
    GameObject* g = nullptr;
    if (mode_ == Mode::HideInPlace) {
        g = GetObject();
    } else {
        GameObject* c = container_.get();
        g = c && c->childCount() > 0 ? c->GetChild(0) : Make();
    }
    // Leaving the container is what marks the object as taken: the next call finds another child
    // first.
    if (g) g->transform()->SetParent(newParent, false);
    return g;
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& ref : instantiatedObjects) {
        GameObject* g = ref.get();
        if (!g) continue;
        if (mode_ == Mode::HideInPlace)
            g->SetActive(false);
        else if (container_)
            g->transform()->SetParent(container_.get(), false);
    }
}

void ObjectPool::ReturnObject(GameObject* obj) {
    if (!obj) return;
    // HideInPlace objects get no mark from the pool, so returning one here normally ends in the
    // error.
    auto* mark = obj->GetComponent<PooledObject>();
    if (!mark || mark->pool != this) {
        engine::Log::Error("[ObjectPool] This object is not part of this object pool");
        return;
    }
    if (container_) obj->transform()->SetParent(container_.get(), false);
}

void ObjectPool::ReturnObjectToPool(GameObject* obj) {
    auto* mark = obj ? obj->GetComponent<PooledObject>() : nullptr;
    if (!mark || !mark->pool) {
        engine::Log::Error("[ObjectPool] This object is not part of any pool");
        return;
    }
    mark->pool->ReturnObject(obj);
}

}  // namespace tovani::uifw
