// The engine's routines: starting and stopping them, and resuming each one in
// the frame phase its wait names (game time, real time, next frame, end of
// frame, fixed step, a condition or a nested routine).
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Reads the object behind the pointer, so a stored raw pointer may be passed here only after its
// weak reference has been checked, as StepRoutines does.
bool Live(const Component* c) {
    return c && !c->IsDestroyPending() && !c->IsDestroyed();
}
}  // namespace

// The routine's first stretch runs inside this call. If it ends or throws there, no slot is
// stored, and the returned id matches nothing when passed to StopRoutine. An invalid routine, or
// an owner that is destroyed or inactive, gives a default handle and runs nothing.
RoutineHandle Engine::StartRoutine(Component* owner, Routine routine, bool isInvoke) {
    if (!routine.valid()) return {};
    if (!owner || !Live(owner)) {
        Log::Warning("A routine cannot start on a destroyed component");
        return {};
    }
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->name() +
                     "' is inactive!");
        return {};
    }
    RoutineSlot slot;
    slot.id = ++routineSeq_;
    slot.owner = owner;
    slot.ownerAlive = owner->weak_from_this();
    slot.handle = routine.Release();
    slot.isInvoke = isInvoke;
    RoutineHandle h{slot.id};
    // Runs at once up to the first wait.
    if (!Resume(slot)) return h;
    // While StepRoutines walks routines_, a push there could reallocate the vector under its loop,
    // so new slots wait in newRoutines_ until the pass ends.
    if (steppingRoutines_)
        newRoutines_.push_back(slot);
    else
        routines_.push_back(slot);
    return h;
}

// Frees a routine and the nested ones below it, outermost first. The child handle is read before
// destroy() because the promise that holds it dies with the coroutine frame.
static void DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

// Only sets a flag; the frames are freed at the end of a StepRoutines pass. This lets a routine
// being stepped stop itself without destroying the frame it is running in.
void Engine::StopRoutine(RoutineHandle h) {
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& s : *list)
            if (s.id == h.id) s.stopped = true;
}

void Engine::StopRoutinesOf(const Component* owner, bool invokesOnly) {
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& s : *list)
            if (s.owner == owner && (!invokesOnly || s.isInvoke)) s.stopped = true;
}

bool Engine::HasInvokes(const Component* owner) const {
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& s : *list)
            if (s.owner == owner && s.isInvoke && !s.stopped) return true;
    return false;
}

// Routines started during a pass are counted once that pass has merged them into routines_.
size_t Engine::RoutineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        if (!s.stopped) ++n;
    return n;
}

// Runs the innermost routine of the chain until it reaches a real wait. Returns true when the slot
// must be kept, and false when the whole chain has ended or failed, with its frames freed and
// slot.handle cleared.
bool Engine::Resume(RoutineSlot& slot) {
    for (;;) {
        Routine::Handle h = slot.handle;
        while (h.promise().child) h = h.promise().child;
        h.resume();
        auto& p = h.promise();
        if (p.error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            // The raw owner may dangle if the component died while the routine ran, so its name is
            // read only while the weak reference holds.
            Component* owner = slot.ownerAlive.expired() ? nullptr : slot.owner;
            Log::Error("Routine of " +
                       (owner ? owner->typeName() + " on '" + owner->name() + "'"
                              : std::string("a destroyed component")) +
                       " stopped: " + what);
            // An exception in a nested routine ends the callers too: the chain is destroyed from
            // the outermost handle and no caller is resumed.
            DestroyChain(slot.handle);
            slot.handle = {};
            return false;
        }
        if (p.done) {
            if (h == slot.handle) {
                h.destroy();
                slot.handle = {};
                return false;
            }
            // The parent's child link is cleared before the frame goes; otherwise the next turn of
            // the loop would descend into a destroyed coroutine.
            Routine::Handle parent = p.parent;
            parent.promise().child = {};
            h.destroy();
            continue;  // the caller goes on in the same frame
        }
        if (p.wait == WaitKind::Child) continue;  // start the nested routine at once
        return true;
    }
}

// Tests the innermost routine's wait against the phase being stepped. The frameCount checks keep a
// wait begun in this frame from ending in the same frame.
bool Engine::ReadyToResume(const Routine::promise_type& p, WaitKind phase) const {
    switch (p.wait) {
        case WaitKind::GameTime:
            // The 1e-9 slack absorbs rounding: a deadline computed as 0.1 + 0.2 lies slightly
            // above 0.3, yet a clock reading 0.3 still meets it.
            return phase == WaitKind::NextFrame && time_.frameCount > p.waitFrame &&
                   time_.time >= p.resumeAt - 1e-9;
        case WaitKind::RealTime:
            return phase == WaitKind::NextFrame && time_.frameCount > p.waitFrame &&
                   time_.realtimeSinceStartup >= p.resumeAt - 1e-9;
        case WaitKind::NextFrame:
        case WaitKind::None:
            return phase == WaitKind::NextFrame && time_.frameCount > p.waitFrame;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && time_.fixedTime > p.resumeAt;
        case WaitKind::Until:
            // Without a predicate, Until never becomes ready, while While below is ready at once.
            return phase == WaitKind::NextFrame && p.predicate && p.predicate();
        case WaitKind::While:
            return phase == WaitKind::NextFrame && (!p.predicate || !p.predicate());
        case WaitKind::Child:
            return false;
    }
    return false;
}

// Resumes the routines that are ready in this phase, then compacts the list. Slots are erased only
// after the loop, so index i stays valid while routines run.
void Engine::StepRoutines(WaitKind phase) {
    steppingRoutines_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& s = routines_[i];
        if (s.stopped || !s.handle) continue;
        // The weak reference is tested first because Live dereferences the owner. An inactive
        // owner ends the routine for good; activating the object again does not continue it.
        if (s.ownerAlive.expired() || !Live(s.owner) ||
            !s.owner->gameObject()->activeInHierarchy()) {
            s.stopped = true;
            continue;
        }
        Routine::Handle inner = s.handle;
        while (inner.promise().child) inner = inner.promise().child;
        if (!ReadyToResume(inner.promise(), phase)) continue;
        RoutineSlot copy = s;  // Resume may start routines, which only touches newRoutines_
        bool alive = Resume(copy);
        // Only the handle is copied back, so a stop flag set on the stored slot while the routine
        // ran is kept.
        routines_[i].handle = copy.handle;
        if (!alive) routines_[i].stopped = true;
    }
    steppingRoutines_ = false;
    // Drop finished and stopped routines; keep order.
    size_t w = 0;
    for (size_t r = 0; r < routines_.size(); ++r) {
        if (routines_[r].stopped) {
            // Finished routines have an empty handle by now, so only those stopped midway still
            // have frames to free.
            if (routines_[r].handle) DestroyChain(routines_[r].handle);
            continue;
        }
        // With A, stopped B, C, the third slot moves to index 1 and the resize leaves A, C.
        if (w != r) routines_[w] = std::move(routines_[r]);
        ++w;
    }
    routines_.resize(w);
    // Merging after the loop means a routine started in this pass is first stepped in a later one.
    for (auto& r : newRoutines_) {
        if (r.stopped) {
            if (r.handle) DestroyChain(r.handle);
            continue;
        }
        routines_.push_back(r);
    }
    newRoutines_.clear();
}

}  // namespace engine
