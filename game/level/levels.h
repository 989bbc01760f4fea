#pragma once
// The flat level list of the rifle hunts: map m owns levels 5m to 5m + 4; the index is global across maps
// and is what VnGameSetting::ThisLevel holds while this list is in use. One copy lives for the whole run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "game/core/level_tables.h"
#include "game/core/state/world_static.h"

class Levels : public LevelList {
  public:
    struct InfoAnimals {
        std::string Name = "animal";
        std::vector<pe::TemplateRef> animals;  // element 0 is the target species
        std::shared_ptr<const pe::Sprite> icon;
        std::shared_ptr<const pe::Sprite> ChooseIcon;
        int32_t size = 0;  // targets to harvest
    };
    struct AdditionalAnimals {
        std::vector<pe::TemplateRef> animals;
        int32_t sizeAdditional = 0;  // how many to place
    };
    struct Level {
        std::string Name;
        InfoAnimals infoAnimals;
        AdditionalAnimals additionalAnimals;
        int32_t TimeLevel = 0;           // seconds
        std::string map;                 // scene to load
        std::string LogicInterfaceName;  // interface resource under "Interface/new/"
    };

    // The kept copy; empty until the first list is created.
    static inline WorldStatic<pe::Ref<Levels>> instance;

    bool mobile = false;
    std::vector<Level> level;

    static int32_t ThisMap();
    // The level at `index`, or nullptr when the list has none there.
    const Level* At(int index) const;
    const std::string* LogicInterfaceName(int index) const override;
    const std::string* SceneName(int index) const override;

    // The first list becomes the kept one; a later copy removes its own object (its data is the same).
    // Either way the progress store is read again.
    void OnCreate() override;
    // Loads, through the scene loader, the scene of the current level.
    void LoadLevel();
};
