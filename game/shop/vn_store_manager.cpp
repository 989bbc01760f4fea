#include "game/shop/vn_store_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "game/core/keep_first.h"

void VnStoreManager::OnCreate() { KeepFirstInstance<MissionRewards>(instance.get(), *this); }

void VnStoreManager::MissionCompleted() {
    for (std::size_t p = 0; p < animal.complete.size(); ++p)
        if (auto* mark = animal.complete[p].Get())
            mark->SetActive(pe::Prefs::Main().GetString(std::to_string(p)) == "unlock");
}
