#pragma once
// What the hunt's subsystems need of the in-game menu: its screen state, the end-of-hunt calls and the
// notes a hunt leaves for the result screen. The in-game menu (NGameMenu) is the one implementation; the
// others reach it through HuntMenu::Instance without knowing the menus.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

enum class NGameMenuState : int32_t { Normal = 0, Pause = 1, Win = 2, Loss = 3, Energy = 4, Loading = 5 };

// "Normal", "Pause", ... as declared.
const char* NGameMenuStateName(NGameMenuState state);

class NGameMenuStateEvent : public pe::Signal<NGameMenuState> {};

class HuntMenu : public pe::Component {
  public:
    // The live in-game menu of the current scene; empty (or destroyed) when the scene has none.
    static inline WorldStatic<pe::Ref<HuntMenu>> Instance;

    // Stored as a string preference (trophyKey under trophySetPrefs) when the hunt is won.
    std::string trophySetPrefs;
    std::string trophyKey;
    bool showNoTimeLabel = false;  // the loss came from the timer

    virtual NGameMenuState State() const = 0;
    virtual void OnWon() = 0;
    virtual void OnLost() = 0;
};
