#include "game/debug/get_param.h"

#include "engine/core/object.h"
#include "engine/ui/widget.h"
#include "game/core/level_tables.h"

void GetParam::OnStart() {
    auto* label = object().GetComponent<pe::Label>();
    // The label and the table are the scene's; a scene without a mission (the menus) shows the prefix.
    if (!label || !MissionTable::Instance) return;
    const auto brief = MissionTable::Instance->CurrentBrief();
    if (!brief) return;
    const int32_t value = parameter == 0 ? brief->skins : parameter == 1 ? brief->reward : brief->minutes;
    label->text = key + std::to_string(value);
}
