#include "game/menus/vn_template_ui.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"

namespace {
void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void VnTemplateUI::OnStart() { mission = VnGameSetting::ThisLevel(); }

void VnTemplateUI::WinEnabled() {
    SetShown(WinPanel, enabled());
    if (NGameMenu::Instance) SetShown(NGameMenu::Instance->playBackButton, false);
    SetShown(ammoBackGround, false);
}

void VnTemplateUI::LossEnabled() {
    SetShown(LossPanel, enabled());
    SetShown(ammoBackGround, false);
}

void VnTemplateUI::ActivateNextLevel() {
    int32_t stars = 0;
    for (const auto& key : playerPref) stars += VnGameSetting::GetStars(key);
    const bool enough = stars >= mission * 3;
    if (nextLevelButton)
        if (auto* button = nextLevelButton->GetComponent<pe::Button>()) button->interactable = enough;
    SetShown(needMoreStarsFlag, !enough);
}

void VnTemplateUI::ShowTimeOver() {
    if (timeLabel) timeLabel->SetActive(true);
}
