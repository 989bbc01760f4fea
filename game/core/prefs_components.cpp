#include "game/core/prefs_components.h"

#include <sstream>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/platform/sdk.h"
#include "game/core/user_settings.h"
#include "game/core/vn_game_setting.h"

namespace {
// The progress and settings fields mirror the store; after a wipe they must read the defaults, or the next
// setter would write the old values back.
void ReloadCaches() {
    VnGameSetting::ReadPrefs();
    UserSettings::ReadPrefs();
}
}  // namespace

void ClearAllPrefs::OnCreate() {
    pe::Prefs::Main().DeleteAll();
    ReloadCaches();
}

ClearPrefs::ClearPrefs() {
    ExposeOperation("ClearAllPrefs", [this](std::string_view) { ClearAllPrefs(); });
}

void ClearPrefs::ClearAllPrefs() {
    pe::Prefs::Main().DeleteAll();
    ReloadCaches();
}

ClearAndExit::ClearAndExit() {
    ExposeOperation("OnCl", [this](std::string_view) { OnCl(); });
}

void ClearAndExit::OnCl() {
    pe::Prefs::Main().DeleteAll();
    pe::Prefs::File().DeleteAll();
    // The wiped file store must reach the disk even if the quit path is cut short.
    pe::Prefs::File().Save();
    ReloadCaches();
    world().platform().Quit();
}

QuitApp::QuitApp() {
    ExposeOperation("QuitGame", [this](std::string_view) { QuitGame(); });
}

void QuitApp::QuitGame() { SDK::exitGame(); }

// Once per press of the back key, not on every frame it is held.
void QuitApp::OnUpdate() {
    if (auto* input = world().Service<pe::Input>(); input && input->GetKeyDown(pe::Key::Escape)) QuitGame();
}

void FileStoreSaveListener::OnCreate() {
    if (instance && instance.Get() != this) {
        world().Destroy(object());
        // Returning here keeps the duplicate from replacing `instance` or being kept across
        // scenes.
        return;
    }
    instance = this;
    world().KeepAcrossScenes(object());
}

void FileStoreSaveListener::Save() {
    // A duplicate may still receive application events before it is gone; only the registered
    // instance writes.
    if (instance.Get() == this) pe::Prefs::File().Save();
}

void ReadPrefsLabel::OnStart() {
    // The label is the reader's whole job: one left empty is a wiring mistake.
    if (!PE_REQUIRE(uiText, "ReadPrefsLabel has no label to write")) return;
    std::ostringstream text;
    text << pe::Prefs::Main().GetFloat(playerPrefs, 0.0f);
    uiText->text = text.str();
}
