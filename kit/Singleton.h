// Singleton<T>: one registered component of type T per scene, reached
// through T::Instance(). A second T created while a live one is registered
// destroys its whole object at creation. The slot holds a reference that
// reads empty once the registered object is destroyed (with its scene), so
// the next lookup searches the new scene.
//
//   class SoundManagerMS : public Singleton<SoundManagerMS> { ... };
//   if (auto* sm = SoundManagerMS::Instance()) sm->MakeClickSound();
//
// Derived classes put their creation-time work in SingletonAwake(), which
// runs only for the instance that stays.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tovani {

template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = Live()) return live;
        if (engine::Engine::Current())
            if (T* found = engine::FindObjectOfType<T>()) {
                slot_ = found;
                return found;
            }
        engine::Log::Warning("An instance of " + engine::Component::DemangledName(typeid(T)) +
                             " is needed in the scene, but there is none.");
        return nullptr;
    }

    static bool IsInstance() { return Live() != nullptr; }

    void Awake() final {
        T* live = Live();
        if (live && live != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
            return;
        }
        slot_ = static_cast<T*>(this);
        SingletonAwake();
    }

  protected:
    virtual void SingletonAwake() {}

  private:
    static T* Live() {
        T* t = slot_.get();
        return t && !t->IsDestroyPending() ? t : nullptr;
    }
    static inline engine::Ref<T> slot_;
};

}  // namespace tovani
