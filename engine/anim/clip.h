#pragma once
// Clips: what a state does to a model. A clip is a function of normalized time (0..1 over one pass)
// that gives local offsets for named nodes; the animator applies them on top of each node's rest pose.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pe {

// An offset from a node's rest pose: the node's local position becomes rest + position, its local
// rotation rest * rotation.
struct NodePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// Blends two offsets: weight 0 gives `a`, 1 gives `b`.
NodePose Blend(const NodePose& a, const NodePose& b, float weight);

class Clip {
  public:
    virtual ~Clip() = default;
    // The nodes this clip moves; slot i of Sample's output belongs to node i. Fixed for the clip's life.
    virtual const std::vector<std::string>& nodes() const = 0;
    // Writes the offset of every node at `normalizedTime` (0..1) into `out` (sized like nodes()).
    virtual void Sample(float normalizedTime, std::span<NodePose> out) const = 0;
};

// A clip made of functions, one or more per node: how bodies built from primitives move.
class ProceduralClip final : public Clip {
  public:
    using Channel = std::function<NodePose(float normalizedTime)>;

    // Adds a channel to `node`; channels of one node add their positions and chain their rotations.
    ProceduralClip& Add(const std::string& node, Channel channel);
    // Rotates `node` about `axis` by amplitude·sin(2π·(cycles·t + phase)) degrees.
    ProceduralClip& Swing(const std::string& node, Vec3 axis, float amplitudeDegrees, float phase = 0,
                          float cycles = 1);
    // Moves `node` by amplitude·sin(2π·(cycles·t + phase)).
    ProceduralClip& Bob(const std::string& node, Vec3 amplitude, float phase = 0, float cycles = 1);
    // Turns `node` from `fromDegrees` to `toDegrees` about `axis` over the pass, eased in and out.
    ProceduralClip& Turn(const std::string& node, Vec3 axis, float fromDegrees, float toDegrees);
    // Moves `node` from `from` to `to` over the pass, eased in and out.
    ProceduralClip& Move(const std::string& node, Vec3 from, Vec3 to);

    const std::vector<std::string>& nodes() const override { return nodes_; }
    void Sample(float normalizedTime, std::span<NodePose> out) const override;

  private:
    struct Entry {
        int slot;
        Channel channel;
    };
    int SlotOf(const std::string& node);

    std::vector<std::string> nodes_;
    std::vector<Entry> channels_;
};

}  // namespace pe
