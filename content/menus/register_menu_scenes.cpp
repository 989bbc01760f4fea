/*
 * Prepares a world for the menus: binds the level loader to it, registers the shop data and
 * pictures, then puts the menu scenes on its build list.
 */
#include "content/art/icons.h"
#include "content/art/shop_pictures.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/shop_data.h"
#include "content/menus/template_menus.h"
#include "engine/core/world.h"
#include "game/menus/custom_level_loader.h"

namespace content {

void RegisterMenuScenes(pe::World& world) {
    CustomLevelLoader::Bind(&world);
    RegisterShopData(world);
    if (!world.resources().Exists("Sprites/UI/Panel")) art::RegisterArtResources(world.resources());
    // The first weapon's picture stands for the whole set: if it exists, no shop picture is
    // registered.
    if (!world.resources().Exists("Sprites/UI/" + art::WeaponPicture(0)))
        art::RegisterShopPictures(world.resources());
    const std::pair<const char*, void (*)(pe::Scene&)> scenes[] = {
        {kLoadingScene, BuildLoadingScene},     {kTitleMenuScene, BuildTitleMenuScene},
        {kMainMenuScene, BuildMainMenuScene},   {kBriefingScene, BuildBriefingScene},
        {kSelectionScene, BuildSelectionScene}, {kStoreScene, BuildStoreScene},
    };
    // A name the world can already load keeps its earlier builder.
    for (auto [name, build] : scenes)
        if (!world.CanLoad(name)) world.AddToBuildList(name, build);
    RegisterTemplateMenuScenes(world);
}

}  // namespace content
