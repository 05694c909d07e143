// A component base that registers itself as the one instance of its type.
//
//   class Board : public SingletonComponent<Board> { ... };
//   Board::Instance()->...
//
// Registration happens in Awake; a subclass that overrides Awake calls
// SingletonComponent<T>::Awake() first. A second instance is reported and
// left alone (not destroyed). The slot holds a reference that reads empty once
// the instance is destroyed, so a new scene can register its own.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace tovani::uifw {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    // The registered instance, or nullptr (with a warning) when there is none.
    static T* Instance() {
        T* t = slot_.get();
        if (!t) {
            engine::Log::Warning(engine::fmt::Substitute(
                "[SingletonComponent] Returning null instance for component of type {0}.",
                {TypeName()}));
        }
        return t;
    }
    // True while the slot holds a live object.
    static bool Exists() { return slot_.get() != nullptr; }

    void SetInstance() {
        T* mine = static_cast<T*>(this);
        T* held = slot_.get();
        if (held && held != mine) {
            engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                                 TypeName());
            return;
        }
        slot_ = mine;
    }

    void Awake() override { SetInstance(); }

  private:
    static std::string TypeName() { return engine::Component::DemangledName(typeid(T)); }
    static inline engine::Ref<T> slot_;
};

}  // namespace tovani::uifw
