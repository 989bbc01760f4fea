// The weapon buttons' displays: magnification steps, the zoom button's faces, the reload button, the
// ammunition text, and that each of them hears the hub only while enabled.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/hud/vn_ammo_controll.h"
#include "game/hud/vn_show_reloaded_button.h"
#include "game/hud/vn_zoom_button.h"
#include "game/hud/vn_zoom_slider.h"
#include "game/weapons/vn_scope.h"
#include "tests/game/hud/hud_fixture.h"

namespace {

using hud_test::ChooseWeapon;

// World runs the lambda during its own construction, so the pointers and the vector must be
// declared before it to exist when they are filled. The three buttons sit at x = 0, 70 and 140,
// each with a white label as its child, and count gives the steps of weapons 0, 1 and 2.
struct SliderRig {
    VnZoomSlider* slider = nullptr;
    pe::Object* marker = nullptr;
    std::vector<pe::Object*> buttons;
    hud_test::World world{[this](pe::Scene& s) {
        slider = &s.Create("Slider").AddComponent<VnZoomSlider>();
        marker = &s.Create("Marker");
        slider->Slider = marker;
        for (int i = 0; i < 3; ++i) {
            pe::Object& b = s.Create("Step" + std::to_string(i));
            b.SetLocalPosition(pe::Vec3(70.0f * static_cast<float>(i), 0, 0));
            auto& button = b.AddComponent<pe::Button>();
            s.Create("Text", &b).AddComponent<pe::Label>().color = pe::Color(1);
            slider->zoomButton.emplace_back(&button);
            buttons.push_back(&b);
        }
        slider->count = {2, 1, 3};
    }};
};

TEST(ZoomSlider, StepsStayWithinTheWeaponsMagnifications) {
    struct Case {
        int gun, from, delta, expected;
    };
    // Steps are zero-based, so weapon 0 with two steps stops at 1 and weapon 2 with three stops at
    // 2. The last case has a delta of 0, which counts as a step down: 2 becomes 1.
    for (Case c : {Case{0, 0, 1, 1}, Case{0, 1, 1, 1}, Case{0, 0, -1, 0}, Case{0, 1, -1, 0}, Case{1, 0, 1, 0},
                   Case{2, 1, 1, 2}, Case{2, 2, 1, 2}, Case{2, 2, 0, 1}}) {
        SliderRig rig;
        ChooseWeapon(c.gun);
        rig.slider->Swich(c.from);
        rig.slider->ZoomDelta(c.delta);
        EXPECT_EQ(rig.slider->zoomList, c.expected)
            << "gun " << c.gun << " from " << c.from << " by " << c.delta;
        EXPECT_EQ(rig.slider->target.Get(), rig.buttons[static_cast<std::size_t>(c.expected)]);
    }
}

TEST(ZoomSlider, ClicksSelectAndTheMarkerAndTextsFollow) {
    SliderRig rig;
    ASSERT_EQ(rig.slider->zoomText.size(), 3u) << "the texts are gathered on the first frame";
    ASSERT_TRUE(rig.buttons[2]->GetComponent<pe::Button>()->Click());
    EXPECT_EQ(rig.slider->zoomList, 2);
    // 140 units at 7.5 a frame.
    rig.world.Step(18);
    // After 18 frames the marker is at 18 x 7.5 = 135. A full nineteenth move would give 142.5, so
    // the last one has to stop at exactly 140.
    EXPECT_LT(rig.marker->localPosition().x, 140);
    rig.world.Step(1);
    EXPECT_FLOAT_EQ(rig.marker->localPosition().x, 140);
    // A further second lets the label colours settle before they are compared with a tolerance.
    rig.world.Step(60);
    EXPECT_NEAR(rig.slider->zoomText[2]->color.x, 0, 0.01f) << "the selected step reads dark on the marker";
    EXPECT_NEAR(rig.slider->zoomText[0]->color.x, 1, 0.01f);
}

TEST(ZoomSlider, ShowsOneButtonPerStepOfTheWeaponTakenUp) {
    SliderRig rig;
    // Weapon 9 lies past the three entries of count and has to show no button at all.
    for (auto [gun, shown] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 3}, std::pair{9, 0}}) {
        ChooseWeapon(gun);
        int active = 0;
        for (pe::Object* b : rig.buttons) active += b->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, shown) << "weapon " << gun;
    }
    // Step 2 exists for weapon 2 only. Weapon 0 has steps 0 and 1, so keeping the selection would
    // leave it on a button that has just been hidden.
    ChooseWeapon(2);
    rig.slider->Swich(2);
    ChooseWeapon(0);
    EXPECT_EQ(rig.slider->zoomList, 0) << "no selection is left on a hidden button";
}

// The steps are those of the weapon in hand, not of the weapon chosen before the hunt: from a 3-step
// weapon at its top step to a 2-step one, three steps up end on its last step.
TEST(ZoomSlider, AWeaponChangeStartsAtTheFirstStepOfTheNewWeapon) {
    SliderRig rig;
    // Must follow the rig, since World's constructor sets gun back to 0. A limit taken from this
    // value would let three steps up end at 2, while weapon 0 in hand stops them at 1.
    VnGameSetting::gun = 2;  // the selection stored before the hunt
    ChooseWeapon(2);
    rig.slider->Swich(2);
    ChooseWeapon(0);
    EXPECT_EQ(rig.slider->zoomList, 0);
    for (int i = 0; i < 3; ++i) rig.slider->ZoomDelta(1);
    EXPECT_EQ(rig.slider->zoomList, 1);
}

// Displays switched on after a weapon change show the weapon in hand.
TEST(WeaponDisplays, SwitchedOnLaterTheyShowTheWeaponInHand) {
    VnZoomSlider* slider = nullptr;
    std::vector<pe::Object*> steps;
    VnZoomButton* zoom = nullptr;
    pe::Image* face = nullptr;
    hud_test::World world([&](pe::Scene& s) {
        slider = &s.Create("Slider").AddComponent<VnZoomSlider>();
        for (int i = 0; i < 3; ++i) {
            pe::Object& b = s.Create("Step" + std::to_string(i));
            slider->zoomButton.emplace_back(&b.AddComponent<pe::Button>());
            steps.push_back(&b);
        }
        // Weapon 3 differs from the others here and in enableScope below, so a display still
        // showing an earlier weapon gives itself away with three steps or a visible face.
        slider->count = {3, 3, 3, 1};
        face = &s.Create("Zoom").AddComponent<pe::Image>();
        zoom = &s.Create("ZoomButton").AddComponent<VnZoomButton>();
        zoom->zoomButton = face;
        zoom->enable.enableScope = {true, true, true, false};
    });
    slider->SetEnabled(false);
    zoom->SetEnabled(false);
    // Both displays are disabled at this point and miss the event. ChooseWeapon also stores the
    // index in weaponInHand, which stays readable afterwards, so enabling can bring them up to
    // date without a new event.
    ChooseWeapon(3);
    zoom->SetEnabled(true);
    EXPECT_EQ(zoom->weaponIndex, 3);
    EXPECT_FALSE(face->object().activeSelf()) << "weapon 3 shows no zoom button";
    slider->SetEnabled(true);
    int active = 0;
    for (pe::Object* b : steps) active += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << "weapon 3 has one magnification step";
}

TEST(ZoomButton, FacesFollowTheZoomAndTheButtonTheWeapon) {
    VnZoomButton* zoom = nullptr;
    pe::Image* face = nullptr;
    auto active = std::make_shared<pe::Sprite>(), inactive = std::make_shared<pe::Sprite>();
    hud_test::World world([&](pe::Scene& s) {
        face = &s.Create("Zoom").AddComponent<pe::Image>();
        // The component lives on a separate object from the face it hides. On the hidden object it
        // would go inactive too and miss the event that should show the face again.
        zoom = &s.Create("ZoomButton").AddComponent<VnZoomButton>();
        zoom->zoomButton = face;
        zoom->active = active;
        zoom->inActive = inactive;
        zoom->enable.enableScope = {true, false};
    });
    // The event carries the flag from before the change: zooming in raises false and must give the
    // active sprite. No frame is stepped, so the sprite has to change within Raise itself.
    hud_test::ZoomIn();
    EXPECT_EQ(face->sprite, active);
    hud_test::ZoomOut();
    EXPECT_EQ(face->sprite, inactive);
    ChooseWeapon(1);
    EXPECT_FALSE(face->object().activeSelf());
    ChooseWeapon(0);
    EXPECT_TRUE(face->object().activeSelf());
}

TEST(ReloadButton, ShownOnlyForWeaponsThatUseItWhileTheMagazineIsNotFull) {
    struct Case {
        int gun;
        bool notFull, shown;
    };
    // Gun 5 lies past the two entries of enableScope and counts as a weapon without the button.
    // Only gun 0 with a magazine that is not full shows it.
    for (Case c : {Case{0, true, true}, Case{0, false, false}, Case{1, true, false}, Case{1, false, false},
                   Case{5, true, false}}) {
        pe::Object* button = nullptr;
        hud_test::World world([&](pe::Scene& s) {
            button = &s.Create("Reload");
            auto& shower = s.Create("Shower").AddComponent<VnShowReloadedButton>();
            shower.reloadedButton = button;
            shower.enable.enableScope = {true, false};
        });
        ChooseWeapon(c.gun);
        EXPECT_FALSE(button->activeSelf()) << "a new weapon starts with the button hidden";
        VnWeaponEventAggregator::weaponReloadEvent.Raise(c.notFull);
        EXPECT_EQ(button->activeSelf(), c.shown) << "gun " << c.gun << " not full " << c.notFull;
    }
}

// Each display, disabled, hears nothing; enabled again, it hears the next event.
TEST(WeaponDisplays, HearTheHubOnlyWhileEnabled) {
    // One display under test: make builds it in the scene, which owns it, raise sends an event it
    // listens to, and heard tells from its public state whether that event arrived.
    struct Case {
        const char* name;
        std::function<pe::Component&(pe::Scene&)> make;
        std::function<void()> raise;
        std::function<bool(pe::Component&)> heard;
    };
    const std::vector<Case> cases{
        {"VnScope", [](pe::Scene& s) -> pe::Component& { return s.Create("C").AddComponent<VnScope>(); },
         [] { ChooseWeapon(3); }, [](pe::Component& c) { return static_cast<VnScope&>(c).weaponIndex == 3; }},
        {"VnZoomButton",
         [](pe::Scene& s) -> pe::Component& { return s.Create("C").AddComponent<VnZoomButton>(); },
         [] { ChooseWeapon(3); },
         [](pe::Component& c) { return static_cast<VnZoomButton&>(c).weaponIndex == 3; }},
        {"VnShowReloadedButton",
         [](pe::Scene& s) -> pe::Component& {
             auto& shower = s.Create("C").AddComponent<VnShowReloadedButton>();
             // Choosing a weapon hides this button, so the component needs one assigned before the
             // event comes.
             shower.reloadedButton = &s.Create("Reload");
             return shower;
         },
         [] { ChooseWeapon(3); },
         [](pe::Component& c) { return static_cast<VnShowReloadedButton&>(c).weaponIndex == 3; }},
        {"VnZoomSlider",
         [](pe::Scene& s) -> pe::Component& {
             auto& slider = s.Create("C").AddComponent<VnZoomSlider>();
             slider.zoomButton.emplace_back(&s.Create("B").AddComponent<pe::Button>());
             // Weapon 3 has no steps, so hearing the event shows up as the single button being
             // hidden, while weapons 0 to 2 would keep it on screen.
             slider.count = {1, 1, 1, 0};
             return slider;
         },
         [] { ChooseWeapon(3); },
         [](pe::Component& c) {
             return !static_cast<VnZoomSlider&>(c).zoomButton[0]->object().activeSelf();
         }},
        {"VnAmmoControll",
         [](pe::Scene& s) -> pe::Component& {
             auto& ammo = s.Create("C").AddComponent<VnAmmoControll>();
             ammo.AmmoLabel = &s.Create("L").AddComponent<pe::Label>();
             return ammo;
         },
         [] { VnWeaponEventAggregator::ammoWeaponEvent.Raise("3 / 12"); },
         [](pe::Component& c) { return static_cast<VnAmmoControll&>(c).AmmoLabel->text == "3 / 12"; }},
    };
    for (const Case& c : cases) {
        pe::Component* component = nullptr;
        hud_test::World world([&](pe::Scene& s) { component = &c.make(s); });
        component->object().SetActive(false);
        c.raise();
        EXPECT_FALSE(c.heard(*component)) << c.name << " heard the hub while hidden";
        component->object().SetActive(true);
        // Raised anew, as the earlier event went by while the object was inactive.
        c.raise();
        EXPECT_TRUE(c.heard(*component)) << c.name << " did not hear the hub once shown again";
    }
}

}  // namespace
