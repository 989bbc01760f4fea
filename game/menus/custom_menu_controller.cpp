/*
 * Switches between menu panels and keeps a history of item indexes for going back. Exit buttons
 * and exposed operations request an item by name, which SetState resolves to an index before the
 * panels are refreshed. Only items flagged `last` enter the history, so the current item can
 * differ from its newest entry, and OnBack relies on that difference.
 */
#include "game/menus/custom_menu_controller.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

CustomMenuController::CustomMenuController() {
    ExposeOperation("SetState", [this](std::string_view name) { SetState(std::string(name)); });
    ExposeOperation("OnBack", [this](std::string_view) { OnBack(); });
}

void CustomMenuController::OnCreate() {
    Instance = this;
    using Go = void (CustomMenuController::*)(const std::string&);
    for (MenuItems& item : menuItems)
        for (Exit& exit : item.exits)
            if (pe::Button* button = exit.exitButton.Get())
                button->onClick.Add(this, static_cast<Go>(&CustomMenuController::SetState), exit.ExitName);
}

// An empty or unknown start name leaves the panels as they are and the history empty.
void CustomMenuController::OnStart() { SetState(startState); }

const CustomMenuController::MenuItems* CustomMenuController::CurrentItem() const {
    return currentItem_ >= 0 && currentItem_ < static_cast<int>(menuItems.size())
               ? &menuItems[static_cast<std::size_t>(currentItem_)]
               : nullptr;
}

void CustomMenuController::SetCurrentItem(int index) {
    if (index < 0 || index >= static_cast<int>(menuItems.size())) return;
    currentItem_ = index;
    ShowPanels();
}

void CustomMenuController::SetState(const std::string& name) {
    if (name.empty()) return;
    // The search runs from the end, so among items with the same name the last one wins.
    for (int i = static_cast<int>(menuItems.size()) - 1; i >= 0; --i)
        if (menuItems[static_cast<std::size_t>(i)].Name == name) {
            SetState(i);
            return;
        }
}

void CustomMenuController::SetState(int index) {
    if (index < 0 || index >= static_cast<int>(menuItems.size())) return;
    SetCurrentItem(index);
    // Re-entering the newest remembered item adds no duplicate: from history [0], entering 2 twice
    // gives [0, 2], so one step back still leads to 0.
    if (menuItems[static_cast<std::size_t>(index)].last && (lastItems_.empty() || lastItems_.back() != index))
        lastItems_.push_back(index);
}

void CustomMenuController::ShowPanels() {
    const MenuItems* current = CurrentItem();
    for (const MenuItems& item : menuItems)
        if (pe::Object* panel = item.panel.Get()) {
            // Matching by name shows the panels of all items sharing the current name; without a
            // current item every panel is hidden.
            const bool shown = current && item.Name == current->Name;
            if (panel->activeSelf() != shown) panel->SetActive(shown);
        }
}

bool CustomMenuController::OnBack() {
    // An item that is not remembered (a page opened on top of the last remembered one) goes back to the
    // page it was opened from, which stays remembered.
    if (!lastItems_.empty() && lastItems_.back() != currentItem_) {
        currentItem_ = lastItems_.back();
        ShowPanels();
        return true;
    }
    // The newest entry is the current page here, so going back needs another below it. False makes
    // OnEscape invoke onLeave.
    if (lastItems_.size() < 2) return false;
    // With history [0, 2], item 0 becomes current and [0] remains.
    currentItem_ = lastItems_[lastItems_.size() - 2];
    ShowPanels();
    lastItems_.pop_back();
    return true;
}

void CustomMenuController::OnEscape() {
    if (!OnBack()) onLeave.Invoke();
}

void CustomMenuController::OnUpdate() {
    if (!backOnEscape) return;
    auto* input = world().Service<pe::Input>();
    if (input && input->GetButtonDown("Cancel")) OnEscape();
}

void ExitItem::OnCreate() {
    if (pe::Button* button = exitButton.Get()) button->onClick.Add(this, &ExitItem::Take);
}

// The controller is looked up at the click: it may wake after this button.
void ExitItem::Take() {
    CustomMenuController* menu = CustomMenuController::Instance.get().Get();
    if (!menu) return;  // a button left over in a scene without a navigator does nothing
    // When this flag is set, ExitName is ignored.
    if (OnBack)
        menu->OnBack();
    else
        menu->SetState(ExitName);
}
