/*
 * Answers lookups in the level list and loads the current level's scene. OnCreate settles which
 * list is kept, and the lookups go through the bounds check in At.
 */
#include "game/level/levels.h"

#include "engine/core/log.h"
#include "game/core/keep_first.h"
#include "game/core/scene_loads.h"
#include "game/core/vn_game_setting.h"

int32_t Levels::ThisMap() { return VnGameSetting::Map(); }

// The pointer leads into the level vector and lasts only until that vector changes; the two name
// lookups below hand out such pointers too.
const Levels::Level* Levels::At(int index) const {
    if (index < 0 || index >= static_cast<int>(level.size())) return nullptr;
    return &level[static_cast<std::size_t>(index)];
}

void Levels::OnCreate() {
    KeepFirstInstance(instance.get(), *this);
    // Taken from the kept instance rather than from this, so a later copy does not replace the
    // first list here.
    LevelList::Instance = instance.Get();
    VnGameSetting::ReadPrefs();
}

void Levels::LoadLevel() {
    const Level* current = At(VnGameSetting::ThisLevel());
    // An index outside the list is logged and the present scene stays.
    if (!current) {
        pe::Log::Error(pe::Fmt("Levels: there is no level {} in the list of {}; nothing is loaded",
                               VnGameSetting::ThisLevel(), level.size()));
        return;
    }
    if (SceneLoads* loads = world().Service<SceneLoads>())
        loads->LoadScene(current->map);
    else
        pe::Log::Error("Levels: no scene loader is bound to this world; nothing is loaded");
}

const std::string* Levels::SceneName(int index) const {
    const Level* record = At(index);
    return record ? &record->map : nullptr;
}

const std::string* Levels::LogicInterfaceName(int index) const {
    const Level* record = At(index);
    return record ? &record->LogicInterfaceName : nullptr;
}
