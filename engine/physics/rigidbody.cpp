/*
 * Holds a body's settings and passes changes on to the physics world while attached. Between
 * OnEnable and OnDisable physics_ is normally set and motion is read live from that world;
 * otherwise the stored fields answer. Setters store their value before notifying, so a detached
 * body keeps it too.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/access.h"

namespace pe {

using physics_detail::Access;

Rigidbody::~Rigidbody() {
    if (physics_) Access::Detach(*physics_, *this);
}

void Rigidbody::OnEnable() {
    physics_ = world().Service<PhysicsWorld>();
    if (physics_) Access::Attach(*physics_, *this);
}

void Rigidbody::OnDisable() {
    if (!physics_) return;
    // Keep the motion, so a body switched off and on again carries on.
    auto m = Access::ReadMotion(*physics_, *this);
    // Must be read before Detach, while the world still holds the body; velocity() and
    // angularVelocity() fall back to these fields once physics_ is null.
    velocity_ = m.linear;
    angularVelocity_ = m.angular;
    Access::Detach(*physics_, *this);
    physics_ = nullptr;
}

void Rigidbody::SettingsChanged() {
    if (physics_) Access::SettingsChanged(*physics_, *this);
}

void Rigidbody::SetMass(float kilograms) {
    // Zero and negative masses become 0.001 kg.
    mass_ = std::max(kilograms, 0.001f);
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again does not notify the world.
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    SettingsChanged();
}

void Rigidbody::SetQueryOnly(bool queryOnly) {
    if (queryOnly_ == queryOnly) return;
    queryOnly_ = queryOnly;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    // Drag is kept within 0 to 1: 1.5 is stored as 1 and -0.2 as 0.
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
    SettingsChanged();
}

Vec3 Rigidbody::velocity() const {
    return physics_ ? Access::ReadMotion(*physics_, *this).linear : velocity_;
}

Vec3 Rigidbody::angularVelocity() const {
    return physics_ ? Access::ReadMotion(*physics_, *this).angular : angularVelocity_;
}

void Rigidbody::SetVelocity(const Vec3& metresPerSecond) {
    // Stored even without a world, so a velocity set while detached is what velocity() returns.
    velocity_ = metresPerSecond;
    if (physics_) Access::WriteMotion(*physics_, *this, &metresPerSecond, nullptr);
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (physics_) Access::WriteMotion(*physics_, *this, nullptr, &radiansPerSecond);
}

// Unlike a velocity, a push is not stored: made while detached, it is lost and not applied on
// enabling.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!physics_) {
        Log::DevWarning(
            Fmt("physics: AddForce on \"{}\", which is in no physics world, does nothing", object().name));
        return;
    }
    Access::Push(*physics_, *this, force, Vec3(0), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (physics_) Access::Push(*physics_, *this, Vec3(0), torque, mode);
}

void Rigidbody::Sleep() {
    sleepRequested_ = true;
    if (physics_) Access::SetSleeping(*physics_, *this, true);
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (physics_) Access::SetSleeping(*physics_, *this, false);
}

bool Rigidbody::IsSleeping() const {
    // While attached, the world's own state counts, whatever was last requested.
    return physics_ ? Access::IsSleeping(*physics_, *this) : sleepRequested_;
}

}  // namespace pe
