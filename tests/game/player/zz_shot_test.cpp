/*
 * Loads the first mission scene in a hidden 1280 x 720 window, adds the touch controls, steps ten
 * frames and saves a picture. The harness works on the window's raw pointer, so the window is
 * created first and destroyed last.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "content/player/player.h"
#include "content/scenes/hunt_scenes.h"
#include "content/weapons/weapons.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/world.h"
#include "game/weapons/vn_weapon_event_aggregator.h"
#include "tests/support/harness.h"
TEST(Shot, Hunt) {
    // SDL reads this variable when video starts, so it must be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = pe::OpenWindowPlatform({.width = 1280, .height = 720, .vsync = false, .highDpi = false, .hidden = true});
    ASSERT_TRUE(window);
    support::Harness h({.platform = window.get()});
    VnWeaponEventAggregator::ResetFields();
    content::RegisterPlayer(h.world());
    if (!h.world().CanLoad(content::kMissionSceneNames[0])) content::RegisterHuntScenes(h.world());
    ASSERT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
    content::BuildTouchControls(h.world().activeScene());
    h.Step(10);
    h.input().SetVirtualAxis("Vertical", 0);
    ASSERT_TRUE(h.Screenshot("/tmp/hunt_touch.png"));
}
