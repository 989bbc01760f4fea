// The animator: a herd of animals walking with a 12-part procedural body, cross-fading between walk and
// run and firing footstep events, stepped as the world steps it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace {

// Times world frames for a herd in which each animal is a root object with a footstep counter, an
// animator and one child per name in this list. The clips address body parts by the same names, so
// list and children must agree. All the animals share one controller, and flipping their Speed
// parameter during the timed loop keeps cross-fades going. A second variant leaves the clips out,
// so that the cost of posing bodies shows as the difference.
const char* const kParts[] = {"body",  "neck",  "head",  "jaw",   "tail1", "tail2",
                              "legFL", "legFR", "legBL", "legBR", "armL",  "armR"};

// Without clips the states, transitions and events stay the same and only the clip pointers are
// null.
std::shared_ptr<pe::AnimatorController> HerdController(bool withClips) {
    auto gait = [withClips](float strideDegrees) -> std::shared_ptr<const pe::Clip> {
        if (!withClips) return nullptr;
        auto clip = std::make_shared<pe::ProceduralClip>();
        clip->Bob("body", {0, 0.05f, 0}, 0, 2);
        // The 12 must match the length of kParts. The last argument alternates between 0 and 0.5,
        // so legFL at index 6 gets 0 and legFR at index 7 gets 0.5.
        for (int i = 0; i < 12; ++i)
            clip->Swing(kParts[i], {1, 0, 0}, strideDegrees, static_cast<float>(i % 2) * 0.5f);
        return clip;
    };
    auto c = std::make_shared<pe::AnimatorController>("herd");
    c->AddFloat("Speed", 1.0f);
    c->AddState(
        {.name = "walk", .lengthSeconds = 1.2f, .loop = true, .speedParameter = "Speed", .clip = gait(20)});
    c->AddState({.name = "run", .lengthSeconds = 0.6f, .loop = true, .clip = gait(40)});
    // The herd uses only the speeds 1 and 2, one on each side of 1.5, so one of the two conditions
    // always holds. A fade of 0.3 s is 18 frames, well within the 120 between switches.
    c->AddTransition("walk", "run",
                     {.conditions = {pe::Condition::Greater("Speed", 1.5f)}, .durationSeconds = 0.3f});
    c->AddTransition("run", "walk",
                     {.conditions = {pe::Condition::Less("Speed", 1.5f)}, .durationSeconds = 0.3f});
    c->AddEvent("walk", 0.0f, "OnStep");
    c->AddEvent("walk", 0.5f, "OnStep");
    c->AddEvent("run", 0.5f, "OnStep");
    return c;
}

struct Feet : pe::Component {
    int steps = 0;
    Feet() {
        // The name must match the one given to AddEvent in HerdController, or the footsteps would
        // not reach this counter.
        ExposeOperation("OnStep", [this](std::string_view) { ++steps; });
    }
};

// World frames with `count` animators; every animal changes gait every two seconds, out of step.
void HerdFrame(benchmark::State& state, bool withClips) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    world.AddService(std::make_unique<pe::AnimatorSystem>());
    auto controller = HerdController(withClips);
    const int count = static_cast<int>(state.range(0));
    std::vector<pe::Animator*> animators;
    world.LoadSceneNow("herd", [&](pe::Scene& s) {
        for (int i = 0; i < count; ++i) {
            pe::Object& root = s.Create("animal");
            for (const char* part : kParts) s.Create(part, &root);
            root.AddComponent<Feet>();
            auto& a = root.AddComponent<pe::Animator>();
            a.SetController(controller);
            animators.push_back(&a);
        }
    });
    long frame = 0;
    for (auto _ : state) {
        // Adding i spreads the switches out: animal 0 flips on frames 0 and 120, animal 1 on frame
        // 119. With 1000 animals that makes 8 or 9 flips a frame instead of all at once.
        for (int i = 0; i < count; ++i)
            if ((frame + i) % 120 == 0)
                animators[i]->SetFloat("Speed", animators[i]->GetFloat("Speed") > 1.5f ? 1.0f : 2.0f);
        world.Frame(1.0 / 60);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void HerdWithBodies(benchmark::State& state) { HerdFrame(state, true); }
void HerdStateMachinesOnly(benchmark::State& state) { HerdFrame(state, false); }

BENCHMARK(HerdWithBodies)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HerdStateMachinesOnly)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
