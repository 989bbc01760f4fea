// The hunter template and the switch onto the touch controls at the start of a hunt.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "game/weapons/fps_input_controller.h"
#include "game/weapons/fps_input_mobile_controller.h"
#include "tests/game/player/hunt_fixture.h"

namespace {

using player_test::Hunt;

TEST(Hunter, CarriesTheRigTheWeaponNeedsAndStartsOnTheTouchControls) {
    Hunt hunt;
    pe::World& w = hunt.h.world();
    ASSERT_EQ(w.FindWithTag("Player"), hunt.player);

    pe::Camera* view = w.Find("FPSCamera")->GetComponent<pe::Camera>();
    pe::Camera* weaponCamera = w.Find("WeaponCamera")->GetComponent<pe::Camera>();
    ASSERT_TRUE(view && weaponCamera);
    EXPECT_GT(weaponCamera->depth, view->depth) << "the weapon is drawn over the view";
    EXPECT_TRUE(weaponCamera->clearDepthOnly);
    const uint32_t weaponLayer = pe::LayerMask::Of(content::kWeaponLayer);
    EXPECT_EQ(weaponCamera->cullingMask, weaponLayer);
    EXPECT_EQ(view->cullingMask & weaponLayer, 0u);
    EXPECT_EQ(pe::Camera::Main(w), view);
    ASSERT_NE(w.Find("NormalWeaponPosition"), nullptr);

    // The weapon in hand found the controller and the cameras of the rig.
    WeaponController& gun = hunt.weapon();
    EXPECT_TRUE(gun.object().IsChildOf(*w.Find("WeaponControls")));
    EXPECT_EQ(gun.FPSmotor.Get(), &hunt.fps());
    EXPECT_EQ(gun.WeaponCamera.Get(), weaponCamera);
    EXPECT_EQ(hunt.fps().view.Get(), w.Find("FPSCamera"));

    // The hunt is on the touch controls: keyboard controller off, touch controller on, interface shown,
    // the desktop key help gone.
    EXPECT_FALSE(hunt.player->GetComponent<FPSInputController>()->enabled());
    EXPECT_TRUE(hunt.player->GetComponent<FPSInputMobileController>()->enabled());
    EXPECT_EQ(FPSInputMobileController::instance.Get(),
              hunt.player->GetComponent<FPSInputMobileController>());
    EXPECT_EQ(FPSInputMobileController::gunHanddle.Get(), GunHanddle::instance.Get());
    ASSERT_NE(w.Find(content::kTouchInterfaceName), nullptr);
    EXPECT_TRUE(w.Find(content::kTouchInterfaceName)->activeInHierarchy());
    EXPECT_EQ(w.activeScene().Find("Keyboard"), nullptr);
    EXPECT_EQ(hunt.h.world().activeScene().FindObjectsOfType<pe::Camera>().size(), 2u);
}

}  // namespace
