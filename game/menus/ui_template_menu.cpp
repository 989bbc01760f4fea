/*
 * Runs a small menu as a state machine: SetState swaps the visible widgets, and the buttons and
 * the Cancel input move between states. Play asks the choices what is missing and enters Loading
 * only when nothing is; StartHunt then finds the scene and hands it to the loader. Once a hunt or
 * the way out has begun, leaving_ is set, and from then on state changes, play and back have no
 * effect.
 */
#include "game/menus/ui_template_menu.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/core/cdebug.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/custom_level_loader.h"

namespace {

using State = UITemplateMenu::UITemplateMenuState;

void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (pe::Object* target = o.Get(); target && target->activeSelf() != shown) target->SetActive(shown);
}

}  // namespace

const char* UITemplateMenuStateName(State state) {
    switch (state) {
        case State::Normal:
            return "Normal";
        case State::Settings:
            return "Settings";
        case State::ChooseLevel:
            return "ChooseLevel";
        case State::ChooseMission:
            return "ChooseMission";
        case State::ChooseWeapon:
            return "ChooseWeapon";
        case State::Loading:
            return "Loading";
        case State::Exit:
            return "Exit";
    }
    // Any value without an enumerator ends here, not only the reserved 5: a cast from 9 also gives
    // "5".
    return "5";
}

UITemplateMenu::UITemplateMenu() {
    ExposeOperation("OnPlayButton_Click", [this](std::string_view) { OnPlayButton_Click(); });
    ExposeOperation("OnBackButton_Click", [this](std::string_view) { OnBackButton_Click(); });
    ExposeOperation("OnSettingButton_Click", [this](std::string_view) { OnSettingButton_Click(); });
}

void UITemplateMenu::OnStart() {
    if (!levels)
        if (pe::Object* holder = world().Find("Levels")) levels = holder->GetComponent<LevelList>();
    // A second copy of the list removes itself; the kept one holds the same levels.
    if (!levels) levels = LevelList::Instance.get();
    // The menu still opens without a list. Only StartHunt needs one, and it tries the shared
    // instance again.
    if (!levels) CDebug::LogError("I can not find the level controller", &object());
    // Brings the widgets in line with the starting state, which is Normal unless st was set
    // beforehand.
    SetState(st);
}

// The message label is not in this list, because Say switches it on and off.
void UITemplateMenu::HideEverything() {
    for (const pe::Ref<pe::Object>* o :
         {&templateButtons.playButton, &templateButtons.settingButton, &templateButtons.backButton,
          &templateWidgets.logo, &templateWidgets.setting, &templateWidgets.level, &templateWidgets.mission,
          &templateWidgets.weapon})
        Show(*o, false);
}

void UITemplateMenu::SetState(UITemplateMenuState value) {
    if (leaving_) return;  // the hunt is on its way; the menu stays as it is
    // An accepted state change puts the game clock back to normal speed, even if something had
    // paused it.
    world().time().timeScale = 1;
    st = value;
    // Clears a complaint left by an earlier press of play, so it does not follow the player into
    // another state.
    Say({});
    const pe::Ref<pe::Object>* widget = nullptr;
    switch (value) {
        case State::Normal:
            HideEverything();
            // The title's own widget shows with it: hidden in every state, it would never be seen.
            Show(templateWidgets.logo, true);
            Show(templateButtons.settingButton, true);
            Show(templateButtons.playButton, true);
            // The way out of this menu, when it leads anywhere.
            Show(templateButtons.backButton, onLeave.Count() > 0);
            return;
        case State::Settings:
            widget = &templateWidgets.setting;
            break;
        case State::ChooseLevel:
            widget = &templateWidgets.level;
            break;
        case State::ChooseMission:
            widget = &templateWidgets.mission;
            break;
        case State::ChooseWeapon:
            widget = &templateWidgets.weapon;
            break;
        case State::Loading:
            StartHunt();
            return;
        case State::Exit:
            return;
    }
    // An enumerator that reaches this point has set widget; the others returned inside the switch.
    // A new state must do one or the other, since widget is dereferenced below.
    HideEverything();
    Show(templateButtons.backButton, true);
    Show(*widget, true);
}

void UITemplateMenu::OnPlayButton_Click() {
    if (leaving_) return;
    // Asks the choices in list order and stops at the first that lacks something, so one message
    // is shown at a time. Empty references are skipped.
    for (const pe::Ref<SelectionChoice>& choice : choices)
        if (const SelectionChoice* c = choice.Get())
            if (std::string missing = c->Missing(); !missing.empty()) {
                Say(missing);
                return;
            }
    SetState(State::Loading);
}

void UITemplateMenu::StartHunt() {
    const LevelList* list = levels ? levels.Get() : LevelList::Instance.get().Get();
    if (!list) {
        pe::Log::Error("template menu: no level list; the hunt does not start");
        return;
    }
    // The chosen level when it belongs to the chosen location, otherwise that location's first level.
    const int32_t map = VnGameSetting::Map();
    int32_t level = VnGameSetting::ThisLevel();
    // Integer division gives the location a level belongs to. If kLevelsPerMap were 5, level 12
    // would belong to location 2; with location 3 chosen, the level would become 3 * 5 = 15.
    if (level / LevelList::kLevelsPerMap != map) level = map * LevelList::kLevelsPerMap;
    const std::string* scene = list->SceneOf(level);
    if (!scene || scene->empty()) {
        pe::Log::Error(pe::Fmt("template menu: no scene for level {}; the hunt does not start", level));
        return;
    }
    // Set only once a scene is known, because SetState refuses changes from here on.
    leaving_ = true;
    HideEverything();
    CustomLevelLoader::LoadLevel(*scene);
}

void UITemplateMenu::OnBackButton_Click() {
    switch (st) {
        case State::Normal:
            if (!leaving_ && onLeave.Count() > 0) {
                // Set before the listeners run, so a back press that arrives during or after the
                // event cannot raise it twice.
                leaving_ = true;
                onLeave.Invoke();
            }
            break;
        case State::Settings:
        case State::ChooseLevel:
            SetState(State::Normal);
            break;
        case State::ChooseMission:
            SetState(State::ChooseLevel);
            break;
        case State::ChooseWeapon:
            SetState(State::ChooseMission);
            break;
        case State::Loading:
        case State::Exit:
            break;
    }
}

// Takes a text table key, not finished text. An empty key blanks the label and hides its object.
void UITemplateMenu::Say(const std::string& key) {
    if (pe::Label* m = message.Get()) {
        m->text = key.empty() ? std::string() : TextTable::Text(key);
        m->object().SetActive(!key.empty());
    }
}

void UITemplateMenu::OnUpdate() {
    auto* input = world().Service<pe::Input>();
    if (input && input->GetButtonDown("Cancel")) OnBackButton_Click();
}
