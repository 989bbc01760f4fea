#pragma once
// Scene components that wipe the stores, quit, keep the file store saved, and show a stored number.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/core/state/world_static.h"

// Deletes every key of the preference store as soon as it is created.
class ClearAllPrefs : public pe::Component {
  public:
    void OnCreate() override;
};

// A button's action: deletes every key of the preference store and reloads the progress fields at once.
class ClearPrefs : public pe::Component {
  public:
    ClearPrefs();
    void ClearAllPrefs();
};

// A button's action: deletes both stores and quits.
class ClearAndExit : public pe::Component {
  public:
    ClearAndExit();
    void OnCl();
};

// Asks the platform for its exit procedure on the button, and once each time the back key goes down.
class QuitApp : public pe::Component {
  public:
    QuitApp();
    void QuitGame();
    void OnUpdate() override;
};

// One for the whole run: writes the file store whenever the application quits, pauses, resumes, or
// gains or loses focus. A second copy destroys its own object.
class FileStoreSaveListener : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<FileStoreSaveListener>> instance;
    void OnCreate() override;
    void OnAppQuit() override { Save(); }
    void OnAppPause(bool) override { Save(); }
    void OnAppFocus(bool) override { Save(); }

  private:
    void Save();
};

// Shows the float stored under `playerPrefs` (default 0) on its first frame.
class ReadPrefsLabel : public pe::Component {
  public:
    pe::Ref<pe::Label> uiText;
    std::string playerPrefs;
    void OnStart() override;
};
