#include "content/content.h"

#include "content/localization/localization.h"
#include "content/scenes/scenes.h"
#include "engine/core/world.h"

namespace content {

void InstallContent(pe::World& world) {
    RegisterScenes(world);
    RegisterLocalization(world);
}

}  // namespace content
