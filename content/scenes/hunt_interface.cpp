// The interface every hunt shares: the in-game menu's buttons and panels (pause, win, loss, time over,
// energy) and the frame of the playing HUD (clock, last-seconds clock, exit marker, blood overlay). The
// level builders add their own rows and labels to it.
#include "content/art/icons.h"
#include "content/menus/menu_kit.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/menus/n_game_menu.h"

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

template <typename Method>
pe::Button& MenuButton(pe::Scene& scene, const char* name, pe::Object& parent, Vec2 position,
                       const char* caption, NGameMenu& menu, Method method) {
    pe::Button& b = kit::Button(scene, name, parent, position, Vec2(220, 56), caption);
    b.onClick.Add(&menu, method);
    return b;
}

}  // namespace

Interface BuildInterface(pe::Scene& scene, const std::string& winTitle) {
    Interface ui;
    pe::Object& root = scene.Create("UIRoot");
    pe::UIRoot& uiRoot = kit::Root(root);
    ui.root = &root;

    // What the level shows while it is played; the level builders fill it.
    pe::Object& user = Layer(scene, "UserWidget", root).object();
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

    // The in-game menu's widgets.
    pe::Object& menuLayer = Layer(scene, "TemplateWidget", root).object();
    pe::Object& menuObject = scene.Create(names::kGameMenu);
    NGameMenu& menu = menuObject.AddComponent<NGameMenu>();
    menu.TemplateRoot = &uiRoot;
    ui.menu = &menu;

    pe::Button& pause = kit::Button(scene, names::kPauseButton, menuLayer, Vec2(0, 0), Vec2(64, 64), "");
    pause.object().GetComponent<pe::Image>()->Place(Vec2(1, 1), Vec2(-48, -48), Vec2(64, 64));
    Icon(scene, "Icon", pause.object(), art::Icon::Pause, Vec2(0.5f), Vec2(0), 40).raycastTarget = false;
    pause.onClick.Add(&menu, &NGameMenu::OnPauseButton_Click);
    menu.pauseButton = &pause.object();

    pe::Image& pausePanel = kit::Panel(scene, names::kPausePanel, menuLayer, Vec2(0, 60), Vec2(460, 300));
    kit::Text(scene, "Title", pausePanel.object(), Vec2(0, 100), Vec2(400, 60), "Paused", 44).color =
        kit::kTitle;
    MenuButton(scene, "RestartButton", pausePanel.object(), Vec2(0, 10), "Restart", menu,
               &NGameMenu::OnRestartButton_Click);
    menu.pausePanel = &pausePanel.object();

    pe::Image& winPanel = kit::Panel(scene, names::kWinPanel, menuLayer, Vec2(0, 60), Vec2(520, 340));
    kit::Text(scene, "Title", winPanel.object(), Vec2(0, 120), Vec2(480, 60), winTitle, 44).color =
        kit::kTitle;
    menu.winPanel = &winPanel.object();
    ui.winPanel = &winPanel.object();

    pe::Label& loss =
        kit::Text(scene, names::kLossLabel, menuLayer, Vec2(0, 120), Vec2(600, 72), "Hunt failed", 56);
    loss.color = pe::Color(0.95f, 0.3f, 0.2f, 1);
    menu.lossLabel = &loss.object();
    pe::Label& timeOver =
        kit::Text(scene, names::kTimeOverLabel, menuLayer, Vec2(0, 50), Vec2(600, 56), "Time is over", 40);
    timeOver.color = kit::kTitle;
    timeOver.object().SetActive(false);  // the menu shows it only for a loss on time
    menu.noTimeLabel = &timeOver.object();
    ui.timeOver = &timeOver.object();

    menu.playBackButton = &MenuButton(scene, "PlayBackButton", menuLayer, Vec2(-120, -160), "Resume", menu,
                                      &NGameMenu::OnPlayBackButton_Click)
                               .object();
    menu.menuButton = &MenuButton(scene, "MenuButton", menuLayer, Vec2(120, -160), "Menu", menu,
                                  &NGameMenu::OnMenuButton_Click)
                           .object();
    menu.nextLevelButton = &MenuButton(scene, "NextLevelButton", menuLayer, Vec2(-120, -160), "Next", menu,
                                       &NGameMenu::OnNextLevelButton_Click)
                                .object();

    // Energy: the button sits in a holder the menu shows in the pause and end screens.
    pe::Object& holder = Layer(scene, "EnergyButtonHolder", menuLayer).object();
    menu.energyButton = {&MenuButton(scene, "EnergyButton", holder, Vec2(0, -240), "Energy", menu,
                                     &NGameMenu::OnEnergyButton_Click)
                              .object()};
    pe::Image& energy = kit::Panel(scene, "EnergyPanel", menuLayer, Vec2(0, 40), Vec2(520, 320));
    kit::Text(scene, "Title", energy.object(), Vec2(0, 110), Vec2(480, 60), "Energy", 44).color = kit::kTitle;
    menu.energyPanel = &energy.object();
    menu.energyPlayBackButton = {&MenuButton(scene, "EnergyPlayBackButton", menuLayer, Vec2(0, -160), "Back",
                                             menu, &NGameMenu::OnPlayBackButton_Click)
                                      .object()};
    menu.energyControll = &Layer(scene, "EnergyControll", menuLayer).object();
    menu.controlWidget = &Layer(scene, "ControlWidget", menuLayer).object();
    menu.notifyWidget = &Layer(scene, "NotifyWidget", menuLayer).object();
    return ui;
}

}  // namespace content::hunt_kit
