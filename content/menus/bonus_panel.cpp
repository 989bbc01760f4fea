/*
 * Builds the free bonus's button and its panel and ties both to one FreeBonus component on the
 * button's object. The button's click opens the panel, the prize button collects and the X closes.
 * The component is handed the two countdown labels, the prize button, the line for added gold and
 * the panel, so it can update widgets it did not make.
 */
#include "content/menus/bonus_panel.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/rewards/free_bonus.h"

namespace content {

using namespace menu_kit;

FreeBonus& BuildFreeBonus(pe::Scene& scene, pe::Object& bar, pe::Object& screen) {
    pe::Button& open = Button(scene, "BonusButton", bar, {0, 0}, {220, 50}, "", 24);
    open.object().GetComponent<pe::Widget>()->Place({1, 1}, {-24, -72}, {220, 50}, {1, 1});
    auto& bonus = open.object().AddComponent<FreeBonus>();
    bonus.waitingTime = kBonusWaitingMinutes;
    bonus.value = kBonusGold;
    // The main menu's play button and chooser sit where the panel opens: the button's "Get a prize"
    // tells of a ready bonus instead, and the panel opens when the player asks.
    bonus.openWhenReady = false;
    // The button is made with an empty text because its own caption serves as the countdown.
    pe::Label* countdown = Caption(open.object());
    countdown->object().name = "BonusButtonTimer";
    bonus.ButtonTimerText = countdown;
    open.onClick.Add(&bonus, &FreeBonus::OpenPanel);

    pe::Object& panel = Panel(scene, "BonusPanel", screen, {0, 0}, {520, 320}).object();
    Text(scene, "Heading", panel, {0, 110}, {480, 50}, "[daily_bonus]", 34, true).color = kTitle;
    bonus.TimerText = &Text(scene, "BonusTimer", panel, {0, 40}, {400, 50}, "", 30);
    pe::Button& prize = Button(scene, "PrizeButton", panel, {0, -40}, {260, 64}, "[collect]", 30);
    prize.onClick.Add(&bonus, &FreeBonus::GetPrize);
    bonus.prizeButton = &prize;
    pe::Label& added = Text(scene, "BonusAdded", panel, {0, -95}, {400, 36}, "", 24);
    added.color = kTitle;
    added.object().SetActive(false);
    bonus.addedText = &added;
    Button(scene, "CloseBonusButton", panel, {220, 120}, {56, 56}, "X", 28)
        .onClick.Add(&bonus, &FreeBonus::ClosePanel);
    // Hidden only after it is filled. The component sits on the button, outside the panel, so
    // hiding the panel does not switch it off.
    panel.SetActive(false);
    bonus.bonusPanel = &panel;
    return bonus;
}

}  // namespace content
