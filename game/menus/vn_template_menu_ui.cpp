/*
 * Handles the title screen's own buttons and answers the back key in place of NMenu, whose state
 * it reads to decide what back means. Play and the tutorial each hand a scene to the loader and
 * set leaving_, which blocks a second start and further back presses. While the quit question is
 * open, back answers it with no.
 */
#include "game/menus/vn_template_menu_ui.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/platform/sdk.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_menu.h"

VnTemplateMenuUI::VnTemplateMenuUI() {
    ExposeOperation("OnPlayButton_Click", [this](std::string_view) { OnPlayButton_Click(); });
    ExposeOperation("LoadTutorial", [this](std::string_view) { LoadTutorial(); });
}

void VnTemplateMenuUI::OnCreate() { instance = this; }

void VnTemplateMenuUI::OnStart() {
    // OnUpdate here answers the back key; if the menu listened as well, one press could be acted
    // on twice.
    if (NMenu* menu = NMenu::Instance.Get()) menu->UseKeyboardEvents = false;
    if (pe::Object* tutorial = tutorialButton.Get()) tutorial->SetActive(world().CanLoad(tutorialScene));
    if (pe::Object* panel = quitPanel.Get()) panel->SetActive(false);
}

// Coming back sets full volume, not the level that was in use before the focus was lost.
void VnTemplateMenuUI::OnAppFocus(bool focused) { pe::AudioListener::SetVolume(focused ? 1.0f : 0.0f); }

void VnTemplateMenuUI::OnPlayButton_Click() {
    if (leaving_) return;
    leaving_ = true;
    pe::Log::DevInfo("menu: play pressed on the title");
    CustomLevelLoader::LoadLevel(selectionScene);
}

void VnTemplateMenuUI::LoadTutorial() {
    if (leaving_ || !world().CanLoad(tutorialScene)) return;
    leaving_ = true;
    CustomLevelLoader::LoadLevel(tutorialScene);
    VnGameSetting::SetThisLevel(tutorialLevel);
}

void VnTemplateMenuUI::AskToQuit() {
    if (pe::Object* panel = quitPanel.Get()) panel->SetActive(true);
    if (NMenu* menu = NMenu::Instance.Get()) menu->DisableAllControls(true);
}

void VnTemplateMenuUI::OnQuitNo_Click() {
    if (pe::Object* panel = quitPanel.Get()) panel->SetActive(false);
    if (NMenu* menu = NMenu::Instance.Get()) menu->OnBackButton_Click();
}

void VnTemplateMenuUI::OnQuitYes_Click() {
    SDK::exitGame();
    world().platform().Quit();
}

// Called every frame, so the button follows the menu and the quit panel without being told of
// changes. Without a menu it keeps the state OnStart gave it.
void VnTemplateMenuUI::ShowTutorialButton() {
    pe::Object* tutorial = tutorialButton.Get();
    NMenu* menu = NMenu::Instance.Get();
    if (!tutorial || !menu) return;
    const pe::Object* quit = quitPanel.Get();
    const bool shown = world().CanLoad(tutorialScene) && menu->State() == NMenu::NMenuState::Normal &&
                       !(quit && quit->activeSelf());
    if (tutorial->activeSelf() != shown) tutorial->SetActive(shown);
}

void VnTemplateMenuUI::OnUpdate() {
    ShowTutorialButton();
    auto* input = world().Service<pe::Input>();
    const bool back = input && input->GetButtonDown("Cancel");
    if (!back || leaving_) return;
    NMenu* menu = NMenu::Instance.Get();
    // Without a menu the title counts as Normal, so back can still ask to quit.
    const NMenu::NMenuState m = menu ? menu->State() : NMenu::NMenuState::Normal;
    pe::Object* panel = quitPanel.Get();
    // Tested before the menu state, which may still be Normal under the open question; otherwise
    // back would ask again instead of closing it.
    if (panel && panel->activeSelf())
        OnQuitNo_Click();
    else if (m == NMenu::NMenuState::Normal) {
        if (escapeAsksToQuit) AskToQuit();
    } else if (m != NMenu::NMenuState::Loading && menu) {
        menu->OnBackButton_Click();
    }
}
