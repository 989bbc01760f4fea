#pragma once
// A panel navigator driven by data: named items, each with its panel and the exits (buttons) that lead to
// other items, and a back history of the items marked to be remembered. Exactly the current item's panel
// is shown. Back returns to the remembered item before the current one; Escape (the phone's back key)
// does what Back does, and on the first page, where there is nothing to go back to, what `onLeave` says.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

namespace pe {
class Button;
class Object;
}  // namespace pe

class CustomMenuController : public pe::Component {
  public:
    struct Exit {
        std::string ExitName;  // the item it leads to
        pe::Ref<pe::Button> exitButton;
        pe::SceneEvent<> OnExit;  // kept for the designer; the controller does not call it
    };
    struct MenuItems {
        std::string Name;
        pe::Ref<pe::Object> panel;
        pe::SceneEvent<> OnStart;  // kept for the designer; the controller does not call it
        bool last = false;         // entering this item records it in the back history
        std::vector<Exit> exits;
    };

    // The controller of the current scene; empty once it is destroyed.
    static inline WorldStatic<pe::Ref<CustomMenuController>> Instance;

    std::string startState;
    std::vector<MenuItems> menuItems;
    // Escape steps back (off: the scene handles Escape itself).
    bool backOnEscape = true;
    // What Escape does where there is nothing to go back to (the first page's own way out).
    pe::SceneEvent<> onLeave;

    CustomMenuController();

    // The item shown, or null before the first SetState.
    const MenuItems* CurrentItem() const;
    // Makes the item at `index` of menuItems current and shows it, without recording it; out of range
    // changes nothing.
    void SetCurrentItem(int index);
    // The last item of that name becomes current; an empty or unknown name changes nothing.
    void SetState(const std::string& name);
    // Shows and records `index` (an index of menuItems).
    void SetState(int index);
    // Back to the remembered item before the current one. Returns false, changing nothing, when there is
    // none (fewer than two remembered, and the current item is the last of them).
    bool OnBack();
    // Back, or `onLeave` where there is nothing to go back to.
    void OnEscape();
    // The back history, oldest first, as indices of menuItems.
    const std::vector<int>& lastItems() const { return lastItems_; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void ShowPanels();
    std::vector<int> lastItems_;
    int currentItem_ = -1;
};

// A button that leads to an item of the scene's CustomMenuController, or back through its history.
class ExitItem : public pe::Component {
  public:
    std::string ExitName;
    pe::Ref<pe::Button> exitButton;
    bool OnBack = false;

    void OnCreate() override;

  private:
    void Take();
};
