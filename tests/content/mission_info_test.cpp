// The mission hunt's helps as they ship: the pause screen's "i" opens the info panel with the location's
// picture and the mission's number and its back button closes it; the hint about skins and doors slides in
// on a fresh store, goes when closed, and stays away in every later hunt.
#include <gtest/gtest.h>

#include <string>

#include "content/art/shop_pictures.h"
#include "content/scenes/hunt_scenes.h"
#include "content/scenes/mission_info_wiring.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/input/keys.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/level/hint.h"
#include "game/level/vn_info_panel.h"
#include "tests/support/harness.h"

namespace {

void Enter(support::Harness& h, int location, int mission) {
    VnGameSetting::SetMap(location);
    VnGameSetting::SetThisLevel(mission);
    ASSERT_TRUE(h.LoadScene(content::kMissionSceneNames[location]));
    h.Step(3);
}

TEST(MissionInfo, TheInfoButtonShowsTheLocationAndTheMissionAndBackHidesIt) {
    support::Harness h;
    Enter(h, 1, 2);
    auto* info = h.Find(content::names::kInfoControl)->GetComponent<VnInfoPanel>();
    ASSERT_TRUE(info && info->infoPanel);
    pe::Object& panel = info->infoPanel->object();
    EXPECT_FALSE(panel.activeSelf());

    h.PressKey(pe::Key::Escape);  // the pause screen, where the button is
    h.Step(30);
    std::string why;
    ASSERT_TRUE(h.Click(content::names::kInfoButton, &why)) << why;
    h.Step(12);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(info->infoPanel->alpha, 1);
    EXPECT_EQ(h.Text(content::names::kInfoTitle).value_or(""), "Mission 3");
    EXPECT_EQ(info->cap->sprite,
              h.world().resources().Load<pe::Sprite>("Sprites/UI/" + art::LocationPicture(1)));

    ASSERT_TRUE(h.Click(content::names::kInfoBack, &why)) << why;
    h.Step(12);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(MissionInfo, ALocationWithoutAPictureKeepsTheOneShown) {
    support::Harness h;
    Enter(h, 0, 0);
    auto* info = h.Find(content::names::kInfoControl)->GetComponent<VnInfoPanel>();
    ASSERT_TRUE(info);
    const auto shown = info->cap->sprite;
    VnGameSetting::SetMap(static_cast<int32_t>(info->caps.size()));  // past the pictures
    info->ShowInfoPanel();
    h.Step(3);
    EXPECT_EQ(info->cap->sprite, shown);
}

// Where the hint stands; the hidden height while it is away (switched off).
float HintY(const pe::TweenPosition& slide) {
    return slide.object().activeSelf() ? slide.object().localPosition().y : slide.from.y;
}

TEST(MissionHint, SlidesInOnAFreshStoreGoesWhenClosedAndStaysAwayAfter) {
    support::Harness h;
    Enter(h, 0, 0);
    auto* hint = h.Find(content::names::kHint)->GetComponent<Hint>();
    ASSERT_TRUE(hint && hint->tweenP);
    auto* slide = dynamic_cast<pe::TweenPosition*>(hint->tweenP.Get());
    ASSERT_TRUE(slide);
    const float hidden = slide->from.y;
    EXPECT_FALSE(slide->object().activeSelf()) << "away until play has begun";
    h.StepSeconds(3);
    const float shown = HintY(*slide);
    EXPECT_TRUE(slide->object().activeSelf());
    EXPECT_FLOAT_EQ(shown, slide->to.y) << "it slides up into view";
    EXPECT_GT(shown, hidden);
    std::string why;
    ASSERT_TRUE(h.Click(content::names::kHintClose, &why)) << why;
    h.StepSeconds(1.5);
    EXPECT_FALSE(slide->object().activeSelf());
    EXPECT_EQ(pe::Prefs::Main().GetInt(Hint::kClosedKey), 1);

    Enter(h, 0, 1);
    h.StepSeconds(3);
    hint = h.Find(content::names::kHint)->GetComponent<Hint>();
    ASSERT_TRUE(hint && hint->tweenP);
    EXPECT_FALSE(hint->tweenP->object().activeSelf()) << "closed once, closed for good";
}

}  // namespace
