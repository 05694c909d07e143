// Base of everything that lives in a scene, and Ref<T>, the reference that
// reads as empty once its target has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    virtual ~Object() = default;
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    // True from the moment Destroy was called on it (or on an ancestor).
    bool IsDestroyPending() const { return destroyPending_; }
    // True once the end-of-frame destruction has run; references read empty.
    bool IsDestroyed() const { return destroyed_; }

  protected:
    friend class Scene;
    friend class GameObject;
    friend class Engine;
    bool destroyPending_ = false;
    bool destroyed_ = false;

  private:
    uint64_t instanceId_;
};

namespace detail {
// While an object tree is being copied, every Ref that is copied registers
// itself so that it can be pointed at the copy of its target afterwards.
struct RefFixup {
    void* ref;
    void (*apply)(void* ref, const std::shared_ptr<Object>& target);
    Object* original;
};
struct CloneContext {
    std::vector<RefFixup> fixups;
    static CloneContext* active;
};
}  // namespace detail

// A weak reference to a scene object or component. Reads as empty (null)
// once the target has been destroyed; never dangles. Copies made while an
// object is instantiated point to the corresponding copy, like the engine's
// serialized references do.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}    // NOLINT
    Ref(T* p) { Assign(p); }  // NOLINT: implicit, as engine references are
    Ref(const Ref& o) : weak_(o.weak_), raw_(o.raw_) { RegisterForClone(); }
    Ref& operator=(const Ref& o) {
        weak_ = o.weak_;
        raw_ = o.raw_;
        return *this;
    }
    Ref& operator=(T* p) {
        Assign(p);
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT
        Assign(o.get());
    }

    T* get() const {
        if (!raw_ || weak_.expired()) return nullptr;
        if (static_cast<const Object*>(raw_)->IsDestroyed()) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }  // NOLINT
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        weak_.reset();
        raw_ = nullptr;
    }

  private:
    void Assign(T* p) {
        raw_ = p;
        if (p) {
            weak_ = std::static_pointer_cast<Object>(static_cast<Object*>(p)->shared_from_this());
        } else {
            weak_.reset();
        }
    }
    void RegisterForClone() {
        if (detail::CloneContext::active && raw_) {
            detail::CloneContext::active->fixups.push_back(
                {this,
                 [](void* self, const std::shared_ptr<Object>& target) {
                     auto* r = static_cast<Ref*>(self);
                     T* t = dynamic_cast<T*>(target.get());
                     if (t) r->Assign(t);
                 },
                 static_cast<Object*>(raw_)});
        }
    }
    std::weak_ptr<Object> weak_;
    T* raw_ = nullptr;
};

}  // namespace engine
