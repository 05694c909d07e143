// A pool of copies of a template object, reused instead of destroyed.
//
// Two ways of keeping idle objects, chosen when the pool is made:
//  - HideInPlace (the word game): objects stay where they were made and an
//    idle object is simply hidden; GetObject() hands out the first hidden one
//    without showing it.
//  - Container (the crossword): idle objects sit under a hidden object named
//    "object_pool"; GetObject(parent) moves one under the caller's parent, and
//    ReturnObjectToPool moves it back. Each object carries a PooledObject
//    naming its pool.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tovani::uifw {

class ObjectPool;

// Marks an object made by a Container pool.
class PooledObject : public engine::Component {
  public:
    ObjectPool* pool = nullptr;  // cleared when the pool goes away
};

class ObjectPool {
  public:
    enum class Mode { HideInPlace, Container };

    ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::GameObject* parent,
               Mode mode = Mode::HideInPlace);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // HideInPlace: the first hidden object, else a new visible one under `parent`.
    // Container: same as GetObject(parent), with the pool's parent.
    engine::GameObject* GetObject();
    // Container: the first idle object (a new one when none is idle), moved under `newParent`.
    // HideInPlace: GetObject(), then moved under `newParent`.
    engine::GameObject* GetObject(engine::GameObject* newParent);
    // Makes one more object (hidden in place, or idle in the container).
    engine::GameObject* CreateObject();
    // Hides every object (HideInPlace) or moves every object into the container.
    void ReturnAllObjectsToPool();
    // Container: moves one object of this pool back into the container.
    void ReturnObject(engine::GameObject* obj);
    // Container: moves an object back into the container of the pool that made it.
    static void ReturnObjectToPool(engine::GameObject* obj);

    Mode mode() const { return mode_; }
    engine::GameObject* container() const { return container_.get(); }

    engine::Ref<engine::GameObject> objectPrefab;
    // Every object the pool ever made, in order of making.
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
    engine::Ref<engine::GameObject> parent;

  private:
    engine::GameObject* Make();
    Mode mode_;
    engine::Ref<engine::GameObject> container_;
};

}  // namespace tovani::uifw
