// Routines: C++20 coroutines resumed by the engine on later frames.
//
//   Routine Blink(Image* img) {
//       for (;;) { img->enabled = !img->enabled; co_await WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine(Blink(img));
//
// A routine runs at once up to its first wait. Game-time waits stop while
// the time scale is 0; real-time waits do not. A routine may co_await
// another Routine, which runs to its end before the caller resumes.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

enum class WaitKind : uint8_t {
    None,
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Child
};

class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;     // game or real time, by kind
        uint64_t waitFrame = 0;  // frame on which the wait started
        std::function<bool()> predicate;
        Handle child;  // nested routine being awaited
        Handle parent;
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { done = true; }
        void unhandled_exception() {
            error = std::current_exception();
            done = true;
        }

        coro::suspend_always await_transform(WaitForSeconds w);
        coro::suspend_always await_transform(WaitForSecondsRealtime w);
        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(EndOfFrame);
        coro::suspend_always await_transform(FixedStep);
        coro::suspend_always await_transform(WaitUntil w);
        coro::suspend_always await_transform(WaitWhile w);
        coro::suspend_always await_transform(Routine&& child);
        // `co_await nullptr` waits for the next frame, like `yield return null`.
        coro::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Make a routine from any callable returning Routine (e.g. a lambda with captures:
    // the callable is kept alive inside the routine's frame).
    template <class F>
    static Routine From(F fn) {
        return Wrap(std::move(fn));
    }

  private:
    template <class F>
    static Routine Wrap(F fn) {
        co_await fn();
    }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine so it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
