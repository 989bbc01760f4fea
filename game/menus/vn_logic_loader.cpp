/*
 * Looks up the current level's interface name in the shared level list once, at start, loads the
 * template of that name and places an instance under this object. A lookup that fails ends the
 * method before anything is created. The list therefore has to be registered by the time OnStart
 * runs.
 */
#include "game/menus/vn_logic_loader.h"

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/level_tables.h"
#include "game/core/vn_game_setting.h"

void VnLogicLoader::OnStart() {
    if (!PE_REQUIRE(LevelList::Instance, "VnLogicLoader: no level list in the scene")) return;
    const std::string* interfaceName = LevelList::Instance->LogicInterfaceName(VnGameSetting::ThisLevel());
    if (!interfaceName) {
        pe::Log::Error(pe::Fmt("VnLogicLoader: no level record {}; the level's interface is not created",
                               VnGameSetting::ThisLevel()));
        return;
    }
    const std::string path = kInterfaceFolder + *interfaceName;
    auto tmpl = world().resources().Load<pe::Template>(path);
    if (!tmpl) {
        pe::Log::Error(pe::Fmt(
            "VnLogicLoader: no interface template \"{}\"; the level's interface is not created", path));
        return;
    }
    pe::Object& ui = scene().Instantiate(*tmpl, &object());
    // A template without a widget on its root skips the offset but is still created and scaled.
    if (auto* widget = ui.GetComponent<pe::Widget>()) widget->SetOffsetMax({0, 0});
    ui.SetLocalScale({1, 1, 0});
}
