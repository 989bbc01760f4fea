#include "game/debug/console.h"

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "game/core/hunt_menu.h"
#include "game/debug/console_event_aggregator.h"

namespace {
constexpr const char* kTapWindow = "tapWindow";
constexpr double kTapWindowSeconds = 5;
constexpr int kTapsToOpen = 10;
}  // namespace

void Console::OnStart() {
    if (consol) consol->SetActive(false);
    showConsole = false;
    if (field) field->onEndEdit.Add(this, &Console::OnFieldEndEdit);
}

void Console::OnFieldEndEdit(const std::string& value) {
    // Escape leaves the field as it was: nothing to run, and the back key closes the console.
    if (field && field->wasCanceled()) return;
    ProcessingIncomingCommands(value);
}

void Console::OnDestroy() {
    if (stoppedTime_ && world().time().timeScale == 0) world().SetTimeScale(1);
}

void Console::OnUpdate() {
    if (!showConsole) return;
    auto* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::Escape)) Close();
}

void Console::ShowConsole() {
    if (showConsole) {
        Close();
        return;
    }
    if (DevelopmentOnly && !world().platform().isDevelopmentBuild()) return;
    if (!tapWindowStarted) {
        tapWindowStarted = true;
        Invoke(kTapWindow, kTapWindowSeconds, [this] {
            iterator = 0;
            tapWindowStarted = false;
        });
    }
    if (++iterator >= kTapsToOpen) Open();
}

void Console::Open() {
    CancelInvoke(kTapWindow);
    tapWindowStarted = false;
    iterator = 0;
    showConsole = true;
    if (consol) consol->SetActive(true);
    // The tap that opened the console is still being handled (and selects the zoom button), so the field
    // takes the focus on the next frame.
    InvokeRealtime("focus", 0, [this] {
        if (showConsole && field) field->ActivateInputField();
    });
    // The hunt stands still while a command is typed; only a running hunt is stopped (and later restarted)
    // by the console, so the pause menu and the result screens keep their own time.
    const bool running = !HuntMenu::Instance || HuntMenu::Instance->State() == NGameMenuState::Normal;
    stoppedTime_ = running && world().time().timeScale > 0;
    if (stoppedTime_) world().SetTimeScale(0);
}

void Console::Close() {
    CancelInvoke("close");
    showConsole = false;
    iterator = 0;
    if (field && field->isFocused()) field->DeactivateInputField();
    if (consol) consol->SetActive(false);
    const bool running = !HuntMenu::Instance || HuntMenu::Instance->State() == NGameMenuState::Normal;
    if (stoppedTime_ && running && world().time().timeScale == 0) world().SetTimeScale(1);
    stoppedTime_ = false;
}

void Console::ProcessingIncomingCommands(const std::string& typed) {
    // The field hands over its own text, which clearing it below would empty.
    const std::string value = typed;
    // Nothing typed (the field lost its focus) is no command; the console stays open.
    if (!showConsole || value.empty()) return;
    if (field) field->SetTextWithoutNotify("");
    ConsoleEventAggregator::consoleEvents->Raise(value);
    // The hunt's time stands still while the console is open, so the second runs in real time.
    InvokeRealtime("close", 1, [this] {
        if (showConsole) ShowConsole();
    });
}

void Console::ShowActions(const std::string& text) {
    if (!PE_REQUIRE(action && actions, "Console: no confirmation line template or list")) return;
    pe::Object& line = scene().Instantiate(*action, actions.Get());
    if (auto* label = line.GetComponentInChildren<pe::Label>(true)) label->text = text;
    line.SetActive(true);
}
