#pragma once
// A scene: the objects of one level or screen. The world holds the active scene and the persistent scene
// (objects kept across scene changes).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/template.h"

namespace pe {

class World;

class Scene {
  public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    World& world() const { return *world_; }
    // False while a background load is still building this scene.
    bool loaded() const { return loaded_; }

    // Creates an empty active object (under `parent` when given).
    Object& Create(std::string name, Object* parent = nullptr);
    // Builds a copy of `tmpl` named after it, at the given world pose. Its components wake once the whole
    // tree is built.
    Object& Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                        Object* parent = nullptr);
    Object& Instantiate(const Template& tmpl, Object* parent = nullptr);

    // Root objects in creation order.
    std::vector<Object*> Roots() const;
    // Every live object (not yet being destroyed), in creation order.
    std::vector<Object*> Objects() const;
    int ObjectCount() const;

    // Active object by name (or "a/b" path from a root).
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
                for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }

  private:
    friend class Object;
    friend class Component;
    friend class World;
    friend class BuildScope;

    Object& NewObject(std::string name, Object* parent);
    void Register(Component& c);
    void Wake(Component& c);
    void Wake(Object& o);
    void FlushWakeQueue();
    void Adopt(std::unique_ptr<Object> o);
    std::unique_ptr<Object> Release(Object& o);
    void DropAll();  // every object and component at once (a scene torn down)
    void CompactComponents();
    // The components that have woken and are not being destroyed, in creation order, each with its index
    // into components_. The frame's passes walk these instead of every component: a character's sleeping
    // ragdoll alone holds dozens that never run, and the pointers side by side spare a pass the scattered
    // reads of components_. Rebuilt when a component wakes, leaves components_ or the list is compacted.
    // With a pass (ComponentPass): only those that can run (switched on, on an active object) whose type
    // overrides its hook, and those not started yet.
    struct Listed {
        Component* component;
        std::size_t index;
    };
    const std::vector<Listed>& AwakeComponents(uint8_t pass = 0);

    World* world_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // creation order; null where removed
    bool componentsHaveHoles_ = false;
    std::vector<Listed> awake_;
    std::vector<Listed> awakeUpdate_, awakeFixedUpdate_, awakeLateUpdate_, awakeGui_;
    bool awakeStale_ = true;
    bool awakeStarted_ = false;     // a listed component started: the lists shrink at the next pass
    uint64_t awakeGeneration_ = 0;  // counts rebuilds, so a pass notices one made under it
    int buildDepth_ = 0;            // while > 0 new components wait to wake
    std::vector<Ref<Component>> wakeQueue_;
};

// While a BuildScope is open, components added to the scene wake (OnCreate, OnEnable) only when the
// outermost scope closes, after the builder has set their fields.
class BuildScope {
  public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Scene& scene_;
};

}  // namespace pe
