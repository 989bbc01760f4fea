#pragma once
// What of a hunt's interface stands aside while the hunt is not being played (paused, won, lost, the
// bullet flight, the skinning): the clock, the exit marker and the dog's button fade out, and the danger
// arrow stops turning.
namespace pe {
class Object;
}

namespace content {

// `hud` is the heads-up display holding those parts.
void AddPlayHiding(pe::Object& hud);

}  // namespace content
