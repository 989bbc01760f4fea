// The firearms' hand animations, made of the model's moving parts: "Model" (the whole weapon), "Bolt"
// (rifles) and "Barrels" (shotguns).
#include <cmath>
#include <memory>

#include "content/weapons/weapon_stats.h"
#include "engine/anim/clip.h"

namespace content::weapons {

namespace {

using pe::NodePose;
using pe::ProceduralClip;
using pe::Vec3;

// Up quickly, down slowly: the shape of a kick.
float Kick(float t) { return t < 0.15f ? t / 0.15f : std::max(0.0f, (1 - t) / 0.85f); }
// 0 at both ends, 1 in the middle third.
float Plateau(float t) {
    if (t < 1.0f / 3) return t * 3;
    if (t > 2.0f / 3) return (1 - t) * 3;
    return 1;
}

NodePose Rotated(Vec3 axis, float degrees) {
    NodePose p;
    p.rotation = glm::angleAxis(degrees * pe::kDegToRad, glm::normalize(axis));
    return p;
}

// The action as it is while cartridges go in: bolt up and back, barrels broken open, pump back.
NodePose OpenAction(Action action, float amount) {
    switch (action) {
        case Action::Bolt: {
            NodePose p = Rotated(Vec3(0, 0, 1), 70 * amount);
            p.position = Vec3(0, 0, -0.07f * amount);
            return p;
        }
        case Action::BreakOpen:
            return Rotated(Vec3(1, 0, 0), 35 * amount);
        case Action::Pump:
            return NodePose{Vec3(0, 0, -0.05f * amount), pe::kIdentityRotation};
        case Action::SemiAuto:
            return NodePose{};
    }
    return NodePose{};
}

const char* ActionNode(Action action) {
    return action == Action::Bolt || action == Action::SemiAuto ? "Bolt" : "Barrels";
}

std::shared_ptr<const pe::Clip> IdleClip() {
    auto clip = std::make_shared<ProceduralClip>();
    clip->Bob("Model", Vec3(0, 0.002f, 0));
    return clip;
}

std::shared_ptr<const pe::Clip> ShotClip() {
    auto clip = std::make_shared<ProceduralClip>();
    clip->Add("Model", [](float t) {
        NodePose p = Rotated(Vec3(1, 0, 0), -6 * Kick(t));
        p.position = Vec3(0, 0.01f * Kick(t), -0.06f * Kick(t));
        return p;
    });
    return clip;
}

// Working the action between shots: open and close again.
std::shared_ptr<const pe::Clip> CycleClip(Action action) {
    auto clip = std::make_shared<ProceduralClip>();
    clip->Add(ActionNode(action), [action](float t) { return OpenAction(action, Plateau(t)); });
    clip->Add("Model", [](float t) { return Rotated(Vec3(0, 0, 1), 8 * Plateau(t)); });
    return clip;
}

// The reload's first part: a whole magazine change, or opening the action for cartridges.
std::shared_ptr<const pe::Clip> ReloadClip(Action action) {
    auto clip = std::make_shared<ProceduralClip>();
    if (action == Action::SemiAuto) {
        clip->Add("Model", [](float t) {
            NodePose p = Rotated(Vec3(0, 0, 1), 30 * Plateau(t));
            p.position = Vec3(0, -0.08f * Plateau(t), 0);
            return p;
        });
        clip->Add("Bolt", [](float t) { return OpenAction(Action::Bolt, t > 0.8f ? (1 - t) * 5 : 0); });
    } else {
        clip->Add(ActionNode(action),
                  [action](float t) { return OpenAction(action, std::min(1.0f, t * 1.5f)); });
        clip->Add("Model", [](float t) { return Rotated(Vec3(0, 0, 1), 20 * std::min(1.0f, t * 1.5f)); });
    }
    return clip;
}

// One cartridge pushed in while the action stays open.
std::shared_ptr<const pe::Clip> LoadOneClip(Action action) {
    auto clip = std::make_shared<ProceduralClip>();
    clip->Add(ActionNode(action), [action](float) { return OpenAction(action, 1); });
    clip->Add("Model", [](float t) {
        NodePose p = Rotated(Vec3(0, 0, 1), 20);
        p.position = Vec3(0, 0, 0.015f * std::sin(t * pe::kPi));
        return p;
    });
    return clip;
}

std::shared_ptr<const pe::Clip> CloseClip(Action action) {
    auto clip = std::make_shared<ProceduralClip>();
    clip->Add(ActionNode(action), [action](float t) { return OpenAction(action, 1 - t); });
    clip->Add("Model", [](float t) { return Rotated(Vec3(0, 0, 1), 20 * (1 - t)); });
    return clip;
}

pe::AnimatorState State(std::string name, float seconds, bool loop, std::shared_ptr<const pe::Clip> clip) {
    pe::AnimatorState s;
    s.name = std::move(name);
    s.lengthSeconds = seconds;
    s.loop = loop;
    s.clip = std::move(clip);
    return s;
}

}  // namespace

pe::AnimatorControllerRef MakeAnimator(const WeaponStats& gun) {
    auto c = std::make_shared<pe::AnimatorController>(gun.name);
    c->AddState(State("idle", 2, true, IdleClip()));
    c->AddState(State("shot", gun.shotSeconds, false, ShotClip()));
    c->AddState(State("bolt", gun.cycleSeconds, false, CycleClip(gun.action)));
    c->AddState(State("reload", gun.reloadSeconds, false, ReloadClip(gun.action)));
    // Aiming: the hands hold still.
    c->AddState(State("none", 1, true, nullptr));
    c->AddState(State("reload_one", gun.loadOneSeconds, true, LoadOneClip(gun.action)));
    c->AddEvent("reload_one", 0.9f, "OnLoopAnimation");
    c->AddState(State("reload_bolt", gun.closeSeconds, false, CloseClip(gun.action)));
    c->SetDefaultState("idle");
    return c;
}

}  // namespace content::weapons
