/*
 * Turns each co_await in a routine into a record on its promise: the kind of wait, plus the time,
 * predicate or child routine that ends it. Every overload then suspends unconditionally, even for
 * a zero wait, so resuming is left to whoever reads those fields.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() {
    return Engine::Get().time();
}
}  // namespace

coro::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    resumeAt = T().time + w.seconds;
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    resumeAt = T().realtimeSinceStartup + w.seconds;
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(FixedStep) {
    wait = WaitKind::FixedStep;
    // This is the time of the latest fixed step, not a future time to reach.
    resumeAt = T().fixedTime;
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    predicate = std::move(w.predicate);
    waitFrame = T().frameCount;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(Routine&& c) {
    wait = WaitKind::Child;
    // Release empties the caller's Routine, whose destructor would otherwise destroy the frame
    // while it is being awaited. An empty Routine leaves child null.
    child = c.Release();
    if (child) child.promise().parent = Handle::from_promise(*this);
    return {};
}

}  // namespace engine
