/*
 * Adds a rewarded-video button for gold and its status line to the user widget. Both sit in one
 * row object that also carries the CoinPlusPanel and the RewardControllerGold, and a click on the
 * button starts the video through that controller.
 */
#include "content/menus/gold_video.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/energy/reward_panel.h"
#include "game/shop/coin_plus_panel.h"

namespace content {

using namespace menu_kit;

void AddGoldVideo(pe::Scene& scene, pe::Object& userWidget) {
    pe::Object& row = scene.Create("GoldVideo", &userWidget);
    // The row covers the whole user widget, so the corner anchors below refer to that widget's
    // corners.
    row.AddComponent<pe::Widget>().Stretch();
    row.AddComponent<CoinPlusPanel>();
    pe::Button& video = Button(scene, "GoldVideoButton", row, {0, 0}, {230, 44}, "[video_for_gold]", 20);
    // The button's right edge lies 250 in from the right, so it spans 250 to 480.
    video.object().GetComponent<pe::Widget>()->Place({1, 1}, {-250, -20}, {230, 44}, {1, 1});
    pe::Label& status = Text(scene, "GoldVideoStatus", row, {0, 0}, {460, 30}, "", 20);
    status.Place({1, 1}, {-24, -128}, {460, 30}, {1, 1});
    status.alignment = pe::TextAlignment::MiddleRight;
    status.color = kTitle;
    status.object().SetActive(false);
    auto& controller = row.AddComponent<RewardControllerGold>();
    // Selects the gold reward on the same controller type that the energy counter's video uses.
    controller.reward = SDK::VideoReward::BridgeGold;
    controller.btnReward = &video;
    controller.statusText = &status;
    video.onClick.Add(&controller, &RewardControllerGold::ShowVideo);
}

}  // namespace content
