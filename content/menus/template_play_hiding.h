#pragma once
// What of a hunt's interface stands aside while the hunt is not being played (paused, won, lost, the
// bullet flight, the skinning): the heads-up display fades out and the danger arrow stops turning.
namespace pe {
class Object;
}

namespace content {

// `hud` is the heads-up display with its danger pointer.
void AddPlayHiding(pe::Object& hud);

}  // namespace content
