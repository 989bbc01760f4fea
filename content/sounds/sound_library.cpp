/*
 * Clips are made from a fixed table of named recipes and kept in slots that run parallel to it, so
 * an entry's index finds both its recipe and its cached clip. RegisterSounds first starts
 * background workers that walk the table, then hands the world loaders that look a clip up by
 * name. Workers and loaders meet in Make, whose once-flag lets one thread synthesise while others
 * needing that clip wait. The same call registers the positional source template and, given an
 * audio system, prepares the mixer.
 */
#include "content/sounds/sound_library.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "content/sounds/clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/audio/custom_audio_source.h"

namespace content {

namespace {

using clips::Cry;
using clips::Species;

// The lambdas capture by value because they run long after this call has returned. With `attacks`
// false, "fox" yields just "fox_call" and "fox_death", and asking for "fox_attack" gives nullptr.
void AddSpecies(std::vector<SoundRecipe>& table, const std::string& key, Species species, bool attacks) {
    table.push_back({key + "_call", SoundKind::Voice, [=] { return clips::Voice(species, Cry::Call); }});
    if (attacks)
        table.push_back(
            {key + "_attack", SoundKind::Voice, [=] { return clips::Voice(species, Cry::Attack); }});
    table.push_back({key + "_death", SoundKind::Voice, [=] { return clips::Voice(species, Cry::Death); }});
}

std::vector<SoundRecipe> MakeTable() {
    std::vector<SoundRecipe> t;
    // The first argument is the weight: 0.2 gives a report of 1.3 + 0.4 * 0.2 = 1.38 s, while the
    // sniper's 1.0 gives 1.7 s with a lower crack and boom.
    t.push_back({"shot_rifle", SoundKind::Shot, [] { return clips::RifleShot(0.2f, 501); }});
    t.push_back({"shot_sniper", SoundKind::Shot, [] { return clips::RifleShot(1.0f, 502); }});
    t.push_back({"shot_shotgun", SoundKind::Shot, [] { return clips::ShotgunShot(503); }});
    t.push_back({"dry_fire", SoundKind::Mechanism, clips::DryFire});
    t.push_back({"bolt", SoundKind::Mechanism, clips::Bolt});
    t.push_back({"pump", SoundKind::Mechanism, clips::Pump});
    t.push_back({"reload_rifle", SoundKind::Mechanism, clips::RifleReload});
    t.push_back({"reload_sniper", SoundKind::Mechanism, clips::SniperReload});
    t.push_back({"reload_shotgun", SoundKind::Mechanism, clips::ShotgunReload});
    // `k` sets both the name's suffix and the variant; ShellDrop raises the pitch by 0.07 a step,
    // so shell_2 rings at 1.14 times shell_0.
    for (int k = 0; k < 3; ++k)
        t.push_back({"shell_" + std::to_string(k), SoundKind::Shell, [k] { return clips::ShellDrop(k); }});
    t.push_back({"bow_draw", SoundKind::Mechanism, clips::BowDraw});
    t.push_back({"bow_release", SoundKind::Mechanism, clips::BowRelease});
    for (int k = 0; k < 4; ++k)
        t.push_back(
            {"footstep_" + std::to_string(k), SoundKind::Footstep, [k] { return clips::Footstep(k); }});
    for (int k = 0; k < 2; ++k)
        t.push_back({"stomp_" + std::to_string(k), SoundKind::Footstep, [k] { return clips::Stomp(k); }});
    AddSpecies(t, "concavenator", Species::Concavenator, true);
    AddSpecies(t, "giganotosaurus", Species::Giganotosaurus, true);
    AddSpecies(t, "diplodocus", Species::Diplodocus, false);
    AddSpecies(t, "pachycephalosaurus", Species::Pachycephalosaurus, true);
    AddSpecies(t, "triceratops", Species::Triceratops, true);
    AddSpecies(t, "fox", Species::Fox, false);
    AddSpecies(t, "deer", Species::Deer, false);
    t.push_back({"impact_flesh", SoundKind::Impact, clips::FleshImpact});
    t.push_back({"skinning", SoundKind::Impact, clips::Skinning});
    t.push_back({"click", SoundKind::Interface, clips::Click});
    t.push_back({"no", SoundKind::Interface, clips::No});
    t.push_back({"win", SoundKind::Interface, clips::Win});
    t.push_back({"lose", SoundKind::Interface, clips::Lose});
    t.push_back({"bonus", SoundKind::Interface, clips::Bonus});
    t.push_back({"wind", SoundKind::Ambience, clips::Wind});
    t.push_back({"hitmark_wound", SoundKind::Interface, clips::HitWound});
    t.push_back({"hitmark_head", SoundKind::Interface, clips::HitHeadshot});
    t.push_back({"hitmark_kill", SoundKind::Interface, clips::HitKill});
    return t;
}

}  // namespace

// Built on the first call, which the language makes safe between threads, and constant afterwards,
// so indices and references into it stay valid.
const std::vector<SoundRecipe>& SoundTable() {
    static const std::vector<SoundRecipe> table = MakeTable();
    return table;
}

namespace {

// One clip of the table, made once by whichever thread asks first; others wait for it.
struct Slot {
    // Can be neither copied nor moved, which is why the slots are held by pointer. If a recipe
    // throws, the flag stays unset and the next caller tries again.
    std::once_flag once;
    // Written only inside the call_once, so it may be read without a lock once that has returned.
    std::shared_ptr<pe::AudioClip> clip;
};

std::vector<std::unique_ptr<Slot>>& Slots() {
    static std::vector<std::unique_ptr<Slot>> slots = [] {
        std::vector<std::unique_ptr<Slot>> made;
        for (std::size_t i = 0; i < SoundTable().size(); ++i) made.push_back(std::make_unique<Slot>());
        return made;
    }();
    return slots;
}

// `index` must be below the table's size; it isn't checked. The reference points into a slot that
// lives until the process's statics are destroyed.
const std::shared_ptr<pe::AudioClip>& Make(std::size_t index) {
    Slot& slot = *Slots()[index];
    std::call_once(slot.once, [&] {
        const SoundRecipe& recipe = SoundTable()[index];
        slot.clip = recipe.make().ToClip(recipe.name);
    });
    return slot.clip;
}

// Making every clip takes a few hundred milliseconds of one core; a few workers make them while the game
// starts, and whoever needs a clip first makes it (or waits for the worker already on it).
void StartMaking() {
    static std::once_flag started;
    std::call_once(started, [] {
        // Builds the slots, and through them the table, before `workers`. Statics are destroyed in
        // reverse order, so at exit the threads are stopped and joined while the data they use
        // still exists.
        Slots();
        static std::atomic<std::size_t> next{0};
        static std::vector<std::jthread> workers;
        // hardware_concurrency may report 0. One core is left free where possible: 8 cores give 4
        // workers, 3 give 2, and 1 still gives 1.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores - 1, 1u, 4u);
        for (unsigned w = 0; w < count; ++w)
            workers.emplace_back([](std::stop_token stop) {
                // The shared counter hands an index to one worker at a time. A stop request is
                // noticed between clips, so joining can wait for the clip in progress.
                for (std::size_t i = next++; i < SoundTable().size() && !stop.stop_requested(); i = next++)
                    Make(i);
            });
    });
}

}  // namespace

std::shared_ptr<pe::AudioClip> SynthesizedSound(const std::string& name) {
    const auto& table = SoundTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return Make(i);
    return nullptr;
}

void SetUpAudioMixer(pe::AudioMixer& mixer) {
    // Silent until the game's volume control sets them, as the user's settings say.
    for (const char* volume : {"SoundValue", "WeaponValue", "MusicValue"}) mixer.ExposeVolume(volume, 0);
    mixer.ExposeVolume("ActionValue", pe::AudioMixer::kSilentDb);
    for (const char* pitch : {"PitchSound", "PitchWeapon", "PitchForest"}) mixer.ExposePitch(pitch, 1);
    // "sound" stands for the whole set, since the five groups are added together.
    if (mixer.HasGroup("sound")) return;  // set up already (a second content install into one world)
    mixer.AddGroup({.name = "sound", .volumeParameter = "SoundValue", .pitchParameter = "PitchSound"});
    mixer.AddGroup({.name = "forest", .parent = "sound", .pitchParameter = "PitchForest"});
    mixer.AddGroup({.name = "weapon", .volumeParameter = "WeaponValue", .pitchParameter = "PitchWeapon"});
    mixer.AddGroup({.name = "music", .volumeParameter = "MusicValue"});
    mixer.AddGroup({.name = "action", .volumeParameter = "ActionValue"});
}

pe::TemplateRef CustomSourceTemplate() {
    static const pe::TemplateRef tmpl = pe::MakeTemplate("CustomSource", [](pe::Object& root) {
        auto& source = root.AddComponent<pe::AudioSource>();
        source.playOnAwake = false;
        source.spatialBlend = 1;
        source.minDistance = 3;
        source.maxDistance = 120;
        source.outputGroup = "sound";
        root.AddComponent<CustomAudioSource>();
    });
    return tmpl;
}

void RegisterSounds(pe::World& world) {
    StartMaking();
    pe::Resources& resources = world.resources();
    for (const SoundRecipe& recipe : SoundTable()) {
        const std::string name = recipe.name;
        // The loader owns its copy of the name and goes through the process-wide cache, so a
        // second world gets the same clip instead of a new synthesis.
        resources.Register<pe::AudioClip>(kSoundFolder + name, [name] { return SynthesizedSound(name); });
    }
    // This world gets its own Template object, copied from the shared static one.
    resources.Add<pe::Template>(kCustomSourcePath, std::make_shared<pe::Template>(*CustomSourceTemplate()));
    // Without an audio system just the mixer step is skipped; the clips and template are
    // registered all the same.
    if (auto* audio = world.Service<pe::AudioSystem>()) SetUpAudioMixer(audio->mixer());
}

}  // namespace content
