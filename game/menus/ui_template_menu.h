#pragma once
// The small template menu: a title with play and settings, and one widget for each step of choosing a
// hunt (settings, location, level, weapon) with a back button. Choosing ends in Loading, which starts the
// scene of the chosen level of the rifle hunts' level list through the plain scene loader.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/level_tables.h"
#include "game/core/selection_choice.h"

namespace pe {
class Label;
class Object;
}  // namespace pe

class UITemplateMenu : public pe::Component {
  public:
    // Value 5 is reserved.
    enum class UITemplateMenuState : int32_t {
        Normal = 0,
        Settings = 1,
        ChooseLevel = 2,
        ChooseMission = 3,
        ChooseWeapon = 4,
        Loading = 6,
        Exit = 7
    };
    struct TemplateButtons {
        pe::Ref<pe::Object> playButton, settingButton, backButton;
    };
    struct TemplateWidgets {
        pe::Ref<pe::Object> logo, setting, level, mission, weapon;
    };

    UITemplateMenuState st = UITemplateMenuState::Normal;
    TemplateButtons templateButtons;
    TemplateWidgets templateWidgets;
    // The level list; when empty at the first frame, the one on the object named "Levels".
    pe::Ref<LevelList> levels;
    // What Loading checks first, in the order it reports (location, level, weapon).
    std::vector<pe::Ref<SelectionChoice>> choices;
    pe::Ref<pe::Label> message;  // what keeps the hunt from starting
    // Where back leads from the title of this menu (the back button shows there when it leads anywhere).
    pe::SceneEvent<> onLeave;

    UITemplateMenu();

    UITemplateMenuState State() const { return st; }
    void SetState(UITemplateMenuState value);
    // Starts the hunt (Loading) when every choice can be played, and otherwise says what is missing.
    void OnPlayButton_Click();
    // One step back: weapon → level → location → title, settings → title, the title → onLeave.
    void OnBackButton_Click();
    void OnSettingButton_Click() { SetState(UITemplateMenuState::Settings); }
    void OnExitButton_Click() {}

    void OnStart() override;
    void OnUpdate() override;

  private:
    void HideEverything();
    void StartHunt();
    void Say(const std::string& key);
    bool leaving_ = false;
};

const char* UITemplateMenuStateName(UITemplateMenu::UITemplateMenuState state);
