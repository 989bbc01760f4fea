#pragma once
// Scene objects: name, tag, layer, active flag, hierarchy, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {

class Scene;
class World;

// The pose and the flags the frame reads of every object come first, next to each other: a crowd's bones
// are posed, and its roots read by several services, every frame. (Aligning objects to cache lines as
// well made them slower to reach, not faster: the aligned allocations scatter them.)
class Object final : public Trackable {
  public:
    Scene& scene() const { return *scene_; }
    World& world() const;

    // --- active state
    bool activeSelf() const { return activeSelf_; }
    // True when this object and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy has been asked for; the object is removed at the end of the frame.
    bool destroying() const { return destroying_; }

    // --- hierarchy
    Object* parent() const { return parent_; }
    Object& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    const std::vector<Object*>& children() const { return children_; }
    // Direct child by name, or a path of names separated by '/'.
    Object* FindChild(std::string_view path) const;
    // Depth-first, this object first, in hierarchy order.
    template <typename F>
    void ForEachInHierarchy(F&& f, bool includeInactive = true);
    // Moves under `newParent` (nullptr: a root of its scene); keeps the world pose when asked.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Object& other) const;

    // --- transform (local values are relative to the parent)
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    void SetLocalPose(const Vec3& p, const Quat& r);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetPose(const Vec3& p, const Quat& r);
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 eulerAngles() const;  // degrees
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));
    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    // Increases whenever this object's world pose may have changed (its own or a parent's move, or a
    // new parent). It adds up a count of each object's own changes along the parent chain: a walk up to
    // the root, so that moves stay cheap however large the subtree below.
    uint64_t poseVersion() const {
        uint64_t version = 0;
        for (const Object* o = this; o; o = o->parent_) version += o->localVersion_;
        return version;
    }
    // Read on a root, these two tell without a walk that nothing in its tree moved: the count of its own
    // pose changes, and the count of changes anywhere below it (a move, a pose change or a child leaving
    // or joining). An object's pose depends only on its own tree, so while both stay the same, so does
    // the pose of everything in the tree.
    uint64_t ownPoseVersion() const { return localVersion_; }
    uint64_t belowPoseVersion() const { return belowVersion_; }

    // --- components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->passes_ = PassesOf<T>();
        Attach(std::move(c));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        ForEachInHierarchy(
            [&](Object& o) {
                if (!found) found = o.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachInHierarchy(
            [&](Object& o) {
                for (auto* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that exposes it. Returns how many ran.
    int CallOperation(std::string_view name, std::string_view argument = {});

    ~Object() override;

  private:
    friend class Scene;
    friend class Component;
    friend class World;
    Object(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> c);
    // The passes T takes part in. A hook that no class between Component and T declares is still
    // Component's own, empty one: `&T::OnUpdate` then names a member of Component. A hook the lookup
    // cannot reach counts as overridden.
    template <typename T>
    static constexpr uint8_t PassesOf() {
        uint8_t passes = 0;
        if (!requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>; })
            passes |= kUpdatePass;
        if (!requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>; })
            passes |= kFixedUpdatePass;
        if (!requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>; })
            passes |= kLateUpdatePass;
        if (!requires { requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>; })
            passes |= kGuiPass;
        return passes;
    }
    void RefreshActive(bool parentActive);
    void MarkPoseDirty();
    void InvalidateWorldMatrix();
    void UpdateWorldMatrix() const;

    // What a pose, a version walk and the passes read, within the first 128 bytes.
    Object* parent_ = nullptr;
    // Counts changes of this object's own local pose; poseVersion() adds up those of the parent chain.
    // Kept next to parent_: the walk then reads one cache line per object.
    uint64_t localVersion_ = 1;
    // Counts the changes below this object that reached it as their root (see belowPoseVersion()).
    uint64_t belowVersion_ = 0;
    std::vector<Object*> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool created_ = false;  // OnCreate has run for the components present at first activation
    // A dirty object has only dirty descendants: a child's matrix is built from its parent's, which
    // cleans the parent first. So invalidating can stop at the first object that is already dirty.
    mutable bool worldDirty_ = true;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    // Kept with the matrix: the world rotation and scale as rotation() and lossyScale() define them.
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1};
    mutable Mat4 worldMatrix_{1};

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;

  public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31
};

template <typename F>
void Object::ForEachInHierarchy(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(f, includeInactive);
}

}  // namespace pe
