#pragma once
// What the game's subsystems need of the sound player: a named interface or event sound, played once.
// SoundPlayer is the one implementation; the others reach it through Sounds::Current without knowing
// the clip table.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

class Sounds : public pe::Component {
  public:
    // The player of the current scene (the last one created); empty when there is none.
    static inline WorldStatic<pe::Ref<Sounds>> Current;

    // Plays the named sound (or a random one whose name contains it) once at `volume` times the user's
    // sound volume; nothing when sound is off or no clip matches.
    virtual void Play(const std::string& name, float volume) = 0;
};
