#pragma once
// Components: the behaviour attached to scene objects, and their lifecycle hooks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pe {

class Object;
class Scene;
class World;
struct Time;
class Collider;    // engine/physics
struct Collision;  // engine/physics

// The frame's passes over components that a type may leave out by not overriding their hook.
enum ComponentPass : uint8_t { kUpdatePass = 1, kFixedUpdatePass = 2, kLateUpdatePass = 4, kGuiPass = 8 };

class Component : public Trackable {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *object_; }
    Scene& scene() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and OnCreate first if it never ran); disabling runs OnDisable.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroying() const { return destroying_; }

    // --- lifecycle hooks, empty by default
    virtual void OnCreate() {}  // once, when the object is first active
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}  // once, before the first OnUpdate or OnFixedUpdate
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}

    // --- scheduled calls, owned by this component (they end when it is destroyed)
    void Invoke(std::string name, double delaySeconds, std::function<void()> fn);
    void InvokeRealtime(std::string name, double delaySeconds, std::function<void()> fn);
    void InvokeRepeating(std::string name, double firstDelaySeconds, double intervalSeconds,
                         std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // --- routines; they stop when the object is deactivated or destroyed
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    // --- operations that data names (animation events, scripts): exposed once, usually in the constructor
    void ExposeOperation(std::string name, std::function<void(std::string_view argument)> fn);
    bool CallOperation(std::string_view name, std::string_view argument = {});
    bool HasOperation(std::string_view name) const;

    // A short name for logs and tools ("VnGameSetting"); defaults to the C++ type name.
    virtual std::string TypeName() const;

  private:
    friend class Object;
    friend class Scene;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;        // OnCreate ran
    bool started_ = false;        // OnStart ran
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    // Which of the frame's per-component passes this type overrides (ComponentPass bits); all of them for a
    // component whose type could not be told.
    uint8_t passes_ = 0xFF;
    // In the scene's pass lists as of their last build: only a component that can run is (Scene::Wake
    // marks the lists stale when one that is not comes on).
    bool passListed_ = false;
    std::vector<std::pair<std::string, std::function<void(std::string_view)>>> operations_;
};

}  // namespace pe
