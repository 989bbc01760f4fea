/*
 * Runs the main menu as a set of screens, one for each state. Screen buttons, Escape and start-up
 * go through SetState, which restores the time scale, stores the state and picks its widgets. A
 * screen first hides the shared controls, then brings back the few it needs. At start the menu
 * enters Loading and moves to Normal once the text table is loaded. The play button enters Loading
 * too, then hands the chosen scene to CustomLevelLoader. The next level and InitComplete are
 * static, so they outlast the menu object of one scene.
 */
#include "game/menus/n_menu.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/cdebug.h"
#include "game/core/platform/banner_setup.h"
#include "game/core/prefs_helper.h"
#include "game/core/text_table.h"
#include "game/core/user_settings.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/menu_widgets.h"

namespace {

// Widgets are optional: an unassigned reference is skipped, so callers need no checks of their
// own.
void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Part of the stored key, so changing it orphans the marks already saved.
const std::string kUnlockPrefix = "Level_unlocked_";

}  // namespace

std::string NMenu::StateName(NMenuState state) {
    // Without a default label, compilers can warn when a new enumerator gets no name here.
    switch (state) {
        case NMenuState::Normal:
            return "Normal";
        case NMenuState::Settings:
            return "Settings";
        case NMenuState::Select:
            return "Select";
        case NMenuState::Statistic:
            return "Statistic";
        case NMenuState::Bag:
            return "Bag";
        case NMenuState::Energy:
            return "Energy";
        case NMenuState::Loading:
            return "Loading";
        case NMenuState::Weapon:
            return "Weapon";
        case NMenuState::Exit:
            return "Exit";
    }
    return std::to_string(static_cast<int32_t>(state));
}

NMenu::NMenu() {
    // The strings are the keys the operations are exposed under, kept apart from the method names:
    // renaming a method must not change its key.
    const std::pair<const char*, void (NMenu::*)()> operations[] = {
        {"OnPlayButton_Click", &NMenu::OnPlayButton_Click},
        {"OnSettingsButton_Click", &NMenu::OnSettingsButton_Click},
        {"OnBackButton_Click", &NMenu::OnBackButton_Click},
        {"OnStatisticButton_Click", &NMenu::OnStatisticButton_Click},
        {"OnEnergyButton_Click", &NMenu::OnEnergyButton_Click},
        {"OnWeaponButton_Click", &NMenu::OnWeaponButton_Click},
        {"OnCoinButton_Click", &NMenu::OnCoinButton_Click},
        {"OnExitButton_Click", &NMenu::OnExitButton_Click},
        {"OnSoundEnabledButton_Click", &NMenu::OnSoundEnabledButton_Click},
        {"OnSoundDisabledButton_Click", &NMenu::OnSoundDisabledButton_Click},
        {"OnMusicEnabledButton_Click", &NMenu::OnMusicEnabledButton_Click},
        {"OnMusicDisabledButton_Click", &NMenu::OnMusicDisabledButton_Click},
        {"OnEscapeClick", &NMenu::OnEscapeClick},
        {"Hide", &NMenu::Hide},
        {"HideAll", &NMenu::HideAll},
        {"Show", &NMenu::Show},
        {"ShowAll", &NMenu::ShowAll},
    };
    for (const auto& operation : operations) {
        // A named copy: clang cannot capture a structured binding.
        auto method = operation.second;
        // The text argument is dropped, since these operations take none. The lambda holds a plain
        // pointer to this menu.
        ExposeOperation(operation.first, [this, method](std::string_view) { (this->*method)(); });
    }
}

void NMenu::DebugLog(const std::string& line) const {
    if (DebugMode) CDebug::Log(line, &object());
}

// --- statics

void NMenu::SetNextLevel(int32_t value) {
    // With no bound world nothing can be checked, so the value is refused and the old one stays.
    const pe::World* world = CustomLevelLoader::BoundWorld();
    if (world && world->CanLoad(value)) {
        _nextLevel = value;
        return;
    }
    CDebug::LogError(pe::Fmt("Level {} not found!", value));
}

void NMenu::SetNextLevelName(const std::string& name) {
    const pe::World* world = CustomLevelLoader::BoundWorld();
    // The empty name is tested first, so clearing works even without a bound world.
    if (name.empty() || (world && world->CanLoad(name))) {
        _nextLevelName = name;
        return;
    }
    CDebug::LogError(pe::Fmt("Level {} not found!", name));
}

// The number becomes its decimal text, so UnlockLevel(3) and UnlockLevel("3") write the same key,
// Level_unlocked_3.
void NMenu::UnlockLevel(int number) { UnlockLevel(std::to_string(number)); }
void NMenu::UnlockLevel(const std::string& name) { PrefsHelper::SetInt(kUnlockPrefix + name, 1); }
bool NMenu::isLevelLocked(int number) { return isLevelLocked(std::to_string(number)); }
bool NMenu::isLevelLocked(const std::string& name) {
    // A level that was never marked reads as the default 0 and gives false.
    return PrefsHelper::GetInt(kUnlockPrefix + name, 0) > 0;
}

// --- the transition function

void NMenu::SetState(NMenuState value) {
    // A hunt left paused (time scale 0) is undone by the first change of the menu's state.
    world().SetTimeScale(1);
    // Stored before the widgets are switched, because DisableAllControls reads st to decide about
    // the settings and statistics buttons.
    st = value;
    switch (value) {
        case NMenuState::Normal:
            ShowNormal();
            break;
        case NMenuState::Settings:
            ShowSettings();
            break;
        case NMenuState::Select:
            ShowSelect();
            break;
        case NMenuState::Statistic:
            ShowStatistic();
            break;
        case NMenuState::Energy:
            ShowEnergy();
            break;
        case NMenuState::Loading:
            DisableAllControls(true);
            break;
        case NMenuState::Weapon:
            ShowWeapon();
            break;
        // These states change no widgets; the previous screen's set stays as it was.
        case NMenuState::Bag:
        case NMenuState::Exit:
        default:
            break;
    }
}

// --- widget sets

void NMenu::DisableAllControls(bool enable) {
    // The parameter reads the other way round from visibility: true hides, false shows.
    const bool shown = !enable;
    for (auto* o : {&playButton, &backButton, &soundEnabledButton, &musicEnabledButton, &soundDisabledButton,
                    &musicDisabledButton, &LoadingLabel})
        SetShown(*o, shown);
    // Without ShowExitButton the exit button is never touched and keeps the visibility the scene
    // gave it.
    if (ShowExitButton) SetShown(exitButton, shown);
    // Panels are closed in both directions; the screen that wants one opens it after this call.
    SetShown(StatisticPanel, false);
    SetShown(SelectLevelPanel, false);
    SetShown(SettingsPanel, false);
    // These two buttons are hidden only on their own screens; in other states this call leaves
    // them as they were.
    if (st == NMenuState::Settings) SetShown(settingsButton, false);
    if (st == NMenuState::Statistic) SetShown(StatisticButton, false);
}

void NMenu::ShowNormal() {
    DisableAllControls(true);
    SetShown(playButton, true);
    if (HasStatisticMenu) SetShown(StatisticButton, true);
    // On iOS the button stays hidden, because DisableAllControls has just switched it off.
    if (ShowExitButton && world().platform().platform() != pe::RuntimePlatform::IPhonePlayer)
        SetShown(exitButton, true);
    SetShown(settingsButton, true);
}

void NMenu::ShowSettings() {
    DisableAllControls(true);
    SetShown(SettingsPanel, true);
    SetShown(backButton, true);
    // Both buttons of each pair were hidden above, so the matching one has to be brought back
    // here.
    SwitchSoundButton();
    SwitchMusicButton();
}

void NMenu::ShowSelect() {
    DisableAllControls(true);
    SetShown(SelectLevelPanel, true);
    SetShown(backButton, true);
}

void NMenu::ShowStatistic() {
    DisableAllControls(true);
    SetShown(StatisticPanel, true);
    SetShown(backButton, true);
}

void NMenu::ShowEnergy() {
    DisableAllControls(true);
    SetShown(backButton, true);
}

void NMenu::ShowWeapon() {
    DisableAllControls(true);
    SetShown(backButton, true);
}

void NMenu::SwitchSoundButton() {
    SetShown(soundEnabledButton, UserSettings::SoundEnabled());
    SetShown(soundDisabledButton, !UserSettings::SoundEnabled());
}

void NMenu::SwitchMusicButton() {
    SetShown(musicEnabledButton, UserSettings::MusicEnabled());
    SetShown(musicDisabledButton, !UserSettings::MusicEnabled());
}

// --- operations

void NMenu::OnPlayButton_Click() {
    // With a selection menu the first press, from Normal, only opens the panel. A press in another
    // state, such as Select, goes on to the load.
    if (HasSelectLevelMenu && st == NMenuState::Normal) {
        SetState(NMenuState::Select);
        return;
    }
    // Entered before the load starts, so the controls go away and Escape is ignored from here on.
    SetState(NMenuState::Loading);
    // The name wins over the number. The number is an offset: a menu at build index 2 with the
    // default offset 1 starts scene 3.
    if (!_nextLevelName->empty())
        LoadNewLevel(_nextLevelName);
    else
        LoadNewLevel(scene().buildIndex() + _nextLevel);
}

void NMenu::LoadNewLevel(const std::string& levelName) { CustomLevelLoader::LoadLevel(levelName); }
void NMenu::LoadNewLevel(int index) { CustomLevelLoader::LoadLevel(index); }

void NMenu::OnSettingsButton_Click() { SetState(NMenuState::Settings); }
void NMenu::OnBackButton_Click() { SetState(NMenuState::Normal); }
void NMenu::OnStatisticButton_Click() { SetState(NMenuState::Statistic); }
void NMenu::OnEnergyButton_Click() { SetState(NMenuState::Energy); }
void NMenu::OnWeaponButton_Click() { SetState(NMenuState::Weapon); }

// The button shown while sound is on is the one that turns it off, so each handler stores the
// opposite of its name and then swaps the pair. The music handlers work the same way.
void NMenu::OnSoundEnabledButton_Click() {
    UserSettings::SetSoundEnabled(false);
    SwitchSoundButton();
}

void NMenu::OnSoundDisabledButton_Click() {
    UserSettings::SetSoundEnabled(true);
    SwitchSoundButton();
}

void NMenu::OnMusicEnabledButton_Click() {
    UserSettings::SetMusicEnabled(false);
    SwitchMusicButton();
}

void NMenu::OnMusicDisabledButton_Click() {
    UserSettings::SetMusicEnabled(true);
    SwitchMusicButton();
}

void NMenu::OnEscapeClick() {
    // Sub-screens go back to Normal, as with the back button. Loading is left alone so that a
    // running load does not bring the buttons back.
    switch (st) {
        case NMenuState::Normal:
        case NMenuState::Loading:
        case NMenuState::Exit:
            return;
        default:
            SetState(NMenuState::Normal);
    }
}

// --- start-up and localization

void NMenu::ContinueLoad(bool first) {
    DebugLog(first ? "NMenu: Continue First Load" : "NMenu: Continue Next Load");
    // If the table is not loaded yet the state stays as it is, while the widget roots below are
    // still switched on.
    if (TextTable::instance->IsLoaded()) SetState(NMenuState::Normal);
    if (UserWidget) UserWidget->object().SetActive(true);
    if (TemplateWidget && !CustomUI) TemplateWidget->object().SetActive(true);
}

pe::Routine NMenu::WaitingForLocalizator() {
    // The loading scene loads the table; a menu entered without it (a start in the menu scene) loads it
    // itself rather than wait for ever with every button hidden. Loading it again does nothing.
    TextTable::instance->Load();
    while (!TextTable::instance->IsLoaded()) co_await pe::NextFrame();
    // Reached only with the table loaded, so the menu's buttons do not appear before their texts
    // are available.
    SetState(NMenuState::Normal);
}

void NMenu::OnCustomCodeLoaded() {
    DebugLog("NMenu: CustomCode loaded");
    TextTable::instance->Load();
    ContinueLoad(true);
    // Listeners run before the flag is set on the next line, so they must not rely on this call
    // having set InitComplete.
    OnInitComplete.Invoke();
    InitComplete = true;
}

// --- widgets

pe::Widget* NMenu::LoadChildWidget(const std::string& name) const {
    return FindChildWidget(TemplateRoot, name);
}

void NMenu::SetWidgets() {
    FindMenuWidgets(*this, TemplateRoot, TemplateWidget, UserWidget, BannerSetter);
    // The panel starts closed. A missing one is reported only for the template interface; a custom
    // one may do without it.
    if (SettingsPanel)
        SettingsPanel->SetActive(false);
    else if (!CustomUI)
        CDebug::LogError("Settings panel not assigned!", &object());
}

// --- lifecycle

void NMenu::OnCreate() {
    // A second copy destroys itself and leaves registered_ false, which keeps its OnStart and
    // OnUpdate from doing anything.
    if (Instance && Instance.Get() != this) {
        world().Destroy(*this);
        return;
    }
    registered_ = true;
    Instance = this;
}

void NMenu::OnStart() {
    if (!registered_) return;
    SetShown(StatisticButton, true);
    SetWidgets();
    // Needs SetWidgets first, which may fill BannerSetter. The parent is switched on before the
    // banner is fitted to the screen.
    if (BannerSetter && BannerSetter->menuWidget)
        if (pe::Object* parent = BannerSetter->menuWidget->object().parent()) parent->SetActive(true);
    DisableAllControls(false);
    FitBannerToScreen(world().platform());
    UserSettings::ReadPrefs();
    // Hides the controls just shown until one of the two paths below reaches Normal.
    SetState(NMenuState::Loading);
    // InitComplete survives scene changes, so a return to the menu continues at once, while a
    // first entry waits for the table.
    if (InitComplete)
        ContinueLoad(false);
    else
        StartRoutine(WaitingForLocalizator());
    // ContinueLoad does not switch the template on for a custom interface; here it is switched
    // off.
    if (CustomUI && TemplateWidget) TemplateWidget->object().SetActive(false);
}

void NMenu::OnUpdate() {
    if (!registered_ || hidden || !UseKeyboardEvents) return;
    auto* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::Escape)) OnEscapeClick();
}
