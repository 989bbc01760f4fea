/*
 * Leads the player through location, mission and weapon, then starts the hunt. The click handlers
 * only record the step in state_; OnUpdate combines it with NMenu's state each frame and turns
 * both into panel fades and button visibility. Play asks the choices what is missing before it
 * loads the location's scene. The flag starting_ is shared by the ways out to the hunt and to the
 * title, so one does not begin after the other.
 */
#include "game/menus/vn_template_selection_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/custom_info_level_loader.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_menu.h"

namespace {

// Moves a group's opacity towards `target` and shows its object while it is visible at all.
void Fade(pe::CanvasGroup* group, float target, float step, bool switchOffAtOnce) {
    if (!group) return;
    // The step is cut off at the target, so opacity never overshoots: from 0.95 with a step of 0.1
    // towards 1, min(1, 1.05) gives 1.
    group->alpha =
        target > group->alpha ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    pe::Object& o = group->object();
    // A group fading in is switched on at once, while still nearly transparent. One fading out
    // stays on until its alpha reaches 0, unless switchOffAtOnce hides it straight away.
    if (target > 0)
        o.SetActive(true);
    else if (switchOffAtOnce || group->alpha <= 0)
        o.SetActive(false);
}

}  // namespace

VnTemplateSelectionUI::VnTemplateSelectionUI() {
    ExposeOperation("OnPlayButton_Click", [this](std::string_view) { OnPlayButton_Click(); });
    ExposeOperation("OnPlayBackButton_Click", [this](std::string_view) { OnPlayBackButton_Click(); });
    ExposeOperation("OnMissionSelectButton_Click",
                    [this](std::string_view) { OnMissionSelectButton_Click(); });
    ExposeOperation("OnWeaponSelectButton_Click", [this](std::string_view) { OnWeaponSelectButton_Click(); });
}

void VnTemplateSelectionUI::OnCreate() {
    instance = this;
    VnGameSetting::ReadPrefs();
}

void VnTemplateSelectionUI::OnStart() {
    if (NMenu* menu = NMenu::Instance.Get()) {
        // Escape is this screen's: it steps back through the panels, and leaves the sub-screens itself.
        menu->UseKeyboardEvents = false;
        if (pe::Object* play = menu->playButton.Get()) play->SetActive(false);
        // With the reference dropped, the menu cannot bring its own play button back through it;
        // this screen shows the buttons in its own playButton list instead.
        menu->playButton.Reset();
        // A panel is handed over only when this screen has one; otherwise the menu keeps what it
        // had.
        if (settingPanel) menu->SettingsPanel = settingPanel;
        if (statisticPanel) menu->StatisticPanel = statisticPanel;
    }
    SetState(SelectionState::LocationSelect);
    // Every panel starts hidden; the chosen one fades in.
    for (pe::CanvasGroup* p :
         {panels.LocationPanel.Get(), panels.MissionPanel.Get(), panels.WeaponPanel.Get()})
        if (p) {
            // The first fade starts from this 0. Switching the object off does no harm, since Fade
            // switches the chosen panel on again.
            p->alpha = 0;
            p->object().SetActive(false);
        }
}

void VnTemplateSelectionUI::SetState(SelectionState value) {
    state_ = value;
    Say({});
}

void VnTemplateSelectionUI::Say(const std::string& key) {
    if (pe::Label* m = message.Get()) {
        m->text = key.empty() ? std::string() : TextTable::Text(key);
        m->object().SetActive(!key.empty());
    }
}

void VnTemplateSelectionUI::OnPlayBackButton_Click() {
    switch (state_) {
        case SelectionState::WeaponSelect:
            SetState(SelectionState::MissionSelect);
            break;
        case SelectionState::MissionSelect:
            SetState(SelectionState::LocationSelect);
            break;
        case SelectionState::LocationSelect:
            if (!starting_) {
                starting_ = true;
                CustomLevelLoader::LoadLevel(titleScene);
            }
            break;
    }
}

void VnTemplateSelectionUI::OnPlayButton_Click() {
    if (starting_) return;
    for (const pe::Ref<SelectionChoice>& choice : choices)
        if (const SelectionChoice* c = choice.Get())
            if (std::string missing = c->Missing(); !missing.empty()) {
                Say(missing);
                return;
            }
    // Energy is spent by the energy counter's own start buttons; this start is the unlimited one.
    starting_ = true;
    LoadLevel();
}

void VnTemplateSelectionUI::LoadLevel() {
    // A negative location is raised to 0 before the cast. Cast directly, -1 would become a huge
    // unsigned index and fail the range check below.
    const auto map = static_cast<std::size_t>(std::max(VnGameSetting::Map(), 0));
    if (map >= Levels.size()) {
        pe::Log::Error(pe::Fmt("selection: no hunt scene for location {}; the hunt does not start", map));
        // No scene was requested, so play and back must work again for the player to choose
        // another location.
        starting_ = false;
        return;
    }
    CustomInfoLevelLoader::LoadLevel(Levels[map]);
}

void VnTemplateSelectionUI::OnUpdate() {
    // The menu state is read once, before Escape is handled. A change Escape makes in the menu
    // therefore reaches the fades on the next frame, while a change of state_ already counts in
    // this one.
    NMenu* menu = NMenu::Instance.Get();
    const NMenu::NMenuState m = menu ? menu->State() : NMenu::NMenuState::Normal;
    // Unscaled time keeps the fades running while the game clock is stopped. If fadePerSecond were
    // 2, a frame of 0.05 s would give a step of 0.1, and a full fade would take ten frames.
    const float step = fadePerSecond * static_cast<float>(time().unscaledDeltaTime);

    if (auto* input = world().Service<pe::Input>();
        input && input->GetKeyDown(pe::Key::Escape) && !starting_) {
        // The key sounds like the back button it stands for.
        if (m != NMenu::NMenuState::Loading && Sounds::Current) Sounds::Current->Play("click", 1);
        if (m == NMenu::NMenuState::Normal)
            OnPlayBackButton_Click();
        else if (m != NMenu::NMenuState::Loading && menu)
            menu->OnBackButton_Click();
    }

    const bool inStatistic = m == NMenu::NMenuState::Statistic;
    Fade(background.Get(), inStatistic ? 0 : 1, step, false);
    // The old picture fades out while the new one fades in, both at half the panels' speed, so a
    // change of location blends from one view to the next.
    for (std::size_t i = 0; i < LocationImage.size(); ++i)
        Fade(LocationImage[i].Get(), !inStatistic && static_cast<int32_t>(i) == VnGameSetting::Map() ? 1 : 0,
             step * 0.5f, false);

    const bool normal = m == NMenu::NMenuState::Normal;
    const std::pair<pe::CanvasGroup*, SelectionState> fading[] = {
        {panels.LocationPanel.Get(), SelectionState::LocationSelect},
        {panels.MissionPanel.Get(), SelectionState::MissionSelect},
        {panels.WeaponPanel.Get(), SelectionState::WeaponSelect}};
    // Passing true hides the old panel the moment the step changes, so two panels are not on
    // screen together while the new one fades in.
    for (auto [panel, shownIn] : fading) Fade(panel, normal && shownIn == state_ ? 1 : 0, step, true);
    // A sub-screen keeps only its own way back.
    for (const pe::Ref<pe::Object>* o : {&backButton, &settingButton, &statisticButton, &energyButton})
        if (pe::Object* b = o->Get()) b->SetActive(normal);
    if (pe::Object* energy = energyPanel.Get()) energy->SetActive(m == NMenu::NMenuState::Energy);
    // Play appears on the weapon step alone, the last of the three, and goes away while a
    // sub-screen is open.
    for (const pe::Ref<pe::Object>& play : playButton)
        if (pe::Object* p = play.Get()) p->SetActive(normal && state_ == SelectionState::WeaponSelect);
}
