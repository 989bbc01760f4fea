#pragma once
// The makers of each family of sound effect; the table in sound_library.cpp names them.
#include "content/sounds/synth.h"

namespace content::clips {

using synth::Buffer;

// Firearms. `weight` 0 is a light rifle, 1 a heavy one.
Buffer RifleShot(float weight, uint32_t seed);
Buffer ShotgunShot(uint32_t seed);
Buffer DryFire();
Buffer Bolt();
Buffer Pump();
Buffer RifleReload();
Buffer SniperReload();
Buffer ShotgunReload();
Buffer ShellDrop(int variant);
Buffer BowDraw();
Buffer BowRelease();

// Creatures and the ground.
enum class Species { Concavenator, Giganotosaurus, Diplodocus, Pachycephalosaurus, Triceratops, Fox, Deer };
enum class Cry { Call, Attack, Death };
Buffer Voice(Species species, Cry cry);
Buffer Footstep(int variant);
Buffer Stomp(int variant);
Buffer FleshImpact();
Buffer Skinning();

// Interface.
Buffer Click();
Buffer No();
Buffer Win();
Buffer Lose();
Buffer Bonus();

// The hit marker's cues.
Buffer HitWound();
Buffer HitHeadshot();
Buffer HitKill();

// Ambience: a seamless loop.
Buffer Wind();

}  // namespace content::clips
