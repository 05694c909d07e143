/*
 * Runs the game: it builds scenes, wakes, updates and destroys their components, and tells the
 * host how long it may sleep. Frame is the centre: input, starts, fixed steps, events, updates,
 * routines and rendering, then destruction and last a scene switch. Objects are owned by their
 * parent or a scene's root list, while the component list holds raw pointers. Destruction
 * therefore goes in stages: objects are marked, their hooks run, they are parked in a graveyard,
 * and they are freed only once no list points at them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// The innermost engine alive. Each engine remembers the one before it and puts it back when
// destroyed, so nested engines must end in reverse order of creation.
Engine* g_current = nullptr;

bool Live(const Component* c) {
    return c && !c->IsDestroyPending() && !c->IsDestroyed();
}

// TOVANI_TRACE_REST=1: each frame that cannot rest says on stderr what keeps
// it awake (a component reading the clock, a routine waiting a frame).
bool TraceRest() {
    // The environment is read once, at the first call; setting the variable later changes nothing.
    static const bool on = std::getenv("TOVANI_TRACE_REST") != nullptr;
    return on;
}
}  // namespace

// ---------------------------------------------------------------- facades

void SceneManager::LoadScene(const std::string& name) {
    Engine::Get().RequestLoad(name);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine& e = Engine::Get();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(e.SceneNames().size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    e.RequestLoad(e.SceneNames()[static_cast<size_t>(buildIndex)]);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Get().IsRegistered(name);
}
void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    Engine::Get().AddSceneLoadedListener(std::move(fn));
}

// ---------------------------------------------------------------- engine

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : backend_(std::move(backend)), previous_(g_current) {
    // Set before anything else is built, so code called from this constructor can already reach
    // the engine through Get.
    g_current = this;
    eventSystem_ = std::make_unique<EventSystem>(*this);
    persistent_.name = "DontDestroyOnLoad";
    persistent_.isLoaded = true;
    Random::InitState(options.seeded ? options.seed
                                     : static_cast<uint64_t>(Application::UtcMilliseconds()));
    routines_.reserve(256);
    newRoutines_.reserve(64);
}

Engine::~Engine() {
    // Routines are only marked here. Their frames stay allocated while the teardown below still
    // runs hooks and stops routines by owner.
    for (auto& slot : routines_) slot.stopped = true;
    UnloadScene();
    for (auto& r : std::vector(persistent_.roots_)) {
        DestroyNow(r);
        graveyard_.push_back(r);
    }
    persistent_.roots_.clear();
    FinishDestroys();
    CompactComponents();
    for (auto& slot : routines_) {
        Routine::Handle h = slot.handle;
        while (h) {
            // The child is read first, because destroying a coroutine frees the promise that holds
            // the link to it.
            Routine::Handle child = h.promise().child;
            h.destroy();
            h = child;
        }
    }
    routines_.clear();
    eventSystem_.reset();
    // Restored last, so the OnDisable and OnDestroy hooks above still find this engine as the
    // current one.
    g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

// For callers that cannot work without an engine: it aborts where Current would return null.
Engine& Engine::Get() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return *g_current;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // A scene's build index is its place in the order of first registration. Registering a name
    // again replaces the builder and keeps the index.
    if (!builders_.count(name)) sceneOrder_.push_back(name);
    builders_[name] = std::move(builder);
}

bool Engine::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

bool Engine::RequestLoad(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // Only the name is kept; Frame does the switch at its end, when no component is running. A
    // later request replaces an earlier one, and an unknown name leaves the earlier one standing.
    pendingLoad_ = name;
    return true;
}

void Engine::UnloadScene() {
    // Objects already waiting for destruction have left the root list, so the walk below would
    // miss them.
    FinishDestroys();
    auto roots = scene_.roots_;
    for (auto& r : roots) DestroyNow(r);
    // The graveyard keeps the objects alive until CompactComponents has dropped the raw pointers
    // to their components.
    for (auto& r : roots) graveyard_.push_back(r);
    scene_.roots_.clear();
    FinishDestroys();
    CompactComponents();
    scene_.isLoaded = false;
}

// Replaces the active scene at once. The old scene is torn down first, then the builder fills the
// new one with hooks held back, and only then is the tree woken, so an Awake can find objects that
// were built after its own.
bool Engine::LoadNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        RequestLoad(name);  // logs the error
        return false;
    }
    UnloadScene();
    scene_.name = name;
    // With "Menu" and "Game" registered in that order, loading "Game" gives index 1.
    scene_.buildIndex = static_cast<int>(std::find(sceneOrder_.begin(), sceneOrder_.end(), name) -
                                         sceneOrder_.begin());
    scene_.isLoaded = true;
    loading_ = true;
    try {
        it->second(scene_);
    } catch (const std::exception& ex) {
        // A builder that throws does not stop the load: whatever it had made by then is still
        // woken below.
        Log::Error("Building scene '" + name + "' failed: " + ex.what());
    }
    loading_ = false;
    for (auto& r : std::vector(scene_.roots_)) RunAwakeAndEnable(r.get());
    for (size_t i = 0; i < loadedListeners_.size(); ++i)
        loadedListeners_[i](scene_);  // may add listeners
    return true;
}

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto g = std::make_shared<GameObject>(name);
    GameObject* raw = g.get();
    if (parent) {
        // A child takes its parent's scene, so one added under a persistent object survives scene
        // loads as well. The returned pointer does not own; the parent's child list or the root
        // list does.
        raw->scene_ = parent->scene_;
        raw->parent_ = parent;
        parent->children_.push_back(std::move(g));
    } else {
        raw->scene_ = &scene_;
        scene_.roots_.push_back(std::move(g));
    }
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    c->order_ = ++componentSeq_;
    components_.push_back(c);
    componentsDirty_ = true;
    // While a scene is built or a tree copied, the component is only numbered and listed.
    // RunAwakeAndEnable wakes it once the tree is complete.
    if (loading_ || detail::CloneContext::active) return;
    GameObject* g = c->gameObject();
    // On an inactive object nothing runs yet; ObjectActivationChanged catches up when it becomes
    // active.
    if (!g->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call, so that if Awake switches its own object off and on again it is not
        // run twice.
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake, which may have disabled or destroyed the component.
    if (c->enabled_ && !c->enabledCalled_ && Live(c)) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    if (!c->started_) pendingStart_.push_back(c);
}

void Engine::RunAwakeAndEnable(GameObject* root) {
    if (!root->activeInHierarchy() || root->IsDestroyPending()) return;
    // Awake and OnEnable per object, parents before children, like a scene load.
    auto comps = root->components_;
    for (auto& c : comps) {
        if (!Live(c.get())) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enabledCalled_ && Live(c.get()) && root->activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        // A component may be queued more than once; RunStarts skips those that have started.
        if (!c->started_ && Live(c.get())) pendingStart_.push_back(c.get());
    }
    // Copied only now, so children that the hooks above created are visited too. The flags on each
    // component make a second visit harmless.
    auto children = root->children_;
    for (auto& ch : children)
        if (ch->activeSelf_) RunAwakeAndEnable(ch.get());
}

void Engine::ObjectActivationChanged(GameObject* root, bool nowActive) {
    if (nowActive) {
        RunAwakeAndEnable(root);
        return;
    }
    std::function<void(GameObject*)> disable = [&](GameObject* g) {
        for (auto& c : std::vector(g->components_)) {
            // OnDisable answers an earlier OnEnable and never runs alone. Routines stop in either
            // case, even for a component that was disabled.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            StopRoutinesOf(c.get());
        }
        // A child that is inactive by itself was already off in the hierarchy, so its subtree has
        // nothing to disable.
        for (auto& ch : std::vector(g->children_))
            if (ch->activeSelf_) disable(ch.get());
    };
    disable(root);
}

void Engine::ComponentEnabledChanged(Component* c, bool nowEnabled) {
    // On an inactive object only the flag matters for now; activation reads it later.
    if (!c->gameObject()->activeInHierarchy() || !Live(c)) return;
    if (nowEnabled) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        // RunStarts drops a disabled component from its queue, so enabling it has to queue it
        // again.
        if (!c->started_) pendingStart_.push_back(c);
    } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Engine::OnReparent(GameObject*) {}

void Engine::MarkPersistent(GameObject* obj) {
    while (obj->parent_) obj = obj->parent_;  // only roots survive; a child takes its root along
    if (obj->scene_ == &persistent_) return;
    auto& roots = scene_.roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == obj; });
    if (it == roots.end()) return;
    // This copy keeps the object alive while it belongs to neither root list.
    auto self = *it;
    roots.erase(it);
    // The whole tree is moved, because CreateObject takes a new child's scene from its parent and
    // DestroyObject looks for a root in its own scene's list.
    obj->ForEachInTree([&](GameObject* g) { g->scene_ = &persistent_; });
    persistent_.roots_.push_back(std::move(self));
}

void Engine::DestroyObject(GameObject* obj, float delay) {
    if (!obj || obj->IsDestroyPending()) return;
    if (delay > 0) {
        // The wait is in game time, so it stretches with the time scale and stands still at zero.
        // The object is not marked yet and can be destroyed sooner by another call.
        delayedDestroy_.push_back({obj->shared_from_this(), time_.time + delay});
        return;
    }
    // Gone from lookups and child lists at once; hooks run at the end of the frame.
    auto& list = obj->parent_ ? obj->parent_->children_ : obj->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == obj; });
    // Erasing it from the list may drop the last owner, so a reference is taken first and handed
    // to the pending list.
    std::shared_ptr<GameObject> self =
        it != list.end() ? *it : std::static_pointer_cast<GameObject>(obj->shared_from_this());
    if (it != list.end()) list.erase(it);
    obj->ForEachInTree([](GameObject* g) {
        // Marking the whole tree makes Live false for its components, so they get no further
        // updates this frame, and a second destroy request returns early.
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
    });
    pendingDestroy_.push_back(std::move(self));
}

void Engine::DestroyComponent(Component* comp) {
    if (!comp || comp->IsDestroyPending()) return;
    comp->destroyPending_ = true;
    GameObject* g = comp->gameObject();
    auto it = std::find_if(g->components_.begin(), g->components_.end(),
                           [&](auto& p) { return p.get() == comp; });
    // The component stays in its object's list until FinishDestroys, so a loop over that list is
    // not disturbed.
    if (it != g->components_.end()) pendingComponentDestroy_.push_back(*it);
}

// Runs the closing hooks in a fixed order: OnDisable if it is owed, then the routines stop, then
// OnDestroy. A component that never had its Awake gets no OnDestroy either.
void Engine::TearDown(Component* c) {
    c->destroyPending_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    componentsNeedCompact_ = true;
}

void Engine::DestroyNow(const std::shared_ptr<GameObject>& obj) {
    // Parents before children, components in their order, as a scene unload does.
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        g->destroyPending_ = true;
        for (auto& c : std::vector(g->components_)) TearDown(c.get());
        for (auto& ch : std::vector(g->children_)) visit(ch.get());
        g->destroyed_ = true;
    };
    visit(obj.get());
    componentsNeedCompact_ = true;
}

void Engine::FinishDestroys() {
    // Hooks may destroy further objects, so this repeats until both lists stay empty. Each batch
    // is moved out first, which lets those requests go into fresh lists.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& o : objs) {
            DestroyNow(o);
            // The link to the parent lasts until the hooks have run, so OnDestroy can still look
            // upwards.
            o->parent_ = nullptr;
            graveyard_.push_back(o);  // freed after the component list no longer points at it
        }
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& c : comps) {
            TearDown(c.get());
            GameObject* g = c->gameObject();
            g->components_.erase(std::remove(g->components_.begin(), g->components_.end(), c),
                                 g->components_.end());
            graveyard_.push_back(c);
        }
    }
}

// Frees what was destroyed. The pointers must go first, since the test reads a flag inside each
// component and the graveyard may be its last owner. It must not run during a loop over the
// components: those loops go by index and count on nothing being removed.
void Engine::CompactComponents() {
    if (!componentsNeedCompact_) {
        graveyard_.clear();
        return;
    }
    componentsNeedCompact_ = false;
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->IsDestroyed(); }),
                      components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->IsDestroyed(); }),
                        pendingStart_.end());
    graveyard_.clear();
}

void Engine::SortComponentsIfNeeded() {
    // Sorting happens only at the start of a frame. A component added later is appended and takes
    // its proper place in the next one.
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    std::stable_sort(components_.begin(), components_.end(), [](Component* a, Component* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->order_ < b->order_;
    });
}

// Copies a tree in three passes: objects and components first, noting which copy stands for which
// original, then the references between them, then waking. References must wait for the second
// pass, because a component may point at an object that is copied after it.
GameObject* Engine::Clone(GameObject* original, GameObject* parent) {
    detail::CloneContext ctx;
    struct ActiveContext {
        detail::CloneContext* outer;
        explicit ActiveContext(detail::CloneContext* c) : outer(detail::CloneContext::active) {
            detail::CloneContext::active = c;
        }
        ~ActiveContext() { detail::CloneContext::active = outer; }  // also when a copy throws
    } active(&ctx);
    detail::CloneContext* outer = active.outer;
    std::unordered_map<Object*, std::shared_ptr<Object>> map;
    std::vector<std::pair<Component*, Component*>> copies;  // copy, original

    std::function<GameObject*(GameObject*, GameObject*)> copyTree = [&](GameObject* src,
                                                                        GameObject* dstParent) {
        GameObject* dst = CreateObject(src->name, dstParent);
        dst->tag = src->tag;
        dst->layer = src->layer;
        // Written directly, so no activation hooks run on a half-built copy.
        dst->activeSelf_ = src->activeSelf_;
        Transform& t = dst->transform_;
        const Transform& s = src->transform_;
        t.isRect = s.isRect;
        t.anchorMin = s.anchorMin;
        t.anchorMax = s.anchorMax;
        t.pivot = s.pivot;
        t.anchoredPosition = s.anchoredPosition;
        t.sizeDelta = s.sizeDelta;
        t.anchoredZ = s.anchoredZ;
        t.localPosition_ = s.localPosition_;
        t.localScale_ = s.localScale_;
        t.rotationZ_ = s.rotationZ_;
        map[src] = dst->shared_from_this();
        for (auto& c : src->components_) {
            if (c->IsDestroyPending()) continue;
            if (!c->cloner_) {
                // A component without a cloner is reported and left out; the rest of the tree is
                // still copied.
                Log::Error("Instantiate: component " + c->typeName() + " on " + src->name +
                           " cannot be copied");
                continue;
            }
            std::shared_ptr<Component> cc = c->cloner_(*c);
            map[c.get()] = cc;
            copies.push_back({cc.get(), c.get()});
            dst->components_.push_back(cc);
            cc->owner_ = dst;
            RegisterComponent(cc.get());
        }
        for (auto& ch : src->children_)
            if (!ch->IsDestroyPending()) copyTree(ch.get(), dst);
        return dst;
    };
    GameObject* copy = copyTree(original, parent);
    if (!parent && original->parent_ == nullptr) {
        // A root copy stays in the scene of the caller, not of the original.
    }
    for (auto& f : ctx.fixups) {
        // Only originals that were copied here are in the map; a reference to anything else is
        // left as it is.
        auto it = map.find(f.original);
        if (it != map.end()) f.apply(f.ref, it->second);
    }
    // Ended before waking, or RegisterComponent would take a component added in an Awake for part
    // of the copy and not wake it.
    detail::CloneContext::active = outer;
    if (!outer && !loading_) RunAwakeAndEnable(copy);
    return copy;
}

// ---------------------------------------------------------------- lookups

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : persistent_.roots_) out.push_back(r.get());
    for (auto& r : scene_.roots_) out.push_back(r.get());
    return out;
}

GameObject* Engine::FindByName(const std::string& name) const {
    GameObject* found = nullptr;
    std::function<bool(GameObject*)> visit = [&](GameObject* g) {
        // An inactive object hides its whole subtree. The search goes depth first, in the active
        // scene before the persistent one.
        if (!g->activeSelf_) return false;
        if (g->name == name) {
            found = g;
            return true;
        }
        for (auto& c : g->children_)
            if (visit(c.get())) return true;
        return false;
    };
    for (auto& r : scene_.roots_)
        if (visit(r.get())) return found;
    for (auto& r : persistent_.roots_)
        if (visit(r.get())) return found;
    return nullptr;
}

GameObject* Engine::FindByPath(const std::string& path) const {
    std::string p = path;
    if (!p.empty() && p[0] == '/') p = p.substr(1);
    size_t slash = p.find('/');
    // For "/HUD/Panel/Score" the root name is "HUD" and FindChild gets "Panel/Score". Without a
    // slash the whole text is the root name.
    std::string rootName = p.substr(0, slash);
    for (const Scene* s : {&scene_, &persistent_})
        for (auto& r : s->roots_) {
            if (r->name != rootName) continue;
            GameObject* g =
                slash == std::string::npos ? r.get() : r->FindChild(p.substr(slash + 1));
            // If the child is absent or inactive, the search goes on to other roots of the same
            // name.
            if (g && g->activeInHierarchy()) return g;
        }
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        if (!g->activeSelf_) return;
        if (g->tag == tag) out.push_back(g);
        for (auto& c : g->children_) visit(c.get());
    };
    for (auto& r : persistent_.roots_) visit(r.get());
    for (auto& r : scene_.roots_) visit(r.get());
    // Sorting by instance id makes the result independent of where the objects sit in the
    // hierarchy.
    std::sort(out.begin(), out.end(),
              [](GameObject* a, GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

// ---------------------------------------------------------------- frame

void Engine::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because a Start may queue more components; those form the next batch, so
        // they too have started before this returns.
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
            if (a->executionOrder != b->executionOrder)
                return a->executionOrder < b->executionOrder;
            return a->order_ < b->order_;
        });
        for (Component* c : batch) {
            if (!Live(c) || c->started_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    // Walked by index because a hook may add components and move the list's storage. Disabled
    // components are told as well, as long as they have had their Awake.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (Live(c) && c->awoken_) c->OnApplicationPause(paused);
    }
}

void Engine::Frame(double forcedDelta) {
    frameRequested_ = false;
    events_.clear();
    if (!backend_->PollEvents(events_)) quitRequested_ = true;
    // A negative argument means the back end's clock; zero or more forces that exact step.
    double dt = forcedDelta >= 0 ? forcedDelta : backend_->AdvanceClock();
    if (dt < 0) dt = 0;
    // A long frame (a stall) is clamped; a rest the back end chose is not,
    // so game clocks read the same whether the loop rested or ticked.
    const double maxDt = time_.maximumDeltaTime + restAllowance_;
    restAllowance_ = 0;
    // If maximumDeltaTime is 0.1, a step of 2.05 is cut to 0.1, but after a rest with an allowance
    // of 2 it passes whole.
    float realDt = static_cast<float>(std::min<double>(dt, maxDt));
    time_.unscaledDeltaTime = realDt;
    time_.deltaTime = realDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDt;
    // This clock takes the uncut step, so real-time waits and announced changes keep to true
    // elapsed time even after a stall.
    time_.realtimeSinceStartup += dt;
    ++time_.frameCount;
    // A change that is due is forgotten, or SecondsUntilNeeded would answer 0 from then on. The
    // small margin accepts a frame that lands a rounding error early.
    if (nextChangeAt_ >= 0 && time_.realtimeSinceStartup >= nextChangeAt_ - 1e-6)
        nextChangeAt_ = -1;
    input_.BeginFrame(events_);
    for (size_t i = 0; i < frameHooks.size(); ++i) frameHooks[i]();

    // Delayed destroys that are due.
    for (size_t i = 0; i < delayedDestroy_.size();) {
        auto& d = delayedDestroy_[i];
        auto target = d.target.lock();
        // The entry holds no ownership: if the object has died in the meantime, it is simply
        // dropped.
        if (!target || time_.time >= d.at) {
            if (target) DestroyObject(static_cast<GameObject*>(target.get()), 0);
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }

    SortComponentsIfNeeded();
    RunStarts();

    // Fixed steps from game time.
    // After a rest, the fixed steps catch up at most a stall's worth.
    fixedAccumulator_ = std::min<double>(fixedAccumulator_ + time_.deltaTime,
                                         time_.maximumDeltaTime + time_.fixedDeltaTime);
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-7) {
        // With steps of 0.02 and 0.05 saved up, two steps run and 0.01 carries over to the next
        // frame.
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->started_ && Live(c) && c->isActiveAndEnabled()) {
                // Remembers whose hook is running, so NextChangeAfter knows which component to
                // excuse.
                updating_ = c;
                c->FixedUpdate();
            }
        }
        updating_ = nullptr;
        time_.inFixedStep = false;
        time_.fixedTime += time_.fixedDeltaTime;
        StepRoutines(WaitKind::FixedStep);
    }

    eventSystem_->Process(input_);
    // Event handlers may have created components; starting them here lets them join this frame's
    // Update.
    RunStarts();

    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component added during this loop has not started, so its first Update comes in the
        // next frame.
        if (c->started_ && Live(c) && c->isActiveAndEnabled()) {
            updating_ = c;
            c->Update();
        }
    }
    updating_ = nullptr;
    StepRoutines(WaitKind::NextFrame);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && Live(c) && c->isActiveAndEnabled()) {
            updating_ = c;
            c->LateUpdate();
        }
    }
    updating_ = nullptr;
    // Placed after LateUpdate, when the components' update hooks have had their chance to read the
    // clock and to announce a change.
    SettleTimeReaders();
    for (size_t i = 0; i < layoutPasses.size(); ++i) layoutPasses[i]();
    backend_->Render(*this);
    StepRoutines(WaitKind::EndOfFrame);
    FinishDestroys();
    CompactComponents();
    // A platform may hold a switch until the scene's content is in (the
    // web page fetches a game's pictures when it is first opened); the
    // request stays and is tried again next frame.
    if (!pendingLoad_.empty() && (!sceneLoadGate || sceneLoadGate(pendingLoad_))) {
        // Taken out before loading, so a load requested by the new scene's own hooks is kept for
        // the next frame.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        LoadNow(name);
    }
}

// ---------------------------------------------------------------- rest

void Engine::NextChangeAfter(float gameSeconds) {
    // A component that says when its picture changes next does not count as needing every frame.
    if (updating_) timeExcused_.push_back(updating_);
    if (time_.timeScale <= 0) return;  // a frozen clock shows no change
    // Three game seconds at a time scale of 0.5 are six real ones. The earliest announced moment
    // wins, and -1 means there is none.
    const double at = time_.realtimeSinceStartup +
                      std::max(0.0, static_cast<double>(gameSeconds) / time_.timeScale);
    if (nextChangeAt_ < 0 || at < nextChangeAt_) nextChangeAt_ = at;
}

void Engine::SettleTimeReaders() {
    timeDependent_ = false;
    for (Component* c : timeReaders_) {
        if (std::find(timeExcused_.begin(), timeExcused_.end(), c) == timeExcused_.end()) {
            // One reader that announced nothing is enough to keep the loop awake, so the search
            // ends there unless tracing wants them all named.
            timeDependent_ = true;
            if (!TraceRest()) break;
            std::fprintf(stderr, "awake %llu: %s on '%s' reads the clock\n",
                         static_cast<unsigned long long>(time_.frameCount), c->typeName().c_str(),
                         c->name().c_str());
        }
    }
    timeReaders_.clear();
    timeExcused_.clear();
}

// Zero means a frame is needed now, infinity that only something from outside can change the
// picture. Otherwise it is the shortest of the waits, in real seconds.
double Engine::SecondsUntilNeeded() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (quitRequested_ || frameRequested_ || timeDependent_ || !pendingLoad_.empty() ||
        !pendingStart_.empty() || !events_.empty())
        return 0;
    const double now = time_.realtimeSinceStartup;
    const double scale = time_.timeScale;
    auto untilGameTime = [&](double at) {
        // At game time 10 and scale 0.5, something due at 12 is 4 real seconds away; with the
        // clock frozen it never comes.
        return scale > 0 ? std::max(0.0, (at - time_.time) / scale) : kNever;
    };
    double until = nextChangeAt_ >= 0 ? std::max(0.0, nextChangeAt_ - now) : kNever;
    for (const auto& d : delayedDestroy_) until = std::min(until, untilGameTime(d.at));
    for (const auto* list : {&routines_, &newRoutines_}) {
        for (const RoutineSlot& slot : *list) {
            if (slot.stopped || !slot.handle) continue;
            // A routine waiting for a child cannot go on by itself, so the innermost one decides
            // how long the chain sleeps.
            Routine::Handle inner = slot.handle;
            while (inner.promise().child) inner = inner.promise().child;
            const auto& p = inner.promise();
            switch (p.wait) {
                case WaitKind::GameTime:
                    until = std::min(until, untilGameTime(p.resumeAt));
                    break;
                case WaitKind::RealTime:
                    until = std::min(until, std::max(0.0, p.resumeAt - now));
                    break;
                case WaitKind::FixedStep:
                    // Fixed steps are fed by game time, so with a frozen clock this wait needs no
                    // frames.
                    if (scale > 0) return 0;
                    break;
                case WaitKind::Child:
                    break;
                default:  // the next frame, the end of one, a condition polled each frame
                    if (TraceRest() && !slot.ownerAlive.expired())
                        std::fprintf(stderr, "awake %llu: a routine of %s waits a frame\n",
                                     static_cast<unsigned long long>(time_.frameCount),
                                     slot.owner->typeName().c_str());
                    return 0;
            }
            if (until <= 0) return 0;
        }
    }
    return until;
}

int Engine::Run() {
    // A quit seen during a frame lets that frame finish. The quit hooks then run while the back
    // end is still up, and it is told last.
    while (!quitRequested_) {
        Frame();
        backend_->Throttle(targetFrameRate);
    }
    for (size_t i = 0; i < components_.size(); ++i)
        if (Live(components_[i]) && components_[i]->awoken_) components_[i]->OnApplicationQuit();
    backend_->OnQuit();
    return 0;
}

}  // namespace engine
