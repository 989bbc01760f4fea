// The interface every hunt shares: the in-game menu's pause button and panels (pause, win, loss; built in
// hunt_panels.cpp), the frame of the playing HUD (clock, last-seconds clock, exit marker, blood overlay) and
// the aiming displays under it (scope overlay and black-out, crosshair, hit marker). The level builders add
// their own rows and labels to it; the weapon buttons and the ammunition text are the touch controls'.
#include <vector>

#include "content/art/icons.h"
#include "content/menus/menu_kit.h"
#include "content/menus/settings_panel.h"
#include "content/menus/template_play_hiding.h"
#include "content/player/developer_tools.h"
#include "content/player/player.h"
#include "content/scenes/bow_wiring.h"
#include "content/scenes/dog_wiring.h"
#include "content/scenes/hud_art.h"
#include "content/scenes/hunt_feedback.h"
#include "content/scenes/hunt_panels.h"
#include "content/scenes/hunt_scenes.h"
#include "content/weapons/weapon_stats.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/animals/death_controll.h"
#include "game/animals/hud_enemy.h"
#include "game/animals/vn_damage.h"
#include "game/camera/vn_danger.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/text_table.h"
#include "game/hud/vn_aim_controll.h"
#include "game/hud/vn_hud_bindings.h"
#include "game/hud/vn_playing_group.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"
#include "game/weapons/vn_scope.h"

namespace content::hunt_kit {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

pe::Widget& Layer(pe::Scene& scene, const char* name, pe::Object& parent) {
    auto& w = scene.Create(name, &parent).AddComponent<pe::Widget>();
    w.Stretch();
    return w;
}

pe::Image& Icon(pe::Scene& scene, const std::string& name, pe::Object& parent, art::Icon icon, Vec2 anchor,
                Vec2 position, float size) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.sprite =
        scene.world().resources().Load<pe::Sprite>(std::string("Sprites/UI/") + art::IconName(icon));
    image.Place(anchor, position, Vec2(size), Vec2(0.5f));
    return image;
}

pe::CanvasGroup& Group(pe::Scene& scene, const char* name, pe::Object& parent, float alpha) {
    pe::Object& o = Layer(scene, name, parent).object();
    auto& group = o.AddComponent<pe::CanvasGroup>();
    group.alpha = alpha;
    group.blocksRaycasts = false;  // overlays never stand between the player's finger and a button
    return group;
}

pe::Image& Picture(pe::Scene& scene, const char* name, pe::Object& parent, const std::string& sprite,
                   Vec2 size) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    if (!sprite.empty()) image.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + sprite);
    image.raycastTarget = false;
    image.Place(Vec2(0.5f), Vec2(0), size);
    return image;
}

// The crosshair parts' distances from the centre by weapon: at rest, spread while walking, kicked by a
// shot (design units). Shotguns throw wide, the scoped rifle stays tight.
VnAimControll::Aims PartsFor(const content::weapons::WeaponStats& gun,
                             const std::vector<pe::Object*>& parts) {
    float rest = 14;
    if (gun.model == art::WeaponKind::Shotgun) rest = 22;
    if (gun.scope) rest = 11;
    const float spread = rest * 2, kick = rest * 2 + gun.kick * 6;
    // Back from the kick in a third of a second or so.
    const float speed = (kick - rest) / 20;
    static const Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    VnAimControll::Aims aims;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const pe::Vec3 d(kDirections[i], 0);
        aims.aim.push_back({.aim = pe::Ref<pe::Object>(parts[i]),
                            .from = d * rest,
                            .to = d * spread,
                            .Shot = d * kick,
                            .speed = speed});
    }
    return aims;
}

// Under everything else the player sees while hunting: the scope overlay, the black-out over it, the
// crosshair and the hit marker, with the components that drive them.
void BuildAiming(pe::Scene& scene, pe::Object& user) {
    hud_art::RegisterHudArt(scene.world().resources());
    pe::Object& layer = Layer(scene, "Aiming", user).object();
    auto& shown = layer.AddComponent<pe::CanvasGroup>();
    shown.blocksRaycasts = false;
    layer.AddComponent<VnPlayingGroup>();
    const auto& guns = content::weapons::Specs();

    // The lens fills the screen's height; black bars close the sides on any width.
    pe::CanvasGroup& scope = Group(scene, "Scope", layer, 0);
    Picture(scene, "Lens", scope.object(), hud_art::kScopeOverlay, Vec2(720));
    pe::Image& left = kit::Backdrop(scene, "Left", scope.object(), pe::Color(0, 0, 0, 1));
    left.raycastTarget = false;
    left.SetAnchors(Vec2(0, 0), Vec2(0.5f, 1));
    left.SetOffsetMin(Vec2(0));
    left.SetOffsetMax(Vec2(-359, 0));
    pe::Image& right = kit::Backdrop(scene, "Right", scope.object(), pe::Color(0, 0, 0, 1));
    right.raycastTarget = false;
    right.SetAnchors(Vec2(0.5f, 0), Vec2(1, 1));
    right.SetOffsetMin(Vec2(359, 0));
    right.SetOffsetMax(Vec2(0));
    pe::CanvasGroup& black = Group(scene, "Cieco", layer, 0);
    kit::Backdrop(scene, "Black", black.object(), pe::Color(0, 0, 0, 1)).raycastTarget = false;

    pe::CanvasGroup& aim = Group(scene, "Aim", layer, 1);
    pe::Image& centre = Picture(scene, "Centre", aim.object(), hud_art::AimSpriteNames()[0], Vec2(26));
    std::vector<pe::Object*> parts;
    for (const char* name : {"Up", "Down", "Left", "Right"}) {
        const bool upright = name[0] == 'U' || name[0] == 'D';
        pe::Image& part = Picture(scene, name, aim.object(), "", upright ? Vec2(3, 11) : Vec2(11, 3));
        part.color = pe::Color(1, 1, 1, 0.9f);
        parts.push_back(&part.object());
    }
    pe::CanvasGroup& hit = Group(scene, "HitMarker", layer, 0);
    Picture(scene, "Marker", hit.object(), hud_art::kHitMarker, Vec2(44)).color =
        pe::Color(1, 0.35f, 0.25f, 1);

    auto& vnScope = layer.AddComponent<VnScope>();
    vnScope.cieco = &black;
    vnScope.scope = &scope;
    vnScope.aim = &aim;
    auto& crosshair = layer.AddComponent<VnAimControll>();
    crosshair.hitImage = &hit;
    AddHitFeedback(hit, crosshair);
    crosshair.newAim = &centre;
    for (const std::string& sprite : hud_art::AimSpriteNames())
        crosshair.aimSprite.push_back(scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + sprite));
    crosshair.aimColor = hud_art::AimColors();
    for (const auto& gun : guns) {
        vnScope.enable.enableScope.push_back(gun.scope);
        crosshair.aims.push_back(PartsFor(gun, parts));
    }
    // Put the parts at rest for the first weapon; the per-frame step keeps them there.
    for (const auto& part : crosshair.aims.front().aim) part.aim->SetLocalPosition(part.from);
    // The shot's kick and the hit marker come from the weapon hub through the touch controls' bindings.
    if (auto* bindings = scene.FindObjectOfType<VnHudBindings>(true)) bindings->aim = &crosshair;
}

// The danger indicator in the middle of the view: an arrow round a predator's icon that turns towards the
// predator attacking the player, with the countdown to its breaking off as two rings emptying.
void BuildDangerIndicator(pe::Scene& scene, pe::Object& hud) {
    pe::Object& pointer = scene.Create(names::kDanger, &hud);
    pointer.AddComponent<pe::Widget>().Place(Vec2(0.5f), Vec2(0), Vec2(160), Vec2(0.5f));
    auto& group = pointer.AddComponent<pe::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto ring = [&](const char* name, float size, pe::Color color) -> pe::Image& {
        pe::Image& fill = Picture(scene, name, pointer, "", Vec2(size));
        fill.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Panel");
        fill.type = pe::Image::Type::Filled;
        fill.fillMethod = pe::FillMethod::Radial360;
        fill.color = color;
        return fill;
    };
    pe::Image& outer = ring("Countdown1", 96, pe::Color(0.9f, 0.2f, 0.15f, 0.55f));
    pe::Image& inner = ring("Countdown2", 80, pe::Color(0.1f, 0.05f, 0.05f, 0.6f));
    // The arrow sits above the centre, so turning the pointer swings it round.
    pe::Image& arrow = Icon(scene, "Arrow", pointer, art::Icon::OffscreenArrow, Vec2(0.5f), Vec2(0, 66), 40);
    arrow.raycastTarget = false;
    arrow.color = pe::Color(0.95f, 0.25f, 0.2f, 1);
    pe::Image& icon = Icon(scene, "Icon", pointer, art::Icon::AnimalMarker, Vec2(0.5f), Vec2(0), 44);
    icon.raycastTarget = false;

    auto& danger = pointer.AddComponent<Vn_Danger>();
    danger.dangerIndicator = &group;
    danger.Ticone = &icon.object();
    danger.inidicator01 = &outer;
    danger.inidicator02 = &inner;
    // The pointer's angle is measured from the right; the arrow points up.
    danger.ang = pe::kPi / 2;
    auto& helper = pointer.AddComponent<VnHudEnemy>();
    helper.arrow = &arrow.object();
    for (pe::Object* o : scene.Objects())
        if (o->name == names::kPlayer && !o->parent()) helper.player = o;
}

// The hunter's death reaches the interface: the blood overlay of the bite, and the displays it hides.
void WireHunterDeath(pe::Scene& scene, pe::Object& user) {
    pe::CanvasGroup& blood = Group(scene, "BiteBlood", user, 0);
    kit::Backdrop(scene, "Overlay", blood.object(), pe::Color(0.6f, 0, 0, 0.75f)).raycastTarget = false;
    if (auto* damage = scene.FindObjectOfType<VnDamage>(true)) damage->blood = &blood;
    auto* controls = scene.FindObjectOfType<VnDeathControll>(true);
    if (!controls) return;  // a stand-in player has no death
    if (pe::Object* aiming = user.FindChild("Aiming"))
        controls->EnableInterface.emplace_back(aiming->GetComponent<pe::CanvasGroup>());
    for (pe::Object* o : scene.Objects())
        if (o->name == kTouchInterfaceName)
            controls->EnableInterface.emplace_back(o->GetComponent<pe::CanvasGroup>());
}

}  // namespace

Interface BuildInterface(pe::Scene& scene, const std::string& winTitleKey) {
    // A hunt reads its string table itself, as the menus do, when it is entered without the loading
    // scene before it: its texts read the table from their first frame.
    if (!TextTable::instance->IsLoaded()) TextTable::instance->Load();
    Interface ui;
    pe::Object& root = scene.Create("UIRoot");
    pe::UIRoot& uiRoot = kit::Root(root);
    ui.root = &root;

    // What the level shows while it is played; the level builders fill it.
    pe::Object& user = Layer(scene, "UserWidget", root).object();
    BuildAiming(scene, user);
    ui.hud = &Layer(scene, "Hud", user).object();
    pe::Label& clock = kit::Text(scene, names::kTimeLabel, *ui.hud, Vec2(0, 320), Vec2(200, 48), "00:00", 40);
    clock.Place(Vec2(0.5f, 1), Vec2(0, -36), Vec2(200, 48));
    pe::Label& red =
        kit::Text(scene, names::kTimeLabelRed, *ui.hud, Vec2(0, 320), Vec2(200, 48), "00:00", 44);
    red.Place(Vec2(0.5f, 1), Vec2(0, -36), Vec2(200, 48));
    red.color = pe::Color(1, 0, 0, 1);
    red.object().SetActive(false);
    pe::Image& exit =
        Icon(scene, names::kExitMarker, *ui.hud, art::Icon::Door, Vec2(0.5f, 1), Vec2(0, -96), 56);
    exit.color = kit::kTitle;
    exit.raycastTarget = false;
    exit.object().SetActive(false);
    pe::Image& blood = kit::Backdrop(scene, names::kBlood, user, pe::Color(1, 0, 0, 0));
    blood.raycastTarget = false;
    BuildDangerIndicator(scene, *ui.hud);
    dog_wiring::AddDogControls(scene, *ui.hud);
    bow_wiring::AddBowGauge(scene, *ui.hud);
    WireHunterDeath(scene, user);

    // The in-game menu's widgets.
    pe::Object& menuLayer = Layer(scene, "TemplateWidget", root).object();
    pe::Object& menuObject = scene.Create(names::kGameMenu);
    NGameMenu& menu = menuObject.AddComponent<NGameMenu>();
    menu.TemplateRoot = &uiRoot;
    ui.menu = &menu;

    pe::Button& pause = kit::Button(scene, names::kPauseButton, menuLayer, Vec2(0, 0), Vec2(64, 64), "");
    pause.object().GetComponent<pe::Image>()->Place(Vec2(1, 1), Vec2(-48, -48), Vec2(64, 64));
    Icon(scene, "Icon", pause.object(), art::Icon::Pause, Vec2(0.5f), Vec2(0), 40).raycastTarget = false;
    menu.pauseButton = &pause.object();

    // The pause, win and loss panels, each holding its own buttons, and the screen that runs them.
    const HuntPanels panels = BuildHuntPanels(scene, menuLayer, menu, winTitleKey);
    ui.winPanel = panels.winPanel;
    ui.timeOver = panels.timeOver;
    ui.screen = panels.screen;
    panels.screen->pauseButton = &pause.object();
    if (pe::Object* pausePanel = menu.pausePanel.Get()) {
        AddMissionParams(scene, *pausePanel);
        // The sound settings beside the pause buttons, hidden with them while the restart question shows.
        pe::Object* buttons = pausePanel->FindChild("PauseButtons");
        AddGameSettingPanel(scene, buttons ? *buttons : *pausePanel, {220, 20});
    }
    AddPlayHiding(*ui.hud);
    menu.controlWidget = &Layer(scene, "ControlWidget", menuLayer).object();
    menu.notifyWidget = &Layer(scene, "NotifyWidget", menuLayer).object();

    // The hunt's two event hubs: the level's (gains, harvests, the player's death, the scope's black-out)
    // and the weapon's (its state starts at normal in every hunt).
    scene.Create(names::kLevelHub).AddComponent<VnEventAggregator>();
    scene.Create(names::kWeaponHub).AddComponent<VnWeaponEventAggregator>();
    return ui;
}

}  // namespace content::hunt_kit
