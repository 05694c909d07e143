// The engine: the scene registry, the loaded scene's objects, the frame loop
// and the per-run state (time, input, routines). One Engine is current at a
// time; the static facades (Time, Input, SceneManager, GameObject::Find...)
// read the current one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class Backend;
class EventSystem;

// The loaded scene (or the scene of objects that survive loads).
class Scene {
  public:
    std::string name;
    int buildIndex = -1;
    const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots_; }
    bool isLoaded = false;

  private:
    friend class Engine;
    friend class GameObject;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
  public:
    // Replaces the current scene at the end of the frame. An unknown name
    // logs an error and keeps the current scene.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static bool IsRegistered(const std::string& name);
    // Called after every scene load with the new scene.
    static void AddSceneLoadedListener(std::function<void(Scene&)> fn);
};

struct EngineOptions {
    uint64_t seed = 0;  // 0: seed from the clock
    bool seeded = false;
};

class Engine {
  public:
    explicit Engine(std::unique_ptr<Backend> backend, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    static Engine& Get();  // aborts with a clear message when none is current

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    const std::vector<std::string>& SceneNames() const { return sceneOrder_; }
    // Requests a load at the end of the frame.
    bool RequestLoad(const std::string& name);
    // Loads at once (used at start-up and by tests before the first frame).
    bool LoadNow(const std::string& name);
    Scene& activeScene() { return scene_; }
    Scene& persistentScene() { return persistent_; }
    void AddSceneLoadedListener(std::function<void(Scene&)> fn) {
        loadedListeners_.push_back(std::move(fn));
    }

    // One frame. `fixedDelta` > 0 forces the frame's real delta (tests, automation).
    void Frame(double forcedDelta = -1);
    // Runs frames until quit or the backend closes.
    int Run();
    void Quit() { quitRequested_ = true; }
    // A platform that cannot end the app (a web page) takes the request
    // back after doing what it can instead.
    void CancelQuit() { quitRequested_ = false; }
    bool quitRequested() const { return quitRequested_; }
    void SendApplicationPause(bool paused);

    // Rest. After a frame, how many real seconds the loop may wait for input
    // before it must run the next one: 0 while something moves from frame to
    // frame (a component's Update that read the clock, a routine waiting a
    // frame or polling a condition, objects not yet started, a scene to load),
    // the time until the earliest routine, delayed call or destroy is due
    // otherwise, and infinity when only input can change anything. Game-time
    // waits never come due while the time scale is 0.
    double SecondsUntilNeeded() const;
    // The component whose Update is running reads the clock only to show it:
    // it next changes after `gameSeconds`, so its reads do not keep the loop
    // awake in between (a clock showing whole seconds).
    void NextChangeAfter(float gameSeconds);
    // Something outside the scene (a download, a worker) needs the next frame.
    void RequestFrame() { frameRequested_ = true; }
    // The back end waited this long on purpose: the next frame's clock may
    // step over all of it instead of being clamped (a rest is not a stall).
    void NoteRest(double seconds) { restAllowance_ = seconds; }
    // Called by Time's readers: a read from inside Update, LateUpdate or
    // FixedUpdate means that component may change with the clock. Reads on
    // other threads (a worker) are no component's.
    void NoteTimeRead() {
        if (updating_ && std::this_thread::get_id() == frameThread_ &&
            (timeReaders_.empty() || timeReaders_.back() != updating_))
            timeReaders_.push_back(updating_);
    }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    Backend& backend() { return *backend_; }
    EventSystem* eventSystem() { return eventSystem_.get(); }
    int targetFrameRate = 60;

    // Object registry.
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    void DestroyObject(GameObject* obj, float delay);
    void DestroyComponent(Component* comp);
    void MarkPersistent(GameObject* obj);
    GameObject* Clone(GameObject* original, GameObject* parent);
    void RegisterComponent(Component* c);
    void ComponentEnabledChanged(Component* c, bool nowEnabled);
    void ObjectActivationChanged(GameObject* root, bool nowActive);
    void OnReparent(GameObject* obj);

    // Lookups over the loaded scene and the persistent objects, in creation order.
    GameObject* FindByName(const std::string& name) const;
    GameObject* FindByPath(const std::string& path) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Roots in drawing order: persistent objects first, then the scene's.
    std::vector<GameObject*> Roots() const;
    // Every live component, in execution order.
    const std::vector<Component*>& Components() const { return components_; }

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine, bool isInvoke = false);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner, bool invokesOnly = false);
    bool HasInvokes(const Component* owner) const;
    size_t RoutineCount() const;

    // Run after layout, before drawing (the UI layout pass installs one).
    std::vector<std::function<void()>> layoutPasses;
    // Asked before a requested scene replaces the current one at the end of
    // a frame; false holds the switch until a later frame. Empty: never held.
    std::function<bool(const std::string&)> sceneLoadGate;
    // Run once per frame right after input is read: services that poll
    // (HTTP, the audio clock) hook in here.
    std::vector<std::function<void()>> frameHooks;

  private:
    friend class GameObject;
    struct RoutineSlot {
        uint64_t id = 0;
        Component* owner = nullptr;
        std::weak_ptr<Object> ownerAlive;
        Routine::Handle handle;
        bool isInvoke = false;
        bool stopped = false;
    };
    struct DelayedDestroy {
        std::weak_ptr<Object> target;
        double at;
    };

    void UnloadScene();
    void RunAwakeAndEnable(GameObject* root);
    void RunStarts();
    void StepRoutines(WaitKind phase);
    bool Resume(RoutineSlot& slot);
    bool ReadyToResume(const Routine::promise_type& p, WaitKind phase) const;
    void FinishDestroys();
    void DestroyNow(const std::shared_ptr<GameObject>& obj);
    // OnDisable, routines stopped, OnDestroy: the end of one component.
    void TearDown(Component* c);
    void SortComponentsIfNeeded();
    void CompactComponents();

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<EventSystem> eventSystem_;
    Engine* previous_ = nullptr;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::string> sceneOrder_;
    Scene scene_;
    Scene persistent_;
    std::string pendingLoad_;
    bool loading_ = false;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
    TimeState time_;
    InputState input_;
    std::vector<InputEvent> events_;
    bool quitRequested_ = false;
    uint64_t componentSeq_ = 0;
    uint64_t objectSeq_ = 0;
    std::vector<Component*> components_;
    bool componentsDirty_ = false;
    bool componentsNeedCompact_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<GameObject>> pendingDestroy_;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroy_;
    // Destroyed objects stay allocated until the component list is compacted.
    std::vector<std::shared_ptr<Object>> graveyard_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<RoutineSlot> routines_;
    std::vector<RoutineSlot> newRoutines_;
    uint64_t routineSeq_ = 0;
    bool steppingRoutines_ = false;
    double fixedAccumulator_ = 0;
    // Rest bookkeeping, see SecondsUntilNeeded.
    void SettleTimeReaders();
    Component* updating_ = nullptr;
    std::thread::id frameThread_ = std::this_thread::get_id();  // the one that made the engine
    std::vector<Component*> timeReaders_;
    std::vector<Component*> timeExcused_;
    double nextChangeAt_ = -1;  // real time; < 0: none asked for
    double restAllowance_ = 0;
    bool timeDependent_ = false;
    bool frameRequested_ = false;

  public:
    uint64_t NextObjectSeq() { return ++objectSeq_; }
    bool isLoadingScene() const { return loading_; }
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (c->IsDestroyPending()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (c->IsDestroyPending()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
