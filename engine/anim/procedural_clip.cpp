/*
 * Builds a clip from small motion functions and plays them back. The helper methods each wrap a
 * formula in a lambda and pass it to Add, which ties it to a node's slot; Sample later runs the
 * lambdas in the order they were added and combines their results per slot. Blend stands apart and
 * mixes two finished offsets.
 */
#include "engine/anim/clip.h"

namespace pe {

namespace {

// A whole number of cycles makes the value at t = 1 meet the one at t = 0, so a loop has no jump.
// A phase of 0.25 starts at the peak, sin(π/2) = 1.
float Wave(float t, float phase, float cycles) { return std::sin(2.0f * kPi * (cycles * t + phase)); }

// Smoothstep, so a one-shot move starts and stops without a jolt.
float Ease(float t) {
    t = Clamp01(t);
    // At t = 0.25 this gives 0.0625 · 2.5 = 0.156, so a turn from 0 to 90 degrees has reached
    // about 14.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

NodePose Blend(const NodePose& a, const NodePose& b, float weight) {
    weight = Clamp01(weight);
    return NodePose{a.position + (b.position - a.position) * weight,
                    glm::slerp(a.rotation, b.rotation, weight)};
}

int ProceduralClip::SlotOf(const std::string& node) {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == node) return static_cast<int>(i);
    // Slots are only ever appended, so the index held by an Entry stays valid.
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size() - 1);
}

ProceduralClip& ProceduralClip::Add(const std::string& node, Channel channel) {
    channels_.push_back(Entry{SlotOf(node), std::move(channel)});
    return *this;
}

ProceduralClip& ProceduralClip::Swing(const std::string& node, Vec3 axis, float amplitudeDegrees, float phase,
                                      float cycles) {
    // The axis must not be zero: normalizing divides by its length.
    const Vec3 unit = glm::normalize(axis);
    return Add(node, [=](float t) {
        return NodePose{Vec3(0), glm::angleAxis(amplitudeDegrees * kDegToRad * Wave(t, phase, cycles), unit)};
    });
}

ProceduralClip& ProceduralClip::Bob(const std::string& node, Vec3 amplitude, float phase, float cycles) {
    return Add(node, [=](float t) {
        return NodePose{amplitude * Wave(t, phase, cycles), kIdentityRotation};
    });
}

ProceduralClip& ProceduralClip::Turn(const std::string& node, Vec3 axis, float fromDegrees, float toDegrees) {
    const Vec3 unit = glm::normalize(axis);
    return Add(node, [=](float t) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * Ease(t);
        return NodePose{Vec3(0), glm::angleAxis(degrees * kDegToRad, unit)};
    });
}

ProceduralClip& ProceduralClip::Move(const std::string& node, Vec3 from, Vec3 to) {
    return Add(node, [=](float t) { return NodePose{from + (to - from) * Ease(t), kIdentityRotation}; });
}

void ProceduralClip::Sample(float normalizedTime, std::span<NodePose> out) const {
    // The channels below accumulate, so leftovers in the caller's buffer must go first.
    for (auto& pose : out) pose = NodePose{};
    for (const auto& entry : channels_) {
        const NodePose p = entry.channel(normalizedTime);
        NodePose& slot = out[static_cast<std::size_t>(entry.slot)];
        slot.position += p.position;
        // Order matters: a later channel turns about axes already turned by the earlier ones.
        slot.rotation = slot.rotation * p.rotation;
    }
}

}  // namespace pe
