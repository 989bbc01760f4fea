#include "game/core/prefs_components.h"

#include <sstream>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/platform/sdk.h"
#include "game/core/vn_game_setting.h"

void ClearAllPrefs::OnCreate() { pe::Prefs::Main().DeleteAll(); }

ClearPrefs::ClearPrefs() {
    ExposeOperation("ClearAllPrefs", [this](std::string_view) { ClearAllPrefs(); });
}

void ClearPrefs::ClearAllPrefs() {
    pe::Prefs::Main().DeleteAll();
    VnGameSetting::ReadPrefs();
}

ClearAndExit::ClearAndExit() {
    ExposeOperation("OnCl", [this](std::string_view) { OnCl(); });
}

void ClearAndExit::OnCl() {
    pe::Prefs::Main().DeleteAll();
    pe::Prefs::File().DeleteAll();
    // The wiped file store must reach the disk even if the quit path is cut short.
    pe::Prefs::File().Save();
    world().platform().Quit();
}

QuitApp::QuitApp() {
    ExposeOperation("QuitGame", [this](std::string_view) { QuitGame(); });
}

void QuitApp::QuitGame() { SDK::exitGame(); }

void QuitApp::OnUpdate() {
    if (auto* input = world().Service<pe::Input>(); input && input->GetKey(pe::Key::Escape)) QuitGame();
}

void FileStoreSaveListener::OnCreate() {
    if (instance && instance.Get() != this) {
        world().Destroy(object());
        return;
    }
    instance = this;
    world().KeepAcrossScenes(object());
}

void FileStoreSaveListener::Save() {
    if (instance.Get() == this) pe::Prefs::File().Save();
}

void ReadPrefsLabel::OnStart() {
    // The label is the reader's whole job: one left empty is a wiring mistake.
    if (!PE_REQUIRE(uiText, "ReadPrefsLabel has no label to write")) return;
    std::ostringstream text;
    text << pe::Prefs::Main().GetFloat(playerPrefs, 0.0f);
    uiText->text = text.str();
}
