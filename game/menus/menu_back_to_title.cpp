/*
 * Ties the title button and the Cancel input to the state of NMenu. Each update shows or hides the
 * button, then sends Cancel either to the title or to the menu's own back step; a scene without
 * NMenu counts as being on the main screen.
 */
#include "game/menus/menu_back_to_title.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_menu.h"

void MenuBackToTitle::OnStart() {
    // OnUpdate reads Cancel and calls the menu's back step itself, so the menu's own keyboard
    // handling is switched off.
    if (NMenu* menu = NMenu::Instance.Get()) menu->UseKeyboardEvents = false;
}

void MenuBackToTitle::OnTitleButton_Click() {
    if (leaving_) return;
    // Stays set, so later clicks or presses cannot start a second load.
    leaving_ = true;
    CustomLevelLoader::LoadLevel(titleScene);
}

void MenuBackToTitle::OnUpdate() {
    NMenu* menu = NMenu::Instance.Get();
    const NMenu::NMenuState m = menu ? menu->State() : NMenu::NMenuState::Normal;
    if (pe::Object* b = button.Get()) b->SetActive(m == NMenu::NMenuState::Normal && !leaving_);
    auto* input = world().Service<pe::Input>();
    const bool back = input && input->GetButtonDown("Cancel");
    if (!back || leaving_) return;
    if (m == NMenu::NMenuState::Normal)
        OnTitleButton_Click();
    else if (m != NMenu::NMenuState::Loading && menu)
        menu->OnBackButton_Click();
}
