// The hunt's parts that stand aside while it is not being played: the two hubs read together, listening
// only while switched on.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/play_hiding.h"
#include "tests/support/harness.h"

namespace {

// The in-game menu as the hunt's parts see it: a state, told through the menu's event.
class StubMenu : public HuntMenu {
  public:
    NGameMenuState state = NGameMenuState::Normal;
    NGameMenuState State() const override { return state; }
    void OnWon() override {}
    void OnLost() override {}
    void Set(NGameMenuState s) {
        state = s;
        NGameMenu::NEvent.get().Raise(s);
    }
};

class Probe : public pe::Component {};

struct Hunt {
    support::Harness h;
    StubMenu* menu = nullptr;
    pe::CanvasGroup* hud = nullptr;
    DisabledInterface* fader = nullptr;
    Probe* arrow = nullptr;
    Hunt() {
        h.Build("hunt", [&](pe::Scene& scene) {
            menu = &scene.Create("Menu").AddComponent<StubMenu>();
            HuntMenu::Instance = menu;
            pe::Object& display = scene.Create("Hud");
            display.AddComponent<pe::Widget>();
            hud = &display.AddComponent<pe::CanvasGroup>();
            fader = &display.AddComponent<DisabledInterface>();  // takes the group beside it
            pe::Object& pointer = scene.Create("Danger");
            arrow = &pointer.AddComponent<Probe>();
            pointer.AddComponent<DisabledObjectInterface>().enabled = arrow;
        });
        VnWeaponEventAggregator::SwichState(WeaponHubState::normal);
        h.Step(2);
    }
    bool Shown() const { return hud->alpha == 1 && arrow->enabled(); }
    bool Hidden() const { return hud->alpha == 0 && !arrow->enabled(); }
};

TEST(PlayHiding, ShowsOnlyWhileTheMenuAndTheWeaponHubAreBothNormal) {
    using M = NGameMenuState;
    using W = WeaponHubState;
    struct Case {
        M menu;
        W hub;
        bool shown;
    };
    for (Case c :
         {Case{M::Normal, W::normal, true}, Case{M::Pause, W::normal, false}, Case{M::Win, W::normal, false},
          Case{M::Loss, W::normal, false}, Case{M::Normal, W::action, false},
          Case{M::Normal, W::addToBackpack, false}, Case{M::Normal, W::death, false}}) {
        Hunt hunt;
        hunt.menu->Set(c.menu);
        VnWeaponEventAggregator::SwichState(c.hub);
        EXPECT_EQ(hunt.Shown(), c.shown) << NGameMenuStateName(c.menu) << " " << static_cast<int>(c.hub);
        EXPECT_EQ(hunt.Hidden(), !c.shown) << NGameMenuStateName(c.menu) << " " << static_cast<int>(c.hub);
    }
}

// The bullet flight ending while the game is paused does not bring the display back over the pause
// screen; resuming does.
TEST(PlayHiding, AHubBackToNormalUnderThePauseScreenStaysHidden) {
    Hunt hunt;
    VnWeaponEventAggregator::SwichState(WeaponHubState::action);
    hunt.menu->Set(NGameMenuState::Pause);
    VnWeaponEventAggregator::SwichState(WeaponHubState::normal);
    EXPECT_TRUE(hunt.Hidden());
    hunt.menu->Set(NGameMenuState::Normal);
    EXPECT_TRUE(hunt.Shown());
}

// Switched off, the part hears nothing; switched on again it shows what holds by then.
TEST(PlayHiding, ListensOnlyWhileOnAndCatchesUpWhenSwitchedOnAgain) {
    Hunt hunt;
    hunt.fader->SetEnabled(false);
    hunt.menu->Set(NGameMenuState::Pause);
    EXPECT_EQ(hunt.hud->alpha, 1) << "a switched-off part is left alone";
    hunt.fader->SetEnabled(true);
    EXPECT_EQ(hunt.hud->alpha, 0);
    hunt.h.world().Destroy(hunt.fader->object());
    hunt.h.Step();
    hunt.menu->Set(NGameMenuState::Normal);  // no listener left behind to reach a destroyed part
    EXPECT_TRUE(hunt.arrow->enabled());
}

}  // namespace
