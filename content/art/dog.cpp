/*
 * Makes the dog's animator controller out of shared animal clips for idle, walk and trot and two
 * clips posed here, the point and the bark. Speed moves the dog between the three gaits, Attack
 * pulls it from a gait into the point and holds it there, and the Bark trigger interrupts any
 * state. Both the point and the bark can leave through Idle, from which Speed picks the gait
 * again.
 */
#include "content/art/dog.h"

#include <cmath>

#include "content/art/animals.h"
#include "content/art/clip_states.h"
#include "engine/anim/clip.h"

namespace art {
namespace {

using pe::NodePose;
using pe::ProceduralClip;
using pe::Vec3;

const Vec3 kPitch(1, 0, 0);
const Vec3 kYaw(0, 1, 0);

NodePose Turned(Vec3 axis, float degrees) {
    return NodePose{Vec3(0), glm::angleAxis(degrees * pe::kDegToRad, axis)};
}
// Eases in over the first fifth of the pass and holds.
float Settle(float t) { return std::min(1.0f, t * 5); }

// Nose forward and low, the left forepaw lifted and folded, the tail a straight line behind.
std::shared_ptr<const pe::Clip> PointClip() {
    auto c = std::make_shared<ProceduralClip>();
    c->Add("Neck", [](float t) { return Turned(kPitch, 22 * Settle(t)); });
    c->Add("Head", [](float t) { return Turned(kPitch, -14 * Settle(t)); });
    // A negative pitch swings the hanging leg forward and a positive one folds the lower leg back
    // under it.
    c->Add("FrontLeftUpper", [](float t) { return Turned(kPitch, -55 * Settle(t)); });
    c->Add("FrontLeftLower", [](float t) { return Turned(kPitch, 95 * Settle(t)); });
    c->Add("Tail1", [](float t) { return Turned(kPitch, -30 * Settle(t)); });
    // A quiver of the tail's tip: the dog is tense, not asleep.
    c->Swing("Tail3", kYaw, 3, 0, 6);
    return c;
}

// Two sharp barks: the head jerks up and the jaw snaps open with each.
std::shared_ptr<const pe::Clip> BarkClip() {
    auto c = std::make_shared<ProceduralClip>();
    // The sine runs twice per pass and its negative halves are cut to zero, which leaves two
    // pulses, peaking at t = 0.125 and 0.625. Squaring narrows them into snaps. In the 0.6 second
    // state they come at about 0.075 and 0.375 seconds.
    auto pulse = [](float t) {
        const float a = std::max(0.0f, std::sin(2 * pe::kPi * t * 2));
        return a * a;
    };
    c->Add("Neck", [pulse](float t) { return Turned(kPitch, -18 * pulse(t)); });
    c->Add("Jaw", [pulse](float t) { return Turned(kPitch, 35 * pulse(t)); });
    c->Add("Body", [pulse](float t) {
        return NodePose{Vec3(0, 0, -0.03f * pulse(t)), pe::kIdentityRotation};
    });
    return c;
}

}  // namespace

std::shared_ptr<pe::AnimatorController> DogController() {
    auto c = std::make_shared<pe::AnimatorController>("Dog controller");
    c->AddFloat("Speed");
    c->AddBool("Normal");
    c->AddBool("Search");
    c->AddBool("Attack");
    c->AddTrigger("Bark");
    const float walk = WalkSpeed(Species::Dog), trot = RunSpeed(Species::Dog);
    const float hip = 0.55f;
    auto state = [&](const char* name, float length, bool loop, std::shared_ptr<const pe::Clip> clip) {
        art::AddClipState(*c, name, length, loop, std::move(clip));
    };
    state("Idle", 3, true, AnimalClip(Species::Dog, Motion::Idle));
    // One pass covers 1.6 hip heights, 0.88 metres, at walking speed; at 1.1 metres per second it
    // would last 0.8 seconds. The trot covers 2.6 hip heights, 1.43 metres.
    state("Walk", 1.6f * hip / walk, true, AnimalClip(Species::Dog, Motion::Walk));
    state("Trot", 2.6f * hip / trot, true, AnimalClip(Species::Dog, Motion::Run));
    state("Point", 2, true, PointClip());
    state("Bark", 0.6f, false, BarkClip());

    using pe::Condition;
    const float walkAbove = walk * 0.15f, trotAbove = (walk + trot) * 0.5f;
    // Each gait change also requires Attack to be false, so it cannot compete with the move to
    // Point while Attack is held.
    const auto gait = [&](const char* from, const char* to, Condition when) {
        c->AddTransition(from, to,
                         {.conditions = {Condition::IsFalse("Attack"), when}, .durationSeconds = 0.2f});
    };
    gait("Idle", "Walk", Condition::Greater("Speed", walkAbove));
    gait("Walk", "Idle", Condition::Less("Speed", walkAbove));
    gait("Walk", "Trot", Condition::Greater("Speed", trotAbove));
    gait("Trot", "Walk", Condition::Less("Speed", trotAbove));
    for (const char* from : {"Idle", "Walk", "Trot"})
        c->AddTransition(from, "Point",
                         {.conditions = {Condition::IsTrue("Attack")}, .durationSeconds = 0.25f});
    c->AddTransition("Point", "Idle",
                     {.conditions = {Condition::IsFalse("Attack")}, .durationSeconds = 0.3f});
    c->AddAnyStateTransition("Bark", {.conditions = {Condition::Triggered("Bark")}, .durationSeconds = 0.1f});
    // The bark plays its whole pass before leaving. The two exits test Attack for opposite values,
    // so its value at that moment decides between Point and Idle.
    c->AddTransition(
        "Bark", "Point",
        {.conditions = {Condition::IsTrue("Attack")}, .exitTime = 1.0f, .durationSeconds = 0.2f});
    c->AddTransition(
        "Bark", "Idle",
        {.conditions = {Condition::IsFalse("Attack")}, .exitTime = 1.0f, .durationSeconds = 0.2f});
    return c;
}

}  // namespace art
