/*
 * Runs the in-game menu as a state machine: clicks, Escape, hunt endings and app events lead to
 * SetState, which adjusts the clock and the visible widgets to the state and then raises NEvent.
 * Advert and banner handlers take a detour through a delayed ForcePause, which reuses the Escape
 * step and marks the pause so that ForceResume can undo it. Scene changes enter Loading first and
 * then call CustomLevelLoader. An instance registers in OnCreate only if no other holds Instance,
 * and the later callbacks do nothing without that.
 */
#include "game/menus/n_game_menu.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/cdebug.h"
#include "game/core/platform/banner_setup.h"
#include "game/core/platform/mouse_lock.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/interstitial.h"
#include "game/menus/menu_widgets.h"
#include "game/menus/n_menu.h"

namespace {
void SetShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
// Used for the energy buttons, which are shown and hidden through their parent object.
void SetParentShown(const pe::Ref<pe::Object>& o, bool shown) {
    if (o && o->parent()) o->parent()->SetActive(shown);
}
// The name under which the delayed call is scheduled and cancelled; both sides must use the same
// one.
constexpr const char* kForcePauseCall = "ForcePause";
}  // namespace

const char* NGameMenuStateName(NGameMenuState state) {
    switch (state) {
        case NGameMenuState::Normal:
            return "Normal";
        case NGameMenuState::Pause:
            return "Pause";
        case NGameMenuState::Win:
            return "Win";
        case NGameMenuState::Loss:
            return "Loss";
        case NGameMenuState::Energy:
            return "Energy";
        case NGameMenuState::Loading:
            return "Loading";
    }
    return "Unknown";
}

NGameMenu::NGameMenu() {
    // Makes the operations callable by name. The text argument is ignored except by LoadNextLevel,
    // which takes it as the level name.
    ExposeOperation("OnWon", [this](std::string_view) { OnWon(); });
    ExposeOperation("OnLost", [this](std::string_view) { OnLost(); });
    ExposeOperation("OnPauseButton_Click", [this](std::string_view) { OnPauseButton_Click(); });
    ExposeOperation("OnPlayBackButton_Click", [this](std::string_view) { OnPlayBackButton_Click(); });
    ExposeOperation("OnEnergyButton_Click", [this](std::string_view) { OnEnergyButton_Click(); });
    ExposeOperation("OnMenuButton_Click", [this](std::string_view) { OnMenuButton_Click(); });
    ExposeOperation("OnRestartButton_Click", [this](std::string_view) { OnRestartButton_Click(); });
    ExposeOperation("OnNextLevelButton_Click", [this](std::string_view) { OnNextLevelButton_Click(); });
    ExposeOperation("LoadNextLevel", [this](std::string_view name) { LoadNextLevel(std::string(name)); });
    ExposeOperation("OnEscapeClick", [this](std::string_view) { OnEscapeClick(); });
    ExposeOperation("ForcePause", [this](std::string_view) { ForcePause(); });
    ExposeOperation("ForceResume", [this](std::string_view) { ForceResume(); });
}

void NGameMenu::DebugLog(const std::string& line) const {
    if (DebugMode) CDebug::Log(line, &object());
}

// --- properties

void NGameMenu::SetNextLevel(int32_t index) {
    // An index that cannot be loaded is logged and the previous one kept.
    if (world().CanLoad(index)) {
        _nextLevel = index;
        return;
    }
    CDebug::LogError(pe::Fmt("Level {} not found!", index), &object());
}

void NGameMenu::SetNextLevelName(const std::string& name) {
    // An empty name is accepted because it clears the choice, and OnNextLevelButton_Click then
    // goes by index.
    if (name.empty() || world().CanLoad(name)) {
        _nextLevelName = name;
        return;
    }
    CDebug::LogError(pe::Fmt("Level {} not found!", name), &object());
}

// Desktop and web players count as standalone; OnCreate takes the pause button away there.
bool NGameMenu::IsStandalone() const {
    switch (world().platform().platform()) {
        case pe::RuntimePlatform::WindowsPlayer:
        case pe::RuntimePlatform::OSXPlayer:
        case pe::RuntimePlatform::WebGLPlayer:
            return true;
        default:
            return false;
    }
}

// --- the transition function

void NGameMenu::SetState(NGameMenuState value) {
    DebugLog(
        pe::Fmt("Change NGameMenu State to {} (from {})", NGameMenuStateName(value), NGameMenuStateName(st)));
    // Entering the current state again repeats its actions.
    lastState = st;
    // lastState now holds the state being left, which is where leaving Energy returns to: Pause,
    // Energy, then back gives Pause again.
    st = value;
    switch (value) {
        case NGameMenuState::Normal:
            // A forced pause still waiting for its delay would otherwise stop the game again just
            // after the player resumed.
            if (lastState == NGameMenuState::Pause) CancelInvoke(kForcePauseCall);
            world().SetTimeScale(1);
            DebugLog(pe::Fmt("TimeScale changed to {}", world().time().timeScale));
            ShowNormal();
            break;
        case NGameMenuState::Pause:
            world().SetTimeScale(0);
            DebugLog(pe::Fmt("TimeScale changed to {}", world().time().timeScale));
            ShowPause();
            break;
        case NGameMenuState::Win:
            // The result screens run at their own configured speed instead of stopping the clock
            // outright.
            world().SetTimeScale(winTimeScale);
            ShowWin();
            break;
        case NGameMenuState::Loss:
            world().SetTimeScale(lossTimeScale);
            ShowLoss();
            break;
        case NGameMenuState::Energy:
            break;
        case NGameMenuState::Loading:
            world().SetTimeScale(0);
            ShowLoading();
            break;
    }
    // Raised last, so listeners find the state, the time scale and the widgets already changed.
    NEvent.Raise(value);
}

// --- widget sets

void NGameMenu::DisableAllControls(bool enabled) {
    // The parameter reads as "disabled": true hides the set, false shows it. The pause button also
    // needs showPauseButton.
    const bool shown = !enabled;
    SetShown(pauseButton, shown && showPauseButton);
    for (auto* o : {&menuButton, &playBackButton, &winPanel, &nextLevelButton, &lossLabel, &controlWidget,
                    &notifyWidget, &pausePanel, &energyPanel})
        SetShown(*o, shown);
    for (auto& b : energyPlayBackButton) SetShown(b, false);
    for (auto& b : energyButton) {
        // Either way the energy buttons are left active under an inactive parent, so a screen that
        // wants them only has to switch the parent on.
        SetShown(b, true);
        SetParentShown(b, false);
    }
    SetShown(energyControll, false);
}

void NGameMenu::ShowNormal() {
    // Each screen starts by hiding the common set and then shows its own parts, so nothing from
    // the previous state lingers.
    DisableAllControls(true);
    MouseLock::SetMouseLocked(true);
    SetShown(pauseButton, showPauseButton);
    SetShown(controlWidget, true);
    SetShown(notifyWidget, true);
}

void NGameMenu::ShowPause() {
    DisableAllControls(true);
    MouseLock::SetMouseLocked(false);
    SetShown(menuButton, true);
    SetShown(playBackButton, true);
    SetShown(notifyWidget, true);
    SetShown(pausePanel, true);
    for (auto& b : energyButton) SetParentShown(b, true);
    SetShown(energyControll, true);
}

void NGameMenu::ShowWin() {
    // Stores the trophy on entering Win, provided both the preference name and the value are set.
    if (!trophySetPrefs.empty() && !trophyKey.empty()) pe::Prefs::Main().SetString(trophySetPrefs, trophyKey);
    DisableAllControls(true);
    MouseLock::SetMouseLocked(false);
    SetShown(menuButton, true);
    SetShown(winPanel, true);
    SetShown(notifyWidget, true);
    SetShown(nextLevelButton, true);
    for (auto& b : energyButton) SetParentShown(b, true);
    SetShown(energyControll, true);
    RequestInterstitial();
}

void NGameMenu::ShowLoss() {
    const bool timeRanOut = showNoTimeLabel;
    DisableAllControls(true);
    MouseLock::SetMouseLocked(false);
    // This label is not in the common set, so it is switched on or off explicitly here.
    SetShown(noTimeLabel, timeRanOut);
    SetShown(menuButton, true);
    SetShown(lossLabel, true);
    SetShown(notifyWidget, true);
    for (auto& b : energyButton) SetParentShown(b, true);
    SetShown(energyControll, true);
    RequestInterstitial();
}

void NGameMenu::ShowEnergy() {
    DisableAllControls(true);
    SetShown(notifyWidget, true);
    SetShown(energyPanel, true);
    for (auto& b : energyPlayBackButton) SetShown(b, true);
    for (auto& b : energyButton) SetShown(b, false);
    SetShown(energyControll, true);
}

void NGameMenu::ShowLoading() { DisableAllControls(true); }

// --- operations

// A finished hunt is left only by loading a scene: the other ending, a pause or play-back would restart
// its clock behind the result screen, and the level's end guards refuse any second ending.
bool NGameMenu::Ended() const { return st == NGameMenuState::Win || st == NGameMenuState::Loss; }

void NGameMenu::OnWon() {
    // The first ending stands. The check covers only the opposite ending; a repeated win enters
    // Win again and repeats its actions.
    if (st == NGameMenuState::Loss) return;
    SetState(NGameMenuState::Win);
}
void NGameMenu::OnLost() {
    if (st == NGameMenuState::Win) return;
    SetState(NGameMenuState::Loss);
}

void NGameMenu::OnPauseButton_Click() {
    if (st == NGameMenuState::Pause || Ended()) return;
    SetState(NGameMenuState::Pause);
    // Asked for here and not in ShowPause, so pauses made by Escape or ForcePause request no
    // advert.
    RequestInterstitial();
}

void NGameMenu::OnPlayBackButton_Click() {
    // Closing Energy goes back to the state it was opened from, not necessarily to play.
    if (st == NGameMenuState::Energy)
        SetState(lastState);
    else if (st != NGameMenuState::Normal && !Ended())
        SetState(NGameMenuState::Normal);
}

void NGameMenu::OnEnergyButton_Click() {
    // Entering Energy twice would put Energy into lastState, and closing it would then lead back
    // to itself.
    if (st != NGameMenuState::Energy) SetState(NGameMenuState::Energy);
}

void NGameMenu::OnMenuButton_Click() {
    // Loading comes first: it stops the clock and hides the controls before the load is requested.
    // The restart and next-level operations keep the same order.
    SetState(NGameMenuState::Loading);
    LoadNewLevel(menuScene);
}

void NGameMenu::OnRestartButton_Click() {
    SetState(NGameMenuState::Loading);
    LoadNewLevel(world().activeScene().name());
}

void NGameMenu::OnNextLevelButton_Click() {
    SetState(NGameMenuState::Loading);
    // A level name takes precedence over the index.
    if (!_nextLevelName.empty())
        LoadNewLevel(_nextLevelName);
    else
        CustomLevelLoader::LoadLevel(_nextLevel);
}

void NGameMenu::LoadNextLevel(const std::string& levelName) {
    SetState(NGameMenuState::Loading);
    LoadNewLevel(levelName);
}

void NGameMenu::LoadNewLevel(const std::string& levelName) { CustomLevelLoader::LoadLevel(levelName); }

void NGameMenu::OnEscapeClick() {
    switch (st) {
        case NGameMenuState::Normal:
            SetState(NGameMenuState::Pause);
            break;
        case NGameMenuState::Pause:
            SetState(NGameMenuState::Normal);
            break;
        // After an ending there is no play to return to, so Escape leaves for the menu scene.
        case NGameMenuState::Win:
        case NGameMenuState::Loss:
            OnMenuButton_Click();
            break;
        case NGameMenuState::Energy:
            SetState(lastState);
            break;
        // A scene change is already under way, so Escape is ignored.
        case NGameMenuState::Loading:
            break;
    }
}

// --- forced pause

void NGameMenu::ForcePause() {
    DebugLog("ForcePause try call");
    // Interrupts only running play, and not while an earlier forced pause is still marked.
    if (st != NGameMenuState::Normal || force_pause) return;
    DebugLog("ForcePause called");
    force_pause_timer = 0;
    force_pause = true;
    // The state is Normal here, so the Escape step leads to Pause.
    OnEscapeClick();
}

void NGameMenu::ForceResume() {
    DebugLog("ForceResume try call");
    // Undoes only a pause that ForcePause made; one the player chose stays.
    if (st != NGameMenuState::Pause || !force_pause) return;
    DebugLog("ForceResume called");
    force_pause_timer = 0;
    app_pause = false;
    force_pause = false;
    // From Pause the Escape step leads to Normal, which also cancels a forced pause still waiting.
    OnEscapeClick();
}

void NGameMenu::UpdateForcePause() {
    // If the player resumes by hand, the mark stays for force_pause_time seconds of play, and new
    // forced pauses are refused until it is cleared. This keeps one advert from pausing the game
    // twice in quick succession.
    if (!force_pause) return;
    // Scaled time stands still while paused, so the window only runs once play has resumed.
    if (force_pause_timer < force_pause_time) {
        force_pause_timer += time().deltaTime;
    } else {
        force_pause = false;
        app_pause = false;
    }
}

void NGameMenu::CheckEscape() {
    if (hidden || !UseKeyboardEvents) return;
    auto* input = world().Service<pe::Input>();
    if (!input) return;
    // A gamepad's Start is the pad's Escape.
    bool start = false;
    for (int pad = 0; pad < pe::kMaxGamepads; ++pad)
        start = start || input->GetGamepadButtonDown(pad, pe::GamepadButton::Start);
    // Escape and Start pressed in the same frame count as one step; two would open and close the
    // pause at once.
    if (input->GetKeyDown(pe::Key::Escape) || start) OnEscapeClick();
}

void NGameMenu::ScheduleForcePause() {
    if (force_pause) return;
    // ForcePause checks the state again when the delay ends, so if the player has paused meanwhile
    // the call does nothing.
    Invoke(kForcePauseCall, 0.1, [this] { ForcePause(); });
}

void NGameMenu::HandlePauseEvent() {
    DebugLog("Handle Pause Event");
    ScheduleForcePause();
}

void NGameMenu::HandleResumeEvent() {
    DebugLog("Handle Resume Event");
    if (force_pause) ForceResume();
}

void NGameMenu::HandleBannerClick() {
    DebugLog("HandleBannerClick");
    ScheduleForcePause();
}

void NGameMenu::HandleInterstitialImpression() {
    DebugLog("HandleInterstitialImpression");
    ScheduleForcePause();
}

void NGameMenu::HandleBannerFromLoading() {
    // The request is a static of the loader and outlives the scene change; clearing it makes one
    // request cause one pause.
    CustomLevelLoader::NeedPause = false;
    DebugLog("HandleBannerFromLoading");
    ScheduleForcePause();
}

void NGameMenu::CheckBannerFromLoading() {
    app_pause = CustomLevelLoader::AppPause;
    if (CustomLevelLoader::NeedPause) HandleBannerFromLoading();
}

void NGameMenu::Subscribe() {
    // Nothing on this platform raises the advert notifications; the lines tell which would be taken.
    DebugLog("Set Handlers");
    if (EventAppPause) DebugLog("Set Pause Event Handler");
    if (AutoResume) DebugLog("Set Resume Event Handler");
    if (BannerClickPause) DebugLog("Set Banner Click Handler");
    if (FullscreenShowPause) DebugLog("Set Fullscreen Handler");
}

void NGameMenu::Unsubscribe() {
    if (EventAppPause) DebugLog("Disable Pause Event Handler");
    if (AutoResume) DebugLog("Disable Resume Event Handler");
    if (BannerClickPause) DebugLog("Disable Banner Click Handler");
    if (FullscreenShowPause) DebugLog("Disable Fullscreen Handler");
}

// --- widgets

pe::Widget* NGameMenu::LoadChildWidget(const std::string& name) const {
    return FindChildWidget(TemplateRoot, name);
}

void NGameMenu::SetWidgets() {
    FindMenuWidgets(*this, TemplateRoot, TemplateWidget, UserWidget, BannerSetter);
}

// --- lifecycle

void NGameMenu::OnCreate() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(*this);
        // A duplicate leaves before registering, so its remaining callbacks return early and the
        // first menu's references stay untouched.
        return;
    }
    registered_ = true;
    Instance = this;
    HuntMenu::Instance = this;
    // Decided before OnStart enters Normal, which reads the flag. On platforms that are neither
    // editor nor standalone, the scene's own setting stays.
    if (world().platform().isEditor())
        showPauseButton = ShowPauseButtonInEditor;
    else if (IsStandalone())
        showPauseButton = false;
    Subscribe();
    CheckBannerFromLoading();
}

void NGameMenu::OnStart() {
    if (!registered_) return;
    // The banner steps below use the references filled in here.
    SetWidgets();
    DisableAllControls(false);
    FitBannerToScreen(world().platform());
    // With automatic unlocking, the scene at build index 4 leads on to 5, unless a next level name
    // is set.
    if (NMenu::AutoUnlock()) _nextLevel = scene().buildIndex() + 1;
    SetState(NGameMenuState::Normal);
    if (BannerSetter) BannerSetter->SetBanner();
    if (CustomUI && TemplateWidget) TemplateWidget->object().SetActive(false);
}

void NGameMenu::OnUpdate() {
    if (!registered_) return;
    // The forced-pause window is updated before input is read, so an Escape in this frame acts on
    // the updated mark.
    UpdateForcePause();
    CheckEscape();
}

void NGameMenu::OnDestroy() {
    if (registered_) Unsubscribe();
}

void NGameMenu::OnAppPause(bool paused) {
    if (!registered_ || !paused) return;
    // Pauses at once, without the delay the advert handlers use. The return of the app is ignored
    // above, so it does not resume play.
    if (PlatformAppPause || (world().platform().isEditor() && EditorPause)) ForcePause();
}

void NGameMenu::OnAppFocus(bool focused) {
    if (!registered_) return;
    if (focused) {
        pe::AudioListener::SetVolume(1);
        // Regaining focus restores the sound and frees the cursor but leaves the game paused.
        MouseLock::SetMouseLocked(false);
        world().platform().SetCursorVisible(true);
    } else {
        pe::AudioListener::SetVolume(0);
        // This is an ordinary pause, so it requests an advert and ForceResume will not lift it.
        if (st == NGameMenuState::Normal) OnPauseButton_Click();
        // Must follow the pause, because ShowPause unlocks the mouse.
        MouseLock::SetMouseLocked(true);
    }
}
