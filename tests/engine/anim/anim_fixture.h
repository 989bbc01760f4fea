#pragma once
// A headless world with the animator system, and a model that records the operations its animation
// events call.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace animtest {

// Exposes the named operations and records each call as "name" or "name:argument", in order.
class Receiver : public pe::Component {
  public:
    explicit Receiver(const std::vector<std::string>& operations) {
        for (const std::string& op : operations)
            ExposeOperation(op, [this, op](std::string_view argument) {
                calls.push_back(argument.empty() ? op : op + ":" + std::string(argument));
                if (onCall) onCall(op);
            });
    }
    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += (c == op || c.starts_with(op + ":")) ? 1 : 0;
        return n;
    }
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
};

struct Model {
    pe::Object* root = nullptr;
    pe::Animator* animator = nullptr;
    Receiver* receiver = nullptr;
    pe::Object* Node(const std::string& name) const { return root->FindChild(name); }
};

struct AnimWorld : support::TestWorld {
    explicit AnimWorld(double frameSeconds = 1.0 / 60)
        : TestWorld({}, frameSeconds), frameSeconds(frameSeconds) {
        Add<pe::AnimatorSystem>();
        world.LoadSceneNow("anim", [](pe::Scene&) {});
    }

    // "model" with child nodes, a receiver for `operations`, and an animator playing `controller`.
    Model Spawn(pe::AnimatorControllerRef controller, const std::vector<std::string>& operations = {},
                const std::vector<std::string>& nodes = {}) {
        Model m;
        m.root = &world.activeScene().Create("model");
        for (const auto& n : nodes) world.activeScene().Create(n, m.root);
        m.receiver = &m.root->AddComponent<Receiver>(operations);
        m.animator = &m.root->AddComponent<pe::Animator>();
        m.animator->SetController(std::move(controller));
        return m;
    }

    void StepSeconds(double seconds) { Seconds(seconds); }

    double frameSeconds;
};

// One looping state "loop" of `lengthSeconds`.
inline std::shared_ptr<pe::AnimatorController> LoopController(float lengthSeconds) {
    auto c = std::make_shared<pe::AnimatorController>("loop");
    c->AddState({.name = "loop", .lengthSeconds = lengthSeconds, .loop = true});
    return c;
}

}  // namespace animtest
