// What each motion does to an animal's parts, as procedural clips, and the controller that plays them.
#include <cmath>

#include "content/art/animal_plans.h"
#include "content/art/animals.h"

namespace art {

using detail::Plan;
using pe::NodePose;
using pe::ProceduralClip;
using pe::Vec3;

namespace {

const Vec3 kPitch(1, 0, 0);  // + tips forward parts down and swings hanging legs back
const Vec3 kYaw(0, 1, 0);
const Vec3 kRoll(0, 0, 1);

float Wave(float t, float phase = 0) { return std::sin(2 * pe::kPi * (t + phase)); }
// 0 at the ends of the pass, 1 in the middle, eased.
float Hump(float t) { return std::sin(pe::kPi * std::clamp(t, 0.0f, 1.0f)); }
// angleAxis needs an axis of unit length, which the three constants above have. The zero vector
// means the part turns without being moved.
NodePose Turned(Vec3 axis, float degrees) {
    return NodePose{Vec3(0), glm::angleAxis(degrees * pe::kDegToRad, axis)};
}

struct LegNames {
    std::string upper, lower, foot;
};

// The part names must match the nodes the body builder creates. AddHitZones also picks legs by the
// endings "Thigh" and "Upper", so a renaming has to reach there too.
std::vector<std::pair<LegNames, float>> LegsOf(const Plan& p) {
    // Each leg with its phase in the stride: diagonal pairs move together on four legs.
    if (p.biped)
        return {{{"LeftThigh", "LeftShin", "LeftFoot"}, 0.0f},
                {{"RightThigh", "RightShin", "RightFoot"}, 0.5f}};
    return {{{"BackLeftThigh", "BackLeftShin", "BackLeftFoot"}, 0.0f},
            {{"BackRightThigh", "BackRightShin", "BackRightFoot"}, 0.5f},
            {{"FrontLeftUpper", "FrontLeftLower", "FrontLeftFoot"}, 0.5f},
            {{"FrontRightUpper", "FrontRightLower", "FrontRightFoot"}, 0.0f}};
}

// Shared by Walk and Run, which differ in the amounts they pass. It leaves "Body" and "Jaw"
// untouched, so a caller can pose those on top, as Run does with its lean.
void Gait(ProceduralClip& c, const Plan& p, float swingDegrees, float bobMetres, float tailDegrees) {
    for (const auto& [leg, phase] : LegsOf(p)) {
        c.Swing(leg.upper, kPitch, swingDegrees, phase);
        // The knee bends while the foot swings forward, never backwards.
        const float ph = phase;
        const float bend = swingDegrees * 1.2f;
        // max cuts off half of the wave, so the joint bends one way and stays straight for half
        // the stride. A walk swing of 24 gives a bend of 28.8 degrees: at phase 0 it is full at t
        // = 0, gone by 0.25 and returns after 0.75. The values are captured by copy because the
        // clip calls this long after the loop has ended.
        c.Add(leg.lower,
              [ph, bend](float t) { return Turned(kPitch, -bend * std::max(0.0f, Wave(t, ph + 0.25f))); });
        // Half a cycle away from the thigh and half as wide, so the foot turns against the leg and
        // stays nearer to level.
        c.Swing(leg.foot, kPitch, swingDegrees * 0.5f, phase + 0.5f);
    }
    // Two footfalls per stride lift the body twice.
    c.Bob("Hips", Vec3(0, bobMetres, 0), 0.25f, 2);
    c.Swing("Hips", kRoll, p.biped ? 3.0f : 1.5f, 0);
    // The swing widens towards the tip, 8, 10.4 and 12.8 degrees at a walk, and the stepped phases
    // make the bend travel along the tail instead of swinging it like a rod.
    c.Swing("Tail1", kYaw, tailDegrees, 0.1f);
    c.Swing("Tail2", kYaw, tailDegrees * 1.3f, 0.25f);
    c.Swing("Tail3", kYaw, tailDegrees * 1.6f, 0.4f);
    c.Swing("Neck", kPitch, 3.0f, 0.3f, 2);
    c.Swing("Head", kYaw, 2.0f, 0.0f);
    if (p.biped) {
        // Each arm is half a cycle away from the leg on its own side, which has phase 0 on the
        // left and 0.5 on the right.
        c.Swing("LeftArm", kPitch, 8, 0.5f);
        c.Swing("RightArm", kPitch, 8, 0.0f);
    }
}

std::shared_ptr<ProceduralClip> Make(Species species, Motion motion) {
    const Plan& p = detail::PlanOf(species);
    auto c = std::make_shared<ProceduralClip>();
    // Distances are given as fractions of the hip height, so small and large animals move in
    // proportion.
    const float H = p.hipHeight;
    switch (motion) {
        case Motion::Idle:
            c->Bob("Body", Vec3(0, H * 0.008f, 0), 0, 2);  // breathing
            c->Swing("Tail2", kYaw, 6, 0);
            c->Swing("Tail3", kYaw, 9, 0.2f);
            c->Swing("Head", kYaw, 18, 0);  // looks about
            c->Swing("Neck", kPitch, 3, 0.25f);
            break;
        case Motion::Walk:
            Gait(*c, p, 24, H * 0.025f, 8);
            break;
        case Motion::Run:
            Gait(*c, p, 40, H * 0.05f, 5);
            c->Add("Body", [](float) { return Turned(kPitch, 6); });  // leans into the run
            break;
        case Motion::Attack:
            // The feature flags are tested before the leg count, so a two-legged animal with a
            // dome butts instead of biting.
            if (p.features & detail::kDome) {
                // A head-butt: the neck drops level and the body drives forward.
                c->Add("Neck", [](float t) { return Turned(kPitch, 45 * Hump(t)); });
                c->Add("Hips", [H](float t) {
                    return NodePose{Vec3(0, 0, H * 0.25f * Hump(t)), pe::kIdentityRotation};
                });
            } else if (p.features & detail::kFrill) {
                // Horns down, then a toss upwards.
                c->Add("Neck", [](float t) {
                    // Hump clamps its input, so the first term lowers the neck until t = 0.625 and
                    // then stays at 0. The second starts at 0.6 and peaks at 0.8, where the neck
                    // is tossed up by 15 degrees.
                    return Turned(kPitch, 25 * Hump(t * 1.6f) - 15 * Hump((t - 0.6f) * 2.5f));
                });
                c->Add("Head", [](float t) { return Turned(kPitch, 15 * Hump(t * 1.6f)); });
            } else if (p.biped) {
                // A lunge and a bite.
                c->Add("Neck", [](float t) { return Turned(kPitch, 30 * Hump(t)); });
                c->Add("Head", [](float t) { return Turned(kPitch, -12 * Hump(t)); });
                // The jaw runs ahead of the lunge: widest at t = 0.36 and shut by 0.71, while the
                // neck is deepest at 0.5 and still on its way back.
                c->Add("Jaw", [](float t) { return Turned(kPitch, 40 * Hump(t * 1.4f)); });
                c->Add("Body", [](float t) { return Turned(kPitch, 8 * Hump(t)); });
            } else {
                // A kick or a tail swipe: what a plant-eater has.
                c->Add("Tail1", [](float t) { return Turned(kYaw, 35 * Wave(t)); });
                // Follows the tail's root a tenth of a pass later, for a whipping motion.
                c->Add("Tail2", [](float t) { return Turned(kYaw, 25 * Wave(t, -0.1f)); });
                c->Add("Neck", [](float t) { return Turned(kPitch, -10 * Hump(t)); });
            }
            break;
        case Motion::Damage:
            // A flinch: head thrown back, body rolled away from the blow.
            c->Add("Neck", [](float t) { return Turned(kPitch, -18 * Hump(t)); });
            c->Add("Hips", [](float t) { return Turned(kRoll, 7 * Hump(t)); });
            c->Add("Tail1", [](float t) { return Turned(kYaw, 12 * Hump(t)); });
            break;
        case Motion::Death: {
            // Falls onto its side and settles; one-shot, the last pose holds.
            const float drop = H - p.bodyRadius * 0.95f;
            c->Turn("Hips", kRoll, 0, 82);
            // Lowers the hips to just under one body radius above the ground, where a body on its
            // side rests. With a hip height of 2 and a radius of 0.5 the drop is 1.525, leaving
            // 0.475.
            c->Move("Hips", Vec3(0), Vec3(0, -drop, 0));
            c->Turn("Neck", kPitch, 0, 20);
            c->Turn("Jaw", kPitch, 0, 18);
            for (const auto& [leg, phase] : LegsOf(p)) {
                // The stride phase is borrowed here to tell legs apart, so that the left and right
                // of a pair end up splayed instead of parallel.
                c->Turn(leg.upper, kPitch, 0, phase > 0 ? 20.0f : -15.0f);
                c->Turn(leg.lower, kPitch, 0, -10.0f);
            }
            break;
        }
        case Motion::Eat:
            c->Add("Neck", [](float t) {
                // Down, a few nibbles, up again.
                float down = std::clamp(std::min(t, 1 - t) * 5, 0.0f, 1.0f);
                // The factor down climbs to 1 over the first fifth of the pass and falls over the
                // last, so in a 4 s pass the head is low for 2.4 s. Scaling the nibble by it too
                // brings the neck to exactly 0 at both ends, which keeps the loop smooth.
                return Turned(kPitch, 55 * down + 4 * Wave(t, 0) * down);
            });
            c->Add("Jaw", [](float t) { return Turned(kPitch, 10 * std::max(0.0f, Wave(t * 4))); });
            break;
    }
    return c;
}

}  // namespace

std::shared_ptr<const pe::Clip> AnimalClip(Species species, Motion motion) { return Make(species, motion); }

// Builds a new controller and new clips on every call; ControllerFor keeps one per species so that
// copies of an animal share it.
std::shared_ptr<pe::AnimatorController> AnimalController(Species species) {
    const Plan& p = detail::PlanOf(species);
    auto c = std::make_shared<pe::AnimatorController>(std::string(SpeciesName(species)) + " controller");
    c->AddFloat("Speed");
    // Parameters and states share names: the bool "Attack" holds the looping Attack state, while
    // the triggers "attack1" and "attack2" start one-shot states. Letter case tells them apart.
    c->AddBool("Attack");
    c->AddTrigger("attack1");
    c->AddTrigger("attack2");
    // A stride covers about 1.6 hip heights walking and 2.6 running; the pass lengths follow from the speeds.
    const float walkPass = 1.6f * p.hipHeight / p.walkSpeed;
    // Speeds come from the body plan and must be above zero, since they divide here. A hip height
    // of 1.5 m at 6 m/s gives a pass of 0.65 s. If an animal moves at another speed than its
    // plan's, its feet slide.
    const float runPass = 2.6f * p.hipHeight / p.runSpeed;
    auto state = [&](Motion m, float length, bool loop) {
        pe::AnimatorState s;
        // The transitions below refer to states by literal name, so those literals must equal what
        // MotionName returns.
        s.name = MotionName(m);
        s.lengthSeconds = length;
        s.loop = loop;
        s.clip = AnimalClip(species, m);
        c->AddState(std::move(s));
    };
    state(Motion::Idle, 3.0f, true);
    state(Motion::Walk, walkPass, true);
    state(Motion::Run, runPass, true);
    state(Motion::Attack, 1.0f, true);
    {
        pe::AnimatorState s;
        s.name = "attack1";
        s.lengthSeconds = 0.9f;
        s.clip = AnimalClip(species, Motion::Attack);
        c->AddState(s);
        // Reuses the same record, so attack2 plays attack1's clip, stretched from 0.9 s to 1.2 s.
        s.name = "attack2";
        s.lengthSeconds = 1.2f;
        c->AddState(s);
    }
    state(Motion::Damage, 0.6f, false);
    // No transition below leads into Damage, Death or Eat, so they have to be started directly.
    // Death also gets no exit of its own, which lets its last pose hold.
    state(Motion::Death, 1.6f, false);
    state(Motion::Eat, 4.0f, true);

    using pe::Condition;
    const float walkAbove = p.walkSpeed * 0.15f;
    // Halfway between the two gaits: a walk of 2 and a run of 7 switch at 4.5, and walking starts
    // above 0.3. The same limits serve both directions.
    const float runAbove = (p.walkSpeed + p.runSpeed) * 0.5f;
    c->AddTransition("Idle", "Walk",
                     {.conditions = {Condition::Greater("Speed", walkAbove)}, .durationSeconds = 0.25f});
    c->AddTransition("Eat", "Walk",
                     {.conditions = {Condition::Greater("Speed", walkAbove)}, .durationSeconds = 0.3f});
    c->AddTransition("Walk", "Idle",
                     {.conditions = {Condition::Less("Speed", walkAbove)}, .durationSeconds = 0.25f});
    // Idle and Run are not linked directly, so an animal that bolts from rest or stops dead passes
    // through Walk.
    c->AddTransition("Walk", "Run",
                     {.conditions = {Condition::Greater("Speed", runAbove)}, .durationSeconds = 0.2f});
    c->AddTransition("Run", "Walk",
                     {.conditions = {Condition::Less("Speed", runAbove)}, .durationSeconds = 0.25f});
    for (const char* from : {"Idle", "Walk", "Run", "Eat"})
        c->AddTransition(from, "Attack",
                         {.conditions = {Condition::IsTrue("Attack")}, .durationSeconds = 0.15f});
    // Leaves as soon as the bool clears, even in the middle of a bite, and reaches Walk or Run
    // again by way of Idle.
    c->AddTransition("Attack", "Idle",
                     {.conditions = {Condition::IsFalse("Attack")}, .durationSeconds = 0.2f});
    c->AddAnyStateTransition("attack1",
                             {.conditions = {Condition::Triggered("attack1")}, .durationSeconds = 0.1f});
    c->AddAnyStateTransition("attack2",
                             {.conditions = {Condition::Triggered("attack2")}, .durationSeconds = 0.1f});
    // With no condition, exitTime 1.0 alone ends these states, after one full pass.
    for (const char* oneShot : {"attack1", "attack2", "Damage"})
        c->AddTransition(oneShot, "Idle", {.exitTime = 1.0f, .durationSeconds = 0.2f});
    return c;
}

}  // namespace art
