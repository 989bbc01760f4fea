/*
 * Builds the backpack's display on the hunt's HUD and the notice that names unfinished goals at
 * the exit door. AddBackpack creates the widgets first, then hands them to the bag controller, the
 * camp's doors and the ExitDoorNotice. The notice listens to the door event while it is enabled;
 * when the player steps in, it turns the current mission's open tasks into words through the text
 * table and shows them for a limited time.
 */
#include "content/scenes/camp_backpack.h"

#include "content/art/icons.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/backpack/vn_bag_controll.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/text_table.h"
#include "game/level/vn_game_logics.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

std::shared_ptr<const pe::Sprite> IconSprite(pe::World& world, art::Icon icon) {
    return world.resources().Load<pe::Sprite>(std::string("Sprites/UI/") + art::IconName(icon));
}

std::string Text(std::string_view key) { return TextTable::instance->GetString(key); }

// The player's words for a goal: "Kill Triceratops", "Skin animals", ...
std::string GoalName(const Task& task) {
    if (task.key == "skin") return Text("goal_skin");
    // Any longer key starting with "skin" names one animal: "skinDeer" looks up "Deer" and puts it
    // in brackets after the skinning words. The bare "skin" has to be caught first, or it would
    // come out with an empty name in the brackets.
    if (task.key.rfind("skin", 0) == 0) {
        std::string name = Text("goal_skin");
        name.append(" (").append(Text(task.key.substr(4))).append(")");
        return name;
    }
    if (task.key == "trophy") return Text("goal_trophy");
    if (task.key == "miss") return Text("goal_no_miss");
    if (task.key == "headshot") return Text("goal_headshot");
    // A key of digits alone, such as "12", is a weapon goal. An empty key holds no non-digit
    // either, so it is ruled out first.
    if (!task.key.empty() && task.key.find_first_not_of("0123456789") == std::string::npos)
        return Text("goal_weapon");
    std::string name = Text("goal_kill");
    name.append(" ").append(Text(task.key));
    return name;
}

}  // namespace

// Returns an empty string when there is no mission or nothing is left to do; OnExitDoor takes that
// as "show nothing".
std::string ExitDoorNotice::MissingGoalsText() {
    VnGameLogics* logic = VnGameLogics::instance.Get();
    if (!logic) return {};
    std::string list;
    for (const Task& task : logic->mission.task) {
        // Additional tasks do not hold the player back, so they are left out along with finished
        // ones and those with no count.
        if (task.count <= 0 || task.additionally || task.done) continue;
        if (!list.empty()) list += ", ";
        list += GoalName(task);
        // A toggle task has no progress to show; the others get theirs, so a value of 1 out of 3
        // adds " 1/3".
        if (!task.toggleType)
            list.append(" ")
                .append(std::to_string(task.value))
                .append("/")
                .append(std::to_string(task.count));
    }
    if (list.empty()) return {};
    std::string text = Text("goals_missing");
    text.append(" ").append(list);
    return text;
}

void ExitDoorNotice::OnEnable() { PickUpEvents::leftDoorEvent.Add(this, &ExitDoorNotice::OnExitDoor); }

void ExitDoorNotice::OnDisable() { PickUpEvents::leftDoorEvent.Remove(this, &ExitDoorNotice::OnExitDoor); }

void ExitDoorNotice::OnExitDoor(bool inside) {
    // Stepping out of the door changes nothing: a line already showing stays until its time is up.
    if (!inside || !label) return;
    const std::string text = MissingGoalsText();
    if (text.empty()) return;  // a finished mission ends at the door
    label->text = text;
    label->object().SetActive(true);
    // Drops the hide still waiting from an earlier visit, which would otherwise cut the new notice
    // short.
    CancelInvoke("Hide");
    Invoke("Hide", kShowSeconds, [this] {
        // Runs seconds later, so the label is checked again in case it has gone by then.
        if (label) label->object().SetActive(false);
    });
}

void AddBackpack(pe::Scene& scene, const hunt_kit::Interface& ui, const hunt_kit::Camp& camp) {
    pe::World& world = scene.world();
    pe::Object& hud = *ui.hud;

    // The panel, low in the middle of the screen, faded out until the backpack changes.
    pe::Image& panel = kit::Panel(scene, names::kBackpackPanel, hud, Vec2(0), Vec2(640, 150));
    // Hung from the top edge: with its centre 215 units down and a height of 150, the panel covers
    // 140 to 290 units below the edge. The back door's sign ends above it at 124 and the missing
    // goals start below it at 300, so moving one means checking the others.
    panel.Place(Vec2(0.5f, 1), Vec2(0, -215), Vec2(640, 150), Vec2(0.5f));
    panel.raycastTarget = false;
    auto& group = panel.object().AddComponent<pe::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto& icon = scene.Create("Icon", &panel.object()).AddComponent<pe::Image>();
    icon.sprite = IconSprite(world, art::Icon::Backpack);
    icon.raycastTarget = false;
    icon.Place(Vec2(0, 1), Vec2(44, -40), Vec2(56), Vec2(0.5f));
    auto& barBack = scene.Create("BarBack", &panel.object()).AddComponent<pe::Image>();
    barBack.color = pe::Color(0, 0, 0, 0.5f);
    barBack.raycastTarget = false;
    barBack.Place(Vec2(0, 1), Vec2(84, -40), Vec2(440, 22), Vec2(0, 0.5f));
    auto& bar = scene.Create(names::kBackpackBar, &panel.object()).AddComponent<pe::Image>();
    bar.sprite = world.resources().Load<pe::Sprite>("Sprites/UI/Panel");
    bar.type = pe::Image::Type::Filled;
    bar.fillMethod = pe::FillMethod::Horizontal;
    bar.color = kit::kTitle;
    bar.raycastTarget = false;
    bar.SetFillAmount(0);
    // Same place and size as the dark back, which shows through where the bar is not yet filled.
    // Both end at 524 of the panel's 640 units, short of the capacity text, which starts at 543.
    bar.Place(Vec2(0, 1), Vec2(84, -40), Vec2(440, 22), Vec2(0, 0.5f));
    pe::Label& capacity =
        kit::Text(scene, names::kBackpackCapacity, panel.object(), Vec2(0), Vec2(90, 36), "0 / 3", 26);
    capacity.Place(Vec2(1, 1), Vec2(-52, -40), Vec2(90, 36), Vec2(0.5f));
    pe::Label& pickMore = kit::Text(scene, names::kBackpackPickUpMessage, panel.object(), Vec2(0),
                                    Vec2(620, 32), "[backpack_pick_more]", 20, true);
    pickMore.Place(Vec2(0.5f, 0.5f), Vec2(0, -8), Vec2(620, 32), Vec2(0.5f));
    pe::Label& full = kit::Text(scene, names::kBackpackFullMessage, panel.object(), Vec2(0), Vec2(620, 32),
                                "[backpack_full_unload]", 20, true);
    // Shares its place with the pick-more message, so the two must not show together; this one
    // starts hidden.
    full.Place(Vec2(0.5f, 0.5f), Vec2(0, -8), Vec2(620, 32), Vec2(0.5f));
    full.color = pe::Color(1, 0.55f, 0.35f, 1);
    full.object().SetActive(false);
    pe::Label& warning = kit::Text(scene, "BackpackLossWarning", panel.object(), Vec2(0), Vec2(620, 40),
                                   "[backpack_lost_warning]", 16, true);
    warning.Place(Vec2(0.5f, 0), Vec2(0, 26), Vec2(620, 40), Vec2(0.5f));

    auto& bag = scene.Create(names::kBackpack).AddComponent<VnBagControll>();
    bag.capacityText = &capacity;
    bag.PickUpMassage = &pickMore.object();
    bag.BagDoneMassage = &full.object();
    bag.backpackInterface.backpack = &group;
    bag.backpackInterface.progress = &bar;
    bag.backpackInterface.alphaSpeed = 3;
    bag.backpackInterface.progressSpeed = 1;

    // While the backpack is full: the back door's sign at the top of the screen, beside the exit's. A
    // fixed widget: one that follows the door moves the interface's layout every frame.
    if (camp.doors) {
        auto& marker = scene.Create(names::kBackDoorMarker, &hud).AddComponent<pe::Image>();
        marker.sprite = IconSprite(world, art::Icon::Backpack);
        marker.color = kit::kTitle;
        marker.raycastTarget = false;
        // Centred 96 units down and 56 high, the sign ends 16 units above the panel.
        marker.Place(Vec2(0.5f, 1), Vec2(72, -96), Vec2(56), Vec2(0.5f));
        marker.object().SetActive(false);
        camp.doors->hud.backDorHUD = &marker.object();
    }

    pe::Label& missing = kit::Text(scene, names::kMissingGoals, hud, Vec2(0), Vec2(900, 40), "", 24);
    missing.Place(Vec2(0.5f, 1), Vec2(0, -320), Vec2(900, 40), Vec2(0.5f));
    missing.color = pe::Color(1, 0.55f, 0.35f, 1);
    missing.object().SetActive(false);
    // The notice has its own object because the label starts inactive, and it must keep listening
    // to the door while the label is hidden.
    scene.Create("ExitDoorNotice").AddComponent<ExitDoorNotice>().label = &missing;
}

}  // namespace content
