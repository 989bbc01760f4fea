#include "game/menus/vn_template_ui.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/level_tables.h"
#include "game/core/shop_catalog.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/custom_info_level_loader.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_game_menu.h"

namespace {

void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void PlayClick() {
    if (Sounds::Current) Sounds::Current->Play("click", 1);
}

// A button of the screen: its clicks call `method` and then the click sound.
template <typename Method, typename... Bound>
void Bind(const pe::Ref<pe::Object>& o, VnTemplateUI* screen, Method method, Bound... bound) {
    if (!o) return;
    auto* button = o->GetComponent<pe::Button>();
    if (!button) return;
    button->onClick.Add(screen, method, bound...);
    button->onClick.Add([] { PlayClick(); });
}

template <typename Method>
void BindMenu(const pe::Ref<pe::Object>& o, NGameMenu* menu, Method method) {
    if (!o) return;
    if (auto* button = o->GetComponent<pe::Button>()) {
        button->onClick.Add(menu, method);
        button->onClick.Add([] { PlayClick(); });
    }
}

// The menu's object of one role is hidden and the screen's own takes its place.
void TakeOver(pe::Ref<pe::Object>& menuField, const pe::Ref<pe::Object>& own) {
    if (!own) return;
    if (menuField && menuField.Get() != own.Get()) menuField->SetActive(false);
    menuField = own;
}

// A next-mission button that leads nowhere: no picture, no clicks, its texts see-through.
void SwitchOff(pe::Object& button) {
    if (auto* image = button.GetComponent<pe::Image>()) image->SetEnabled(false);
    if (auto* b = button.GetComponent<pe::Button>()) b->SetEnabled(false);
    for (pe::Label* label : button.GetComponentsInChildren<pe::Label>(true)) label->color.w = 0;
}

// Whether the location that rifle level `level` belongs to is owned.
bool RifleLevelOwned(int32_t level) {
    const ShopItem* location = ShopCatalog::At(Shop::catalog->locations, level / LevelList::kLevelsPerMap);
    return location && ShopCatalog::Owns(*location);
}

}  // namespace

VnTemplateUI::VnTemplateUI() {
    ExposeOperation("NextLevel", [this](std::string_view) { NextLevel(); });
    ExposeOperation("OnRestartButton_Click", [this](std::string_view) { OnRestartButton_Click(); });
    ExposeOperation("OnMenuButton_Click", [this](std::string_view) { OnMenuButton_Click(); });
    ExposeOperation("AskRestart", [this](std::string_view) { AskRestart(); });
    ExposeOperation("CancelRestart", [this](std::string_view) { CancelRestart(); });
}

void VnTemplateUI::OnEnable() { NGameMenu::NEvent.Add(this, &VnTemplateUI::OnMenuState); }
void VnTemplateUI::OnDisable() { NGameMenu::NEvent.Remove(this, &VnTemplateUI::OnMenuState); }

void VnTemplateUI::OnStart() {
    // Without the scene's in-game menu the screen keeps only its own bindings.
    if (NGameMenu::Instance) TakeOverMenu();
    Bind(retryButton, this, &VnTemplateUI::OnRestartButton_Click);
    for (const auto& b : extraMenuButtons) Bind(b, this, &VnTemplateUI::OnMenuButton_Click);
    Bind(restartYesButton, this, &VnTemplateUI::OnRestartButton_Click);
    Bind(restartNoButton, this, &VnTemplateUI::CancelRestart);
    SetShown(restartConfirm, false);
    SetShown(needLocationFlag, false);
    mission = VnGameSetting::ThisLevel();
}

void VnTemplateUI::TakeOverMenu() {
    NGameMenu* menu = NGameMenu::Instance.Get();
    // Shown where the menu shows one at all (not on desktop and web builds, which pause with Escape).
    if (menu->pauseButton && menu->showPauseButton) menu->pauseButton->SetActive(true);
    TakeOver(menu->pauseButton, pauseButton);
    BindMenu(pauseButton, menu, &NGameMenu::OnPauseButton_Click);
    TakeOver(menu->playBackButton, playBackButton);
    BindMenu(playBackButton, menu, &NGameMenu::OnPlayBackButton_Click);
    TakeOver(menu->menuButton, menuButton);
    Bind(menuButton, this, &VnTemplateUI::OnMenuButton_Click);
    // The pause panel's restart asks first; the question's yes restarts.
    Bind(restartButton, this,
         restartConfirm ? &VnTemplateUI::AskRestart : &VnTemplateUI::OnRestartButton_Click);
    if (nextLevelButton) {
        TakeOver(menu->nextLevelButton, nextLevelButton);
        const int32_t s = VnGameSetting::ThisLevel();
        if (!leadsOnTo.empty())
            Bind(nextLevelButton, this, &VnTemplateUI::OnLeadOnButton_Click);
        else if (rifleHunt)
            Bind(nextLevelButton, this, &VnTemplateUI::OnNextRifleLevel_Click);
        else if (s < kLastMission)
            Bind(nextLevelButton, this, &VnTemplateUI::OnNextLevelButton_Click, s);
        else
            SwitchOff(*nextLevelButton);
    }
    if (!energyButton.empty()) {
        menu->energyButton = energyButton;
        for (const auto& b : energyButton) BindMenu(b, menu, &NGameMenu::OnEnergyButton_Click);
    }
    if (!energyPlayBackButton.empty()) {
        menu->energyPlayBackButton = energyPlayBackButton;
        for (const auto& b : energyPlayBackButton) BindMenu(b, menu, &NGameMenu::OnPlayBackButton_Click);
    }
    if (PausePanel) {
        if (menu->pausePanel && menu->pausePanel.Get() != PausePanel.Get())
            menu->pausePanel->SetActive(false);
        menu->pausePanel = PausePanel;
    }
}

void VnTemplateUI::OnUpdate() {
    NGameMenu* menu = NGameMenu::Instance.Get();
    if (giveMenuKeysBack_) {
        giveMenuKeysBack_ = false;
        if (menu) menu->hidden = menuWasHidden_;
    }
    if (!askingRestart_) return;
    // Escape steps back from the question to the pause panel, as its "no" does; the menu must not take
    // the same press as a resume, so it gets the key back only from the next frame.
    auto* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::Escape)) CancelRestart();
}

void VnTemplateUI::AskRestart() {
    if (!restartConfirm) {
        OnRestartButton_Click();
        return;
    }
    askingRestart_ = true;
    SetShown(pauseButtons, false);
    SetShown(restartConfirm, true);
    if (NGameMenu* menu = NGameMenu::Instance.Get()) {
        // While the question is open Escape is the question's, not the menu's.
        menuWasHidden_ = menu->hidden;
        menu->hidden = true;
    }
}

void VnTemplateUI::CancelRestart() {
    if (!askingRestart_) return;
    askingRestart_ = false;
    SetShown(restartConfirm, false);
    SetShown(pauseButtons, true);
    giveMenuKeysBack_ = true;
}

void VnTemplateUI::OnMenuState(NGameMenuState state) {
    // Whatever ends the pause (focus, a win) also ends the question.
    if (state != NGameMenuState::Pause && askingRestart_) CancelRestart();
    if (state == NGameMenuState::Loss) ShowLossReason();
    // Entering Energy changes no widget by itself: this screen presents it.
    if (state == NGameMenuState::Energy && NGameMenu::Instance) NGameMenu::Instance->ShowEnergy();
}

void VnTemplateUI::ShowLossReason() {
    // The clock's label tells a loss on time; any other loss is the hunter's death.
    const bool onTime = timeLabel && timeLabel->activeSelf();
    SetShown(deathLabel, !onTime);
}

void VnTemplateUI::WinEnabled() {
    // A rifle hunt has no mission rules to hold its next button back: the win does.
    if (rifleHunt) ActivateNextLevel();
    SetShown(WinPanel, enabled());
    if (NGameMenu::Instance) SetShown(NGameMenu::Instance->playBackButton, false);
    SetShown(ammoBackGround, false);
}

void VnTemplateUI::LossEnabled() {
    SetShown(LossPanel, enabled());
    SetShown(ammoBackGround, false);
}

int32_t VnTemplateUI::NextRifleLevel() const {
    const LevelList* list = LevelList::Instance.Get();
    if (!list) return -1;
    // The hunted levels are those of the locations sold; the list goes on with the tutorial's.
    const auto maps = std::min<int32_t>(list->LevelCount() / LevelList::kLevelsPerMap,
                                        static_cast<int32_t>(Shop::catalog->locations.size()));
    const int32_t next = mission + 1;
    return next >= 0 && next < maps * LevelList::kLevelsPerMap && list->SceneOf(next) ? next : -1;
}

void VnTemplateUI::ActivateNextLevel() {
    bool enough = true;
    if (rifleHunt) {
        const int32_t next = NextRifleLevel();
        enough = next < 0 || RifleLevelOwned(next);
        SetShown(needLocationFlag, !enough);
        SetShown(needMoreStarsFlag, false);
    } else {
        int32_t stars = 0;
        for (const auto& key : playerPref) stars += VnGameSetting::GetStars(key);
        enough = !leadsOnTo.empty() || stars >= mission * 3;
        SetShown(needMoreStarsFlag, !enough);
    }
    if (nextLevelButton)
        if (auto* button = nextLevelButton->GetComponent<pe::Button>()) button->interactable = enough;
}

void VnTemplateUI::ShowTimeOver() {
    if (timeLabel) timeLabel->SetActive(true);
}

void VnTemplateUI::NextLevel() {
    if (!NGameMenu::Instance || NGameMenu::Instance->State() != NGameMenuState::Win) return;
    // The menu's next level is a mission's; a rifle hunt goes on as its next button does.
    if (rifleHunt)
        OnNextRifleLevel_Click();
    else
        NGameMenu::Instance->OnNextLevelButton_Click();
}

bool VnTemplateUI::Leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void VnTemplateUI::OnNextLevelButton_Click(int32_t number) {
    if (!Leave()) return;
    if (number >= kLastMission) {
        CustomLevelLoader::LoadLevel(menuScene);
        return;
    }
    VnGameSetting::SetThisLevel(number + 1);
    // A hunt without the location's star keys (a rifle hunt) keeps the stars key it has.
    if (number + 1 < static_cast<int32_t>(playerPref.size()))
        VnGameSetting::SetStarsName(playerPref[static_cast<std::size_t>(number + 1)]);
    CustomLevelLoader::LoadLevel(world().activeScene().name());
}

void VnTemplateUI::OnLeadOnButton_Click() {
    if (!Leave()) return;
    CustomLevelLoader::LoadLevel(leadsOnTo);
}

void VnTemplateUI::OnNextRifleLevel_Click() {
    const int32_t next = NextRifleLevel();
    if (next >= 0 && !RifleLevelOwned(next)) return;
    if (!Leave()) return;
    if (next < 0) {
        CustomLevelLoader::LoadLevel(menuScene);
        return;
    }
    // The shop shows, and hunts, only the chosen location's levels: a level of the next location moves
    // the choice there too.
    const int32_t map = next / LevelList::kLevelsPerMap;
    if (map != VnGameSetting::Map()) VnGameSetting::SetMap(map);
    VnGameSetting::SetThisLevel(next);
    CustomLevelLoader::LoadLevel(*LevelList::Instance->SceneOf(next));
}

void VnTemplateUI::OnNextLevelButton_ClickAfterVideo() {
    if (!Leave()) return;
    CustomLevelLoader::LoadLevel(world().activeScene().name());
}

void VnTemplateUI::OnRestartButton_Click() {
    if (!Leave()) return;
    const std::string hunt = world().activeScene().name();
    // The briefing shows a mission; a rifle level is none, so it starts as the shop starts it.
    if (rifleHunt)
        CustomLevelLoader::LoadLevel(hunt);
    else
        CustomInfoLevelLoader::LoadLevel(hunt);
}

void VnTemplateUI::OnMenuButton_Click() {
    if (!Leave()) return;
    CustomLevelLoader::LoadLevel(menuScene);
}

void VnTemplateUI::PauseEnabled(const std::string& state) { SetShown(PausePanel, state == "Pause"); }
