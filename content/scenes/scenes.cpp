#include "content/scenes/scenes.h"
#include "engine/core/world.h"

namespace content {

void RegisterScenes(pe::World&) {
    // The hunt scenes register here as they are built.
}

}  // namespace content
