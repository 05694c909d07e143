/*
 * Gives a component its view of its owner and passes everything that needs scheduling to the
 * running engine. Enabling, coroutines and delayed calls all end up in Engine, which keeps the
 * queues and calls the hooks. A component without an owner still answers the simple queries, with
 * null, an empty name or false.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

// The owner, creation order and lifecycle flags keep their defaults, so a copy gets its own Awake,
// OnEnable and Start. Engine::Clone sets the owner afterwards.
Component::Component(const Component& other)
    : Object(other),
      executionOrder(other.executionOrder),
      enabled_(other.enabled_),
      typeName_(other.typeName_),
      cloner_(other.cloner_) {}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name : empty;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine* e = Engine::Current(); e && owner_ && !e->isLoadingScene())
        e->ComponentEnabledChanged(this, value);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle h) {
    Engine::Get().StopRoutine(h);
}
void Component::StopAllCoroutines() {
    Engine::Get().StopRoutinesOf(this);
}

void Component::Invoke(std::function<void()> fn, float delay) {
    // A coroutine lambda's captures live in the closure, not in the coroutine frame, so the
    // closure itself is handed to Routine::From.
    Engine::Get().StartRoutine(this, Routine::From([fn = std::move(fn), delay]() -> Routine {
                                   co_await WaitForSeconds{delay};
                                   fn();
                               }),
                               true);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    Engine::Get().StartRoutine(this, Routine::From([fn = std::move(fn), delay, rate]() -> Routine {
                                   co_await WaitForSeconds{delay};
                                   // Each wait begins after fn returns: delay 2 and rate 0.5 give
                                   // calls at about 2, 2.5 and 3 seconds.
                                   for (;;) {
                                       fn();
                                       co_await WaitForSeconds{rate};
                                   }
                               }),
                               true);
}

void Component::CancelInvoke() {
    Engine::Get().StopRoutinesOf(this, true);
}
bool Component::IsInvoking() const {
    return Engine::Get().HasInvokes(this);
}

std::string Component::DemangledName(const std::type_info& info) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && d ? d.get() : info.name();
    // Class name without namespaces.
    size_t pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace engine
