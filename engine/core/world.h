#pragma once
// The world: time, the active and the persistent scene, the build list, the scheduler, resources, the
// random source, the wall clock, the platform and the services (physics, navigation, audio, input ...),
// and the fixed frame order.
//
// One frame, in this order:
//   1. platform events (pause, focus, quit) and services' BeginFrame (input)
//   2. fixed steps, as many as game time needs: OnFixedUpdate, then services' FixedStep (physics)
//   3. OnStart for components that have not started, then OnUpdate
//   4. routines and scheduled calls
//   5. services' AfterUpdate (navigation, animation, audio)
//   6. OnLateUpdate
//   7. the destroy queue
//   8. the scene switch, if one is due; a background load advances one step
//   9. services' EndFrame (render)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace pe {

class World;

// A service owned by the world, called at its points of the frame.
class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual void BeginFrame(World&) {}
    virtual void FixedStep(World&, float /*dt*/) {}
    virtual void AfterUpdate(World&) {}
    virtual void EndFrame(World&) {}
    // A scene has been built and woken (a navigation mesh is built here, for example).
    virtual void SceneLoaded(World&, Scene&) {}
    // A scene is about to be torn down.
    virtual void SceneUnloading(World&, Scene&) {}
};

struct SceneDef {
    std::string name;
    // Build steps; a background load runs one per frame, a direct load all at once.
    std::vector<std::function<void(Scene&)>> steps;
};

struct WorldOptions {
    uint64_t seed = 0;
    // Physics step in game seconds.
    float fixedDeltaTime = 0.02f;
    // At most this many fixed steps run in one frame, so a slow frame does not snowball.
    int maxFixedStepsPerFrame = 8;
};

class World {
  public:
    World(Platform& platform, WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Delivers OnAppQuit to every live component, once per world (the platform's quit path).
    void DeliverQuit();

    // Runs one frame of `realDeltaSeconds` real time (a fixed-step run passes its fixed step).
    void Frame(double realDeltaSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Scheduler& scheduler() { return scheduler_; }
    Resources& resources() { return resources_; }
    Random& random() { return random_; }
    Platform& platform() { return platform_; }
    const WallClock& clock() const { return *clock_; }
    // Replaces the wall clock (tests: a ManualClock). The world does not own it.
    void SetClock(const WallClock* clock) { clock_ = clock ? clock : &systemClock_; }

    // --- services
    template <typename T>
    T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        servicesByType_[std::type_index(typeid(T))] = service.get();
        services_.push_back(std::move(service));
        return ref;
    }
    // The service of exactly type T, or nullptr.
    template <typename T>
    T* Service() const {
        auto it = servicesByType_.find(std::type_index(typeid(T)));
        return it == servicesByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- scenes
    void AddToBuildList(SceneDef def);
    void AddToBuildList(std::string name, std::function<void(Scene&)> build);
    int BuildListCount() const { return static_cast<int>(buildList_.size()); }
    const std::string& SceneNameAt(int index) const;
    int BuildIndexOf(std::string_view name) const;  // -1 when absent
    bool CanLoad(std::string_view name) const { return BuildIndexOf(name) >= 0; }
    bool CanLoad(int index) const { return index >= 0 && index < BuildListCount(); }
    // Replaces the active scene at the end of this frame. Logs and ignores an unknown scene.
    void LoadScene(std::string_view name);
    void LoadScene(int index);
    // Builds the scene over the coming frames while the current one keeps running; activates it once
    // built and allowed. Returns nullptr (and logs) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Builds a scene of the caller's own (not in the build list) and makes it active now.
    Scene& LoadSceneNow(std::string name, const std::function<void(Scene&)>& build);
    bool SceneChangePending() const;

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Moves a root object (and its children) into the persistent scene, so it survives scene changes.
    void KeepAcrossScenes(Object& object);
    // Raised after a new active scene has woken.
    Signal<Scene&> sceneLoaded;

    // --- objects
    // Destroys at the end of the frame, or after `delaySeconds` of game time.
    void Destroy(Object& object, float delaySeconds = 0);
    void Destroy(Component& component);
    // Queries over the active scene, then the persistent scene.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (auto* t = active_->FindObjectOfType<T>(includeInactive)) return t;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        auto out = active_->FindObjectsOfType<T>(includeInactive);
        for (auto* t : persistent_->FindObjectsOfType<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Calls `f` for every live component of the active and persistent scenes; given a ComponentPass, only
    // for those whose type overrides that pass's hook (and, for the update passes, those not started).
    void ForEachComponent(const std::function<void(Component&)>& f, uint8_t pass = 0);

  private:
    friend class Scene;
    friend class Object;
    friend class Component;

    struct PendingLoad {
        int index = -1;
        std::unique_ptr<Scene> staging;
        std::size_t nextStep = 0;
        std::shared_ptr<AsyncOperation> op;
        bool async = false;
    };

    void DeliverAppEvents();
    static void StartOnce(Component& c);
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroyQueue();
    void AdvanceSceneLoad();
    void ActivateScene(std::unique_ptr<Scene> scene);
    void TearDown(Scene& scene);
    // `release`: take the objects out of their scene (false when the whole scene is dropped next).
    void DestroyNow(Object& object, bool release = true);
    void DestroyNow(Component& component);
    // Every live component in creation order; with a pass (ComponentPass), those that take part in it.
    template <typename F>
    void ForEachLive(F&& f, uint8_t pass = 0);

    Platform& platform_;
    WorldOptions options_;
    Time time_;
    double fixedAccumulator_ = 0;
    Scheduler scheduler_{time_};
    Resources resources_;
    Random random_;
    SystemClock systemClock_;
    const WallClock* clock_ = &systemClock_;
    std::vector<std::unique_ptr<WorldService>> services_;
    std::unordered_map<std::type_index, WorldService*> servicesByType_;

    std::vector<SceneDef> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<PendingLoad> pending_;
    bool quitDelivered_ = false;

    struct DelayedDestroy {
        Ref<Object> object;
        double remaining;
    };
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;
};

}  // namespace pe
