/*
 * Implements the object tree: parent and child links, active flags, component attachment and a
 * transform stored relative to the parent. Pose setters change the local values and call
 * MarkPoseDirty, which raises the version counts and marks the cached world matrices from here
 * down as stale; LocalToWorld, rotation and lossyScale rebuild them on demand, parents first.
 * SetParent has to keep the links, the counts, the cache and the active state in step.
 * RefreshActive carries a change of active state down the tree, waking or disabling components on
 * the way.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace pe {

Object::Object(Scene& scene, std::string objectName) : scene_(&scene), name(std::move(objectName)) {}

Object::~Object() = default;

World& Object::world() const { return scene_->world(); }

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first child with a matching name that is not being destroyed at each step, and does
// not go back to try a namesake: "a/b" fails if the first "a" has no "b". An empty path gives this
// object itself.
Object* Object::FindChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : at->children_)
            if (!c->destroying_ && c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so index is the final place: moving A to 2 in A, B, C gives B, C,
    // A, and 99 gives the same.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool Object::IsChildOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values and version are read while the old parent is still linked; afterwards the
    // getters would answer for the new chain.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    const uint64_t versionBefore = poseVersion();
    if (parent_) {
        ++root().belowVersion_;  // the old tree loses this branch
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        if (parent_) {
            Quat parentRot = parent_->rotation();
            Vec3 parentScale = parent_->lossyScale();
            localPosition_ = parent_->InverseTransformPoint(pos);
            localRotation_ = glm::inverse(parentRot) * rot;
            // An axis where the parent's scale is 0 takes the world scale as it is, which avoids
            // dividing by zero.
            localScale_ = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                               parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                               parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        } else {
            localPosition_ = pos;
            localRotation_ = rot;
            localScale_ = scale;
        }
    }
    // The new parent chain may add up to less than the old one: lift this object's own count so that
    // its version, and with it every descendant's, still goes up.
    const uint64_t ancestors = parent_ ? parent_->poseVersion() : 0;
    // With an old version of 10, 3 from the new ancestors and an own count of 2, the sum would
    // fall to 5. The own count becomes 8, and MarkPoseDirty then makes the total 12.
    if (versionBefore + 1 > ancestors + localVersion_) localVersion_ = versionBefore + 1 - ancestors;
    // Needed even when the world pose is kept: a clean object under a dirty parent would break the
    // rule InvalidateWorldMatrix relies on.
    MarkPoseDirty();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    // Children take only this flag from above, so an unchanged value ends the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        scene_->Wake(*this);
    } else {
        // Loops by index and reads the size each time, as OnDisable may add components and make
        // the vector reallocate.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.enabledCalled_) {
                // Cleared before the call so that a nested deactivation cannot run OnDisable
                // twice.
                c.enabledCalled_ = false;
                c.OnDisable();
            }
            world().scheduler().StopAll(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void Object::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->Register(ref);
    if (activeInHierarchy_) scene_->Wake(ref);
}

int Object::CallOperation(std::string_view opName, std::string_view argument) {
    int n = 0;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroying_ && components_[i]->CallOperation(opName, argument)) ++n;
    return n;
}

// --- transform

void Object::MarkPoseDirty() {
    ++localVersion_;
    if (parent_) ++root().belowVersion_;
    InvalidateWorldMatrix();
}

void Object::InvalidateWorldMatrix() {
    // Already dirty: so is everything below (see worldDirty_), inactive ragdolls included.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Object* c : children_) c->InvalidateWorldMatrix();
}

void Object::UpdateWorldMatrix() const {
    // Translation * rotation * scale, written out.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    Mat4 local(Vec4(r[0] * localScale_.x, 0), Vec4(r[1] * localScale_.y, 0), Vec4(r[2] * localScale_.z, 0),
               Vec4(localPosition_, 1));
    if (parent_) {
        // Must come first: LocalToWorld refreshes the parent's worldRotation_ and worldScale_,
        // which the next two lines read directly.
        worldMatrix_ = parent_->LocalToWorld() * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied per axis, so any skew from a rotated child under uneven scale is left out;
        // only the matrix holds it.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldMatrix_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

const Mat4& Object::LocalToWorld() const {
    if (worldDirty_) UpdateWorldMatrix();
    return worldMatrix_;
}

Mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void Object::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkPoseDirty();
}
void Object::SetLocalRotation(const Quat& r) {
    localRotation_ = glm::normalize(r);
    MarkPoseDirty();
}
void Object::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkPoseDirty();
}
void Object::SetLocalPose(const Vec3& p, const Quat& r) {
    localPosition_ = p;
    localRotation_ = glm::normalize(r);
    MarkPoseDirty();
}

Vec3 Object::position() const { return parent_ ? Vec3(LocalToWorld()[3]) : localPosition_; }

Quat Object::rotation() const {
    if (!parent_) return localRotation_;
    if (worldDirty_) UpdateWorldMatrix();
    return worldRotation_;
}

Vec3 Object::lossyScale() const {
    if (!parent_) return localScale_;
    if (worldDirty_) UpdateWorldMatrix();
    return worldScale_;
}

void Object::SetPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkPoseDirty();
}

void Object::SetRotation(const Quat& r) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
    MarkPoseDirty();
}

void Object::SetPose(const Vec3& p, const Quat& r) {
    SetPosition(p);
    SetRotation(r);
}

Vec3 Object::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Object::InverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(WorldToLocal() * Vec4(worldPoint, 1));
}

Vec3 Object::TransformDirection(const Vec3& local) const { return rotation() * local; }

Vec3 Object::eulerAngles() const {
    // Inverse of EulerDegrees (yaw about Y, then pitch about X, then roll about Z).
    glm::mat3 m = glm::mat3_cast(rotation());
    // m[2] is the forward axis. Rounding can push its y just past 1, where asin gives NaN, hence
    // the clamp. Forward (0, -0.5, 0.866) gives pitch 30; a pitch of -30 is returned as 330.
    float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float yaw = std::atan2(m[2][0], m[2][2]);
    float roll = std::atan2(m[0][1], m[1][1]);
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return Vec3(wrap(pitch * kRadToDeg), wrap(yaw * kRadToDeg), wrap(roll * kRadToDeg));
}

void Object::LookAt(const Vec3& worldTarget, const Vec3& upDir) {
    Vec3 d = worldTarget - position();
    // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, upDir));
}

void Object::Translate(const Vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled: at yaw 90, (0, 0, 1) moves one unit along world +X.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Object::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    Quat q = EulerDegrees(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    // The right-hand factor applies first: q on the left turns about world axes, on the right
    // about the object's own.
    SetRotation(worldSpace ? q * rotation() : rotation() * q);
}

}  // namespace pe
