/*
 * Adds a rewarded-video button and a status line to the energy counter, and a reward panel to the
 * screen. RewardControllerGold runs the video; when it reports done, its event calls StartEnergy
 * and then SetEnergy as wired on NotificationReward, whose collect button pays out through
 * GetReward. The two components point at each other, and the reward also holds the EnergyControll.
 */
#include "content/menus/energy_video.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/sounds.h"
#include "game/energy/energy_controll.h"
#include "game/energy/reward_panel.h"
#include "game/rewards/reward_utility.h"

namespace content {

using namespace menu_kit;

namespace {

// One variant of the panel's content: its line, rising and swelling when paid.
pe::Object& RewardContent(pe::Scene& scene, pe::Object& panel, const char* name, const char* text,
                          pe::TweenPosition** rise, pe::TweenScale** swell) {
    pe::Label& line = Text(scene, name, panel, {0, 20}, {420, 50}, text, 34, true);
    line.color = kTitle;
    // The rise starts at the line's own place and moves it up by 30 while the other tween enlarges
    // it by 30 percent, both over the same 0.4 seconds.
    auto& up = line.object().AddComponent<pe::TweenPosition>();
    up.from = pe::Vec3(0, 20, 0);
    up.to = pe::Vec3(0, 50, 0);
    up.duration = 0.4f;
    auto& grow = line.object().AddComponent<pe::TweenScale>();
    grow.from = pe::Vec3(1);
    grow.to = pe::Vec3(1.3f);
    grow.duration = 0.4f;
    *rise = &up;
    *swell = &grow;
    // Both variants share the same spot in the panel, so each starts hidden.
    line.object().SetActive(false);
    return line.object();
}

}  // namespace

NotificationReward& AddEnergyVideo(pe::Scene& scene, pe::Object& screen, EnergyControll& energy) {
    pe::Object& counter = energy.object();
    pe::Button& video =
        Button(scene, "EnergyVideoButton", counter, {0, 0}, {300, 48}, "[video_for_energy]", 22);
    // Hangs from the counter's bottom left corner by its own top left corner. It covers 6 to 54
    // below the counter, and the status line starts at 58, just under it.
    video.object().GetComponent<pe::Widget>()->Place({0, 0}, {0, -6}, {300, 48}, {0, 1});
    pe::Label& status = Text(scene, "EnergyVideoStatus", counter, {0, 0}, {420, 34}, "", 20);
    status.Place({0, 0}, {0, -58}, {420, 34}, {0, 1});
    status.alignment = pe::TextAlignment::MiddleLeft;
    status.object().SetActive(false);
    auto& controller = counter.AddComponent<RewardControllerGold>();
    controller.btnReward = &video;
    controller.statusText = &status;
    video.onClick.Add(&controller, &RewardControllerGold::ShowVideo);

    pe::Object& root = scene.Create("RewardPanelRoot", &screen);
    root.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 0}, {520, 300});
    // The component goes on the root, which stays active, and not on the panel, which is hidden at
    // the end of the setup.
    auto& reward = root.AddComponent<NotificationReward>();
    pe::Object& panel = Panel(scene, "RewardPanel", root, {0, 0}, {520, 300}).object();
    auto& fade = panel.AddComponent<pe::CanvasGroup>();
    // The panel starts fully transparent as well as inactive; the reward gets this group as its
    // `panel` and can fade it through alpha.
    fade.alpha = 0;
    Text(scene, "RewardHeading", panel, {0, 110}, {480, 44}, "[reward_ready]", 30, true).color = kTitle;
    pe::TweenPosition* rise = nullptr;
    pe::TweenScale* swell = nullptr;
    reward.goldG = &RewardContent(scene, panel, "GoldReward", "+100 [gold]", &rise, &swell);
    // The two pointers are reused, so the gold tweens must be stored before the next RewardContent
    // call overwrites them.
    reward.goldTween = rise;
    reward.goldTweenS = swell;
    reward.evergyG = &RewardContent(scene, panel, "EnergyReward", "+2 [energy]", &rise, &swell);
    reward.energyTween = rise;
    reward.energyTweenS = swell;
    pe::Button& collect = Button(scene, "CollectRewardButton", panel, {0, -60}, {260, 64}, "[collect]", 30);
    collect.onClick.Add(&reward, &NotificationReward::GetReward);
    reward.rewardButton = &collect;
    pe::Label& added = Text(scene, "RewardAdded", panel, {0, -115}, {460, 34}, "", 24);
    added.object().SetActive(false);
    reward.addedText = &added;
    // The panel sounds as it opens.
    panel.AddComponent<RewardUtility>().onEnable.Add([] {
        // Without a current Sounds the panel opens silently.
        if (Sounds::Current) Sounds::Current->Play("bonus", 1);
    });
    panel.SetActive(false);
    reward.panel = &fade;
    reward.energyControll = &energy;
    reward.RCG = &controller;
    // The same amount is written in the gold line's text, \"+100\", so the two must change
    // together.
    reward.RewatdGoldCount = 100;
    controller.NR = &reward;

    // A video watched to the end offers the energy.
    controller.eventDone.Add(&reward, &NotificationReward::StartEnergy);
    controller.eventDone.Add(&reward, &NotificationReward::SetEnergy);
    return reward;
}

}  // namespace content
