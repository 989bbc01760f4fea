/*
 * Builds the pause, win, loss and energy panels as object trees under one menu layer and hands
 * their parts to two owners of behaviour. BuildHuntPanels creates the VnTemplateUI first, because
 * each builder stores its buttons and labels in it. It then copies a subset of those references
 * into NGameMenu, so both components act on the same objects. That copying has to follow the
 * builders, since the fields are filled only by them. WinValueRow is separate: a caller uses it
 * afterwards to add value rows to the finished win panel.
 */
#include "content/scenes/hunt_panels.h"

#include "content/art/icons.h"
#include "content/menus/energy_retry.h"
#include "content/menus/energy_screen_closer.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/hud/vn_win_stars.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"

namespace content::hunt_kit {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

constexpr Vec2 kWide{300, 56};  // a panel's column of buttons
constexpr Vec2 kPair{240, 56};  // two buttons side by side
// Buttons at -135 and +135 have centres 270 apart; at 240 wide each, that leaves a gap of 30
// between them.
constexpr float kPairX = 135;

// A stretched holder with no image of its own. Buttons placed in it keep the panel's coordinates,
// while a single SetActive on the holder switches the whole group.
pe::Object& Row(pe::Scene& scene, const char* name, pe::Object& panel) {
    pe::Object& row = scene.Create(name, &panel);
    row.AddComponent<pe::Widget>().Stretch();
    return row;
}

// The brackets mark the text as a localization key, so callers pass the bare key. The object is
// returned instead of the label because callers switch it on and off or store it.
pe::Object& Title(pe::Scene& scene, pe::Object& panel, const std::string& key, float y, int fontSize,
                  pe::Color color, const char* name = "Title") {
    pe::Label& title =
        kit::Text(scene, name, panel, Vec2(0, y), Vec2(500, 64), "[" + key + "]", fontSize, true);
    title.color = color;
    return title.object();
}

pe::Object& Button(pe::Scene& scene, const char* name, pe::Object& parent, Vec2 at, Vec2 size,
                   const std::string& key) {
    return kit::Button(scene, name, parent, at, size, "[" + key + "]").object();
}

void BuildPause(pe::Scene& scene, pe::Object& layer, VnTemplateUI& screen) {
    pe::Object& panel = kit::Panel(scene, names::kPausePanel, layer, Vec2(0, 20), Vec2(880, 460)).object();
    Title(scene, panel, "paused", 170, 44, kit::kTitle);
    pe::Object& buttons = Row(scene, "PauseButtons", panel);
    // The column steps down by 70 from y 85 to -125, which leaves 14 between buttons 56 high. It
    // sits left of the centre in a wide panel, to which the rifle hunt later adds a level picture.
    screen.playBackButton = &Button(scene, "PlayBackButton", buttons, Vec2(-200, 85), kWide, "resume");
    screen.restartButton = &Button(scene, "RestartButton", buttons, Vec2(-200, 15), kWide, "restart");
    screen.menuButton = &Button(scene, "MenuButton", buttons, Vec2(-200, -55), kWide, "main_menu");
    // The menu shows the energy button's holder on the pause screen.
    pe::Object& holder = Row(scene, "EnergyButtonHolder", buttons);
    screen.energyButton = {&Button(scene, "EnergyButton", holder, Vec2(-200, -125), kWide, "energy")};
    // The energy holder is a child of this group, so hiding the group for the restart question
    // takes the energy button with it.
    screen.pauseButtons = &buttons;

    // The restart's question replaces the buttons inside the same panel.
    pe::Object& confirm = Row(scene, "RestartConfirm", panel);
    kit::Text(scene, "Question", confirm, Vec2(0, 40), Vec2(420, 100), "[restart_confirm]", 28, true);
    screen.restartYesButton =
        &Button(scene, "RestartYesButton", confirm, Vec2(-110, -80), Vec2(180, 56), "yes");
    screen.restartNoButton = &Button(scene, "RestartNoButton", confirm, Vec2(110, -80), Vec2(180, 56), "no");
    screen.restartConfirm = &confirm;
    // The question shares the panel's space with the button column, so it starts hidden and the
    // two should not be active together.
    confirm.SetActive(false);
    screen.PausePanel = &panel;
}

// Five stars under their caption; the mission lights those it earned.
void WinStars(pe::Scene& scene, pe::Object& panel) {
    kit::Text(scene, "StarsCaption", panel, Vec2(0, 0), Vec2(400, 36), "[stars]", 26, true);
    pe::Object& row = scene.Create("Stars", &panel);
    row.AddComponent<pe::Widget>().Place(Vec2(0.5f), Vec2(0, -48), Vec2(5 * 56.0f, 52));
    auto& stars = row.AddComponent<VnWinStars>();
    for (int i = 0; i < 5; ++i) {
        auto& star = scene.Create("Star" + std::to_string(i), &row).AddComponent<pe::Image>();
        star.sprite = scene.world().resources().Load<pe::Sprite>(std::string("Sprites/UI/") +
                                                                 art::IconName(art::Icon::Star));
        // Centres run -112, -56, 0, 56, 112, symmetric in the 280-wide row; stars 48 wide leave 8
        // between them. A different star count needs the row width and the -112 start changed too.
        star.Place(Vec2(0.5f), Vec2(-112.0f + 56.0f * static_cast<float>(i), 0), Vec2(48), Vec2(0.5f));
        star.raycastTarget = false;
        // Stars are appended from left to right, so the list index matches the position on screen.
        stars.stars.emplace_back(&star);
    }
}

pe::Object& BuildWin(pe::Scene& scene, pe::Object& layer, VnTemplateUI& screen, const std::string& titleKey) {
    pe::Object& panel = kit::Panel(scene, names::kWinPanel, layer, Vec2(0, 10), Vec2(580, 460)).object();
    Title(scene, panel, titleKey, 180, 40, kit::kTitle);
    WinStars(scene, panel);
    pe::Label& more = kit::Text(scene, "NeedMoreStars", panel, Vec2(0, -98), Vec2(520, 34),
                                "[more_stars_needed]", 22, true);
    more.color = kit::kTitle;
    more.object().SetActive(false);
    // The rifle hunt finds the win panel through this label's parent and puts its own notice at
    // the same position and size. Keep the label a direct child of the panel, and show only one of
    // the two notices at a time.
    screen.needMoreStarsFlag = &more.object();
    screen.nextLevelButton =
        &Button(scene, "NextLevelButton", panel, Vec2(-kPairX, -160), kPair, "next_mission");
    // The single menuButton field belongs to the pause panel; the menu buttons of the win and loss
    // panels are collected in this list instead.
    screen.extraMenuButtons.emplace_back(
        &Button(scene, "WinMenuButton", panel, Vec2(kPairX, -160), kPair, "main_menu"));
    screen.WinPanel = &panel;
    return panel;
}

pe::Object& BuildLoss(pe::Scene& scene, pe::Object& layer, VnTemplateUI& screen) {
    pe::Object& panel = kit::Panel(scene, "LossPanel", layer, Vec2(0, 20), Vec2(580, 320)).object();
    Title(scene, panel, "mission_failed", 100, 50, pe::Color(0.95f, 0.3f, 0.2f, 1), names::kLossLabel);
    // The reason: the clock ran out, or the hunter was killed.
    pe::Object& timeOver = Title(scene, panel, "time_over", 30, 34, kit::kTitle, names::kTimeOverLabel);
    timeOver.SetActive(false);
    pe::Object& death = Title(scene, panel, "you_died", 30, 34, kit::kTitle, "DeathLabel");
    death.SetActive(false);
    screen.timeLabel = &timeOver;
    screen.deathLabel = &death;
    screen.retryButton = &Button(scene, "RetryButton", panel, Vec2(-kPairX, -90), kPair, "retry");
    // The retry button is dereferenced here, so it must already be stored in the screen.
    AddEnergyRetry(scene, panel, *screen.retryButton, screen);
    screen.extraMenuButtons.emplace_back(
        &Button(scene, "LossMenuButton", panel, Vec2(kPairX, -90), kPair, "main_menu"));
    screen.LossPanel = &panel;
    return panel;
}

// The energy screen: the hunt's energy and the way back to the pause panel.
void BuildEnergy(pe::Scene& scene, pe::Object& layer, VnTemplateUI& screen, NGameMenu& menu) {
    pe::Object& panel = kit::Panel(scene, "EnergyPanel", layer, Vec2(0, 20), Vec2(480, 300)).object();
    Title(scene, panel, "energy", 90, 44, kit::kTitle);
    kit::Text(scene, "EnergyText", panel, Vec2(0, 20), Vec2(420, 44), "[unlimited_energy]", 30, true);
    screen.energyPlayBackButton = {
        &Button(scene, "EnergyPlayBackButton", panel, Vec2(0, -80), kWide, "back")};
    menu.energyPanel = &panel;
    // An empty holder placed beside the energy panel, not inside it, so switching the panel off
    // leaves this one as it was.
    menu.energyControll = &Row(scene, "EnergyControll", layer);
    // Created without a parent, so its active state does not depend on the menu layer or the
    // energy panel.
    scene.Create("EnergyScreenCloser").AddComponent<content::EnergyScreenCloser>();
}

}  // namespace

HuntPanels BuildHuntPanels(pe::Scene& scene, pe::Object& menuLayer, NGameMenu& menu,
                           const std::string& winTitleKey) {
    auto& screen = scene.Create("HuntUI").AddComponent<VnTemplateUI>();
    // The hunt's way out is the selection screen, as is the in-game menu's.
    screen.menuScene = kSelectionScene;
    // The exit is stored in both components, and a different one must be set in both.
    // BuildRifleHuntScene does so afterwards, replacing this default with the store scene.
    menu.menuScene = kSelectionScene;
    BuildPause(scene, menuLayer, screen);
    pe::Object& win = BuildWin(scene, menuLayer, screen, winTitleKey);
    pe::Object& loss = BuildLoss(scene, menuLayer, screen);
    BuildEnergy(scene, menuLayer, screen, menu);

    // The menu shows and hides these by state; the screen binds their clicks when it starts.
    menu.playBackButton = screen.playBackButton;
    menu.menuButton = screen.menuButton;
    menu.nextLevelButton = screen.nextLevelButton;
    menu.energyButton = screen.energyButton;
    menu.energyPlayBackButton = screen.energyPlayBackButton;
    menu.pausePanel = screen.PausePanel;
    menu.winPanel = &win;
    // Despite the field's name, the menu receives the whole loss panel, so switching it covers the
    // title, the reason and the buttons together.
    menu.lossLabel = &loss;
    // The rifle hunt resets this field to null after the build, while the screen and the returned
    // struct keep their references to the label.
    menu.noTimeLabel = screen.timeLabel;
    return HuntPanels{.screen = &screen, .winPanel = &win, .timeOver = screen.timeLabel.Get()};
}

// Rows belong between the title at y 180 and the stars caption at y 0; nothing here checks `rowY`
// against them or against other rows. Only the value label carries the plain `name`, the caption
// having a suffix, so a search by name finds the number.
pe::Label& WinValueRow(pe::Scene& scene, pe::Object& winPanel, const std::string& name,
                       const std::string& captionKey, float rowY) {
    pe::Label& caption = kit::Text(scene, name + "Caption", winPanel, Vec2(-90, rowY), Vec2(300, 44),
                                   "[" + captionKey + "]", 30, true);
    // The caption is aligned right and the value left, so they meet at the gap between their boxes
    // and a longer number grows away from the caption.
    caption.alignment = pe::TextAlignment::MiddleRight;
    pe::Label& value = kit::Text(scene, name, winPanel, Vec2(150, rowY), Vec2(160, 44), "0", 32);
    value.alignment = pe::TextAlignment::MiddleLeft;
    value.color = kit::kTitle;
    return value;
}

}  // namespace content::hunt_kit
