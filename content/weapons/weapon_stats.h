#pragma once
// The designer's table of firearms and the pieces each template is built from.
#include <cstdint>
#include <string>
#include <vector>

#include "content/art/weapons.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/template.h"
#include "engine/math/math.h"

namespace content::weapons {

// How the action is worked between shots and how cartridges go in.
enum class Action {
    Bolt,       // bolt worked after every shot, cartridges loaded one by one
    Pump,       // fore-end pumped after every shot, shells loaded one by one
    SemiAuto,   // cycles by itself, magazine changed whole
    BreakOpen,  // barrels broken open to load, shells one by one
};

struct WeaponStats {
    std::string name;
    art::WeaponKind model;
    Action action;
    bool scope = false;
    float damage = 0;
    int32_t magazine = 0;          // capacity
    int32_t reserve = 0;           // carried outside the magazine; also what a refill restores
    std::vector<int32_t> zoomFov;  // degrees, one per magnification step
    float shotDelay = 0;
    float kick = 0;
    float autoshotDistance = 0;  // arms up at an animal this close
    float autoshotDistanceZoom = 0;
    float noiseX = 0, noiseY = 0;
    // Seconds of each animation.
    float shotSeconds = 0.3f, cycleSeconds = 0.8f, reloadSeconds = 2, loadOneSeconds = 0.45f,
          closeSeconds = 0.5f;
    // Hit distances for which the slow-motion flight is shown.
    float flightMin = 5, flightMax = 300;
    // The model's rest place in front of the weapon camera.
    pe::Vec3 restPosition{0.16f, -0.17f, 0.32f};
    // Loudness and length of the report.
    float reportSeconds = 0.5f;
    float reportPitch = 1;

    bool worksAction() const { return action == Action::Bolt || action == Action::Pump; }
    bool loadsOneByOne() const { return action != Action::SemiAuto; }
};

// Every firearm, in weapon number order.
const std::vector<WeaponStats>& Specs();

// The animator states the firearm asks for: idle, shot, bolt, reload, none, reload_one (calling
// OnLoopAnimation per cartridge) and reload_bolt.
pe::AnimatorControllerRef MakeAnimator(const WeaponStats& gun);

// Sounds, made once per run.
pe::ClipRef ReportSound(const WeaponStats& gun);
pe::ClipRef CycleSound();
pe::ClipRef ReloadSound();
pe::ClipRef ShellSound();

// Effects.
pe::TemplateRef MuzzleFlash();
pe::TemplateRef EjectedCase();
pe::TemplateRef ImpactDust();

}  // namespace content::weapons
