// Posing the model: the clips of the playing states, blended during a cross-fade, applied on top of each
// node's rest pose.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace pe {

namespace {

// The animator's own object first, then its descendants depth-first; a path with '/' is taken from the
// animator's object.
Object* FindNode(Object& root, const std::string& name) {
    if (name.find('/') != std::string::npos) return root.FindChild(name);
    Object* found = nullptr;
    root.ForEachInHierarchy(
        [&](Object& o) {
            if (!found && o.name == name) found = &o;
        },
        true);
    return found;
}

// Within rounding of what the node stores (it normalizes rotations again): a part that holds still is
// not moved again every frame.
bool SamePose(const Vec3& position, const Quat& rotation, const Object& node) {
    constexpr float kEps = 1e-6f;  // a micrometre; a ten-thousandth of a degree
    const Vec3 dp = glm::abs(position - node.localPosition());
    const Quat& r = node.localRotation();
    return dp.x <= kEps && dp.y <= kEps && dp.z <= kEps && std::abs(rotation.x - r.x) <= kEps &&
           std::abs(rotation.y - r.y) <= kEps && std::abs(rotation.z - r.z) <= kEps &&
           std::abs(rotation.w - r.w) <= kEps;
}

}  // namespace

void Animator::Bind() {
    bound_ = true;
    rig_.clear();
    rigSlots_.clear();
    if (!controller_) return;
    std::vector<const std::string*> rigNames;
    std::size_t widestClip = 0;
    const auto& states = controller_->states();
    rigSlots_.resize(states.size());
    for (std::size_t si = 0; si < states.size(); ++si) {
        if (!states[si].clip) continue;
        const auto& nodes = states[si].clip->nodes();
        widestClip = std::max(widestClip, nodes.size());
        for (const std::string& name : nodes) {
            int slot = -1;
            for (std::size_t r = 0; r < rigNames.size(); ++r)
                if (*rigNames[r] == name) slot = static_cast<int>(r);
            if (slot < 0) {
                if (Object* node = FindNode(object(), name)) {
                    rig_.push_back(RigNode{Ref<Object>(node), node->localPosition(), node->localRotation()});
                    rigNames.push_back(&name);
                    slot = static_cast<int>(rig_.size() - 1);
                } else {
                    controller_->WarnOnce(Fmt("node:{}:{}", object().name, name),
                                          Fmt("animator '{}': '{}' has no node '{}'; that part stays still",
                                              controller_->name(), object().name, name));
                }
            }
            rigSlots_[si].push_back(slot);
        }
    }
    clipScratch_.assign(widestClip, NodePose{});
    offsetsA_.assign(rig_.size(), NodePose{});
    offsetsB_.assign(rig_.size(), NodePose{});
}

void Animator::Unbind() {
    for (const RigNode& r : rig_)
        if (Object* node = r.node.Get()) node->SetLocalPose(r.restPosition, r.restRotation);
    rig_.clear();
    rigSlots_.clear();
    bound_ = false;
}

void Animator::SampleInto(const Playing& p, std::vector<NodePose>& rigOffsets) {
    const AnimatorState& s = StateOf(p);
    if (!s.clip) return;
    const std::vector<int>& slots = rigSlots_[static_cast<std::size_t>(p.state)];
    const std::size_t n = std::min(slots.size(), s.clip->nodes().size());
    if (clipScratch_.size() < s.clip->nodes().size()) clipScratch_.resize(s.clip->nodes().size());
    const double t = s.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
    s.clip->Sample(static_cast<float>(t), std::span<NodePose>(clipScratch_.data(), s.clip->nodes().size()));
    for (std::size_t i = 0; i < n; ++i)
        if (slots[i] >= 0) rigOffsets[static_cast<std::size_t>(slots[i])] = clipScratch_[i];
}

void Animator::ApplyPose() {
    if (!bound_) Bind();
    if (rig_.empty()) return;
    // Every bound node is written, so a part that only another state moves goes back to rest.
    std::fill(offsetsA_.begin(), offsetsA_.end(), NodePose{});
    SampleInto(current_, offsetsA_);
    const float weight = transitionWeight();
    if (inTransition_) {
        std::fill(offsetsB_.begin(), offsetsB_.end(), NodePose{});
        SampleInto(next_, offsetsB_);
    }
    for (std::size_t j = 0; j < rig_.size(); ++j) {
        Object* node = rig_[j].node.Get();
        if (!node) continue;
        const NodePose offset = inTransition_ ? Blend(offsetsA_[j], offsetsB_[j], weight) : offsetsA_[j];
        const Vec3 position = rig_[j].restPosition + offset.position;
        const Quat rotation = rig_[j].restRotation * offset.rotation;
        // Unchanged parts keep their pose version, so colliders and batches that follow them stay put.
        if (!SamePose(position, rotation, *node)) node->SetLocalPose(position, rotation);
    }
}

}  // namespace pe
