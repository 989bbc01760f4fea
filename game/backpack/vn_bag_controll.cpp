/*
 * Counts skins against the backpack's capacity, shows the count on a fading panel and keeps the
 * weapon hub, the statistics and the back door informed. Taking a skin or emptying the backpack
 * puts the hub into a state of its own, and PanelCycle later switches it back to normal.
 * ChangeDisplay starts that cycle and then moves the bar. Both routines are tracked by handle, so
 * a new action replaces a running display instead of competing with it.
 */
#include "game/backpack/vn_bag_controll.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/achievement_events.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_statistics.h"
#include "game/core/hunted_animal.h"
#include "game/core/shop_catalog.h"

VnBagControll::VnBagControll() {
    ExposeOperation("AddToBackpack", [this](std::string_view a) {
        // Empty text adds one item and "2" adds two; text that is not a number is ignored.
        try {
            AddToBackpack(a.empty() ? 1.0f : std::stof(std::string(a)));
        } catch (...) {
        }
    });
    ExposeOperation("FreeBackpack", [this](std::string_view) { FreeBackpack(); });
}

void VnBagControll::OnCreate() {
    instance = this;
    PickUpEvents::FreeBackpack.Add(this, &VnBagControll::FreeBackpack);
}

// The event outlives the scene.
void VnBagControll::OnDestroy() { PickUpEvents::FreeBackpack.Remove(this, &VnBagControll::FreeBackpack); }

void VnBagControll::OnStart() {
    // The capacity is read once here and replaces the field's default, so a later change of the
    // stored bag has no effect on this instance.
    slots = static_cast<float>(ShopCatalog::BackpackSlots(pe::Prefs::Main().GetInt("bag", 0)));
    ShowCapacity();
}

// Whole numbers, though the counters are floats: "2 / 4".
void VnBagControll::ShowCapacity() {
    if (capacityText)
        capacityText->text =
            std::to_string(static_cast<int>(items)) + " / " + std::to_string(static_cast<int>(slots));
}

bool VnBagControll::AddToBackpack(HuntedAnimal& animal) {
    // A bite or the end of the hunt stops the hands too: the result screens run in slow motion, so the
    // marker's own time check lets a tap through.
    if (VnWeaponEventAggregator::state == VnWeaponEventAggregator::State::death) return false;
    if (HuntMenu::Instance && HuntMenu::Instance->State() != NGameMenuState::Normal) return false;
    if (items < slots) {
        HuntStatistics::instance->SetSkins(animal);
        items += 1;
        ShowCapacity();
        if (AchievementEvents::instance) AchievementEvents::instance->Event(animal.key + "Skin", 1);
        RestartDisplay();
        // The carcass goes after 1.5 s, before the panel cycle's 2 s hold ends and the hub returns
        // to normal.
        world().Destroy(animal.object(), kCarcassSeconds);
        VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::addToBackpack);
        ShowBackDoor();
        return true;
    }
    StartPanelCycle();
    return false;
}

// Has to follow every change of items, since it raises false as well as true and so also takes the
// marker away.
void VnBagControll::ShowBackDoor() { PickUpEvents::ShowBackDoorHUD.Raise(IsFull()); }

void VnBagControll::AddToBackpack(float value) {
    items += value;
    ShowCapacity();
    RestartDisplay();
    ShowBackDoor();
}

void VnBagControll::FreeBackpack() {
    // With nothing to deliver, the hub and the counters stay as they are, but the panel is still
    // shown.
    if (items > 0) {
        VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::freeBackpack);
        // Added before items is cleared: 3 carried and 2 delivered earlier give 5.
        doneItem += items;
        items = 0;
        pickup = true;
        ShowCapacity();
    }
    RestartDisplay();
    ShowBackDoor();
}

// A cycle stopped before its switch to normal leaves the hub in its current state, so a new cycle
// must follow, as RestartDisplay arranges through ChangeDisplay. A handle of 0 means no routine.
void VnBagControll::StopPanel() {
    if (display_) StopRoutine(display_);
    if (cycle_) StopRoutine(cycle_);
    display_ = cycle_ = 0;
}

void VnBagControll::StartPanelCycle() {
    if (cycle_) StopRoutine(cycle_);
    cycle_ = StartRoutine(PanelCycle());
}

void VnBagControll::RestartDisplay() {
    StopPanel();
    display_ = StartRoutine(ChangeDisplay());
}

pe::Routine VnBagControll::ChangeDisplay() {
    StartPanelCycle();
    // At the default alphaSpeed of 2 the panel needs 0.5 s to appear from alpha 0, so the bar
    // starts moving once it is visible.
    co_await pe::Wait(0.5);
    pe::Image* bar = backpackInterface.progress.Get();
    while (bar) {
        // Read again each frame, so the bar follows items that change while it moves. 2 of 4 gives
        // 0.5, and a capacity of 0 gives an empty bar instead of a division by zero.
        const float goal = slots > 0 ? items / slots : 0.0f;
        const float fill =
            pe::MoveTowards(bar->fillAmount(), goal, backpackInterface.progressSpeed * time().deltaTime);
        bar->SetFillAmount(fill);
        // Judged by the bar, not by items, so the messages change over when the filling is seen to
        // finish.
        const bool full = bar->fillAmount() >= 1;
        if (BagDoneMassage) BagDoneMassage->SetActive(full);
        if (PickUpMassage) PickUpMassage->SetActive(!full);
        if (bar->fillAmount() == goal) break;
        co_await pe::NextFrame();
        // The image may be destroyed during the wait, so the reference is resolved again.
        bar = backpackInterface.progress.Get();
    }
}

pe::Routine VnBagControll::PanelCycle() {
    auto fadeTo = [this](float goal) -> bool {
        pe::CanvasGroup* g = backpackInterface.backpack.Get();
        // A missing panel counts as faded, so the cycle still goes on to release the hub.
        if (!g) return true;
        g->alpha = pe::MoveTowards(g->alpha, goal, backpackInterface.alphaSpeed * time().deltaTime);
        return g->alpha == goal;
    };
    while (!fadeTo(1)) co_await pe::NextFrame();
    co_await pe::Wait(2);
    if (pickup) PickUpEvents::BackDoorEvent.Raise(false);
    // From alpha 0 at the default speed this comes about 2.5 s after the cycle starts; the panel
    // then stays up for 2 s more before fading.
    VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::normal);
    co_await pe::Wait(2);
    while (!fadeTo(0)) co_await pe::NextFrame();
}
