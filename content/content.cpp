#include "content/content.h"

#include "content/achievements/achievements.h"
#include "content/animals/animal_templates.h"
#include "content/level/level_data.h"
#include "content/localization/localization.h"
#include "content/menus/menu_scenes.h"
#include "content/notices/save_notice.h"
#include "content/platform/host_bridge.h"
#include "content/player/player.h"
#include "content/scenes/scenes.h"
#include "content/sounds/music_library.h"
#include "content/sounds/sound_library.h"
#include "content/weapons/weapons.h"
#include "engine/core/world.h"
#include "game/core/state/game_state.h"

namespace content {

void InstallContent(pe::World& world) {
    // The game's class-level state first: the scenes' components reach it from their first wake.
    GameState::Install(world);
    // The menu scenes first: the game starts in "loading" (build index 0), and "menu" is followed by
    // "MainMenu".
    RegisterMenuScenes(world);
    RegisterScenes(world);
    RegisterLocalization(world);
    RegisterLevelData(world);
    RegisterWeapons(world);
    RegisterSounds(world);
    RegisterMusic(world);
    RegisterAnimals(world);
    RegisterPlayer(world);
    InstallHostBridge(world);
    AddSaveNotice(world);
    RegisterAchievements(world);
}

}  // namespace content
