#pragma once
// Adding a state that plays a clip to an animator controller, as the procedural models' controllers do.
#include <memory>
#include <utility>

#include "engine/anim/animator_controller.h"

namespace art {

inline void AddClipState(pe::AnimatorController& c, const char* name, float lengthSeconds, bool loop,
                         std::shared_ptr<const pe::Clip> clip) {
    pe::AnimatorState s;
    s.name = name;
    s.lengthSeconds = lengthSeconds;
    s.loop = loop;
    s.clip = std::move(clip);
    c.AddState(std::move(s));
}

}  // namespace art
