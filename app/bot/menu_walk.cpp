/*
 * Picks one menu input per Step call from what the screen shows at that moment. Step chooses by
 * scene name, and Selection then by the panel present: location, mission, weapon. No progress is
 * stored, so the walk can resume from any of these screens, and a button that cannot be clicked is
 * itself the sign of something locked or not owned. Only stuck_ is remembered.
 */
#include "app/bot/menu_walk.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/ui_system.h"

namespace bot {

MenuWalk::MenuWalk(pe::World& world, pe::Input& input, MenuTarget target)
    : world_(world), input_(input), target_(target) {}

bool MenuWalk::Click(const char* name) {
    pe::Object* o = world_.Find(name);
    auto* ui = world_.Service<pe::UISystem>();
    if (!o || !ui || !ui->ClickPoint(*o)) return false;
    ui->InjectClick(*o);
    return true;
}

// A false return alone is ambiguous: `centred` tells an arrived carousel from one that is missing
// or still gliding.
bool MenuWalk::Towards(const char* name, int index, bool& centred) {
    centred = false;
    pe::Object* o = world_.Find(name);
    pe::SnapCarousel* carousel = o ? o->GetComponent<pe::SnapCarousel>() : nullptr;
    if (!carousel || carousel->moving()) return false;
    if (carousel->centred() == index) {
        centred = true;
        return false;
    }
    // One item a press: from item 0 to item 2 takes two calls, each made once the carousel rests.
    input_.InjectKeyPress(carousel->centred() < index ? pe::Key::RightArrow : pe::Key::LeftArrow);
    return true;
}

bool MenuWalk::Step() {
    const std::string& scene = world_.activeScene().name();
    if (scene == "menu") return Click(target_.tutorial ? "TutorialButton" : "PlayButton");
    // The old chooser, where a hunt's menu button may lead: its way back to the title.
    if (scene == "MainMenu") return Click("TitleButton");
    if (scene == "Selection") return Selection();
    return false;
}

bool MenuWalk::Selection() {
    bool centred = false;
    if (world_.Find("LocationPanel")) {
        if (Towards("LocationCarousel", target_.location, centred)) return true;
        if (!centred) return false;
        // Tried before buying, so an owned location is never sent to the buy button.
        if (Click("ToMissionsButton")) return true;
        // Not owned: buy it when the gold covers it; the panel says so when it does not.
        if (world_.Find("LocationMessage")) {
            stuck_ = "the location is not for sale to this purse";
            return false;
        }
        return Click("BuyLocationButton");
    }
    if (world_.Find("MissionPanel")) {
        if (Towards("MissionCarousel", target_.mission, centred)) return true;
        if (!centred) return false;
        if (Click("ToWeaponsButton")) return true;
        stuck_ = "the mission is locked";
        return false;
    }
    if (world_.Find("WeaponPanel")) {
        if (Towards("WeaponCarousel", target_.weapon, centred)) return true;
        if (!centred) return false;
        if (world_.Find("WeaponMessage")) {
            stuck_ = "the weapon is not for sale to this purse";
            return false;
        }
        // Buying comes first; Play is reached only when there is no buy button to click.
        if (Click("BuyWeaponButton")) return true;
        return Click("PlayHuntButton");
    }
    return false;
}

}  // namespace bot
