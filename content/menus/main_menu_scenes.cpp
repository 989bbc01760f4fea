#include <string>

#include "content/level/level_data.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/mission_picker.h"
#include "content/menus/settings_panel.h"
#include "content/sounds/music_library.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/coin_labels.h"
#include "game/core/platform/banner_setup.h"
#include "game/core/platform/sdk.h"
#include "game/core/prefs_components.h"
#include "game/level/mission_info.h"
#include "game/level/stars_level.h"
#include "game/menus/loading_widgets.h"
#include "game/menus/n_menu.h"

namespace content {

using namespace menu_kit;

namespace {

// What both menus share: the root with the menu and its banner layout, the template widget with the
// title, play, settings and back buttons, the settings panel with its two switches and the loading
// label, and the user widget with the gold balance.
struct MenuFrame {
    NMenu* menu = nullptr;
    pe::Object* templateWidget = nullptr;
    pe::Object* userWidget = nullptr;
    SoundPlayer* sound = nullptr;
};

pe::Object& Switch(pe::Scene& scene, pe::Object& panel, const std::string& name, pe::Vec2 position,
                   const std::string& caption, NMenu& menu, void (NMenu::*click)(), SoundPlayer& sound) {
    pe::Button& button = Button(scene, name, panel, position, {200, 56}, caption, 26);
    button.onClick.Add(&menu, click);
    button.onClick.Add(&sound, &SoundPlayer::PlayClick);
    return button.object();
}

MenuFrame BuildMenuFrame(pe::Scene& scene, const std::string& subtitle) {
    MenuFrame f;
    // The buttons' click sound.
    f.sound = &scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
    AddMusicPlayer(scene);
    pe::Object& ui = scene.Create("UI");
    auto& root = Root(ui);
    NMenu& menu = ui.AddComponent<NMenu>();
    f.menu = &menu;
    auto& banner = ui.AddComponent<BannerSetup>();
    banner.uiRoot = &root;
    menu.TemplateRoot = &root;
    menu.BannerSetter = &banner;
    Backdrop(scene, "Background", ui, kBackdrop);

    pe::Object& tw = scene.Create("TemplateWidget", &ui);
    auto& templateWidget = tw.AddComponent<pe::Widget>();
    templateWidget.Stretch();
    f.templateWidget = &tw;
    menu.TemplateWidget = &templateWidget;
    banner.menuWidget = &templateWidget;

    pe::Label& title = Text(scene, "Logo", tw, {0, 230}, {1000, 100}, "[game_title]", 72, true);
    title.fontStyle = pe::Label::FontStyle::Bold;
    title.color = kTitle;
    if (!subtitle.empty()) Text(scene, "Subtitle", tw, {0, 160}, {800, 44}, subtitle, 30, true);

    pe::Button& play = Button(scene, "PlayButton", tw, {0, 40}, {340, 76}, "[play]", 34);
    play.onClick.Add(&menu, &NMenu::OnPlayButton_Click);
    play.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    menu.playButton = &play.object();
    pe::Button& settings = Button(scene, "SettingsButton", tw, {0, -56}, {340, 64}, "[settings]");
    settings.onClick.Add(&menu, &NMenu::OnSettingsButton_Click);
    settings.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    menu.settingsButton = &settings.object();
    pe::Button& back = Button(scene, "BackButton", tw, {0, -300}, {260, 60}, "[back]");
    back.onClick.Add(&menu, &NMenu::OnBackButton_Click);
    back.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    menu.backButton = &back.object();

    pe::Object& panel = Panel(scene, "SettingsPanel", tw, {0, 0}, {560, 300}).object();
    Text(scene, "Heading", panel, {0, 110}, {500, 50}, "[settings]", 36, true).color = kTitle;
    Text(scene, "SoundCaption", panel, {-130, 30}, {220, 56}, "[sound]", 28, true);
    Text(scene, "MusicCaption", panel, {-130, -60}, {220, 56}, "[music]", 28, true);
    menu.soundEnabledButton = &Switch(scene, panel, "SoundEnabledButton", {120, 30}, "[on]", menu,
                                      &NMenu::OnSoundEnabledButton_Click, *f.sound);
    menu.soundDisabledButton = &Switch(scene, panel, "SoundDisabledButton", {120, 30}, "[off]", menu,
                                       &NMenu::OnSoundDisabledButton_Click, *f.sound);
    menu.musicEnabledButton = &Switch(scene, panel, "MusicEnabledButton", {120, -60}, "[on]", menu,
                                      &NMenu::OnMusicEnabledButton_Click, *f.sound);
    menu.musicDisabledButton = &Switch(scene, panel, "MusicDisabledButton", {120, -60}, "[off]", menu,
                                       &NMenu::OnMusicDisabledButton_Click, *f.sound);
    menu.SettingsPanel = &panel;
    BuildSettingsPanel(scene, panel, menu, *f.sound);

    pe::Label& loading = Text(scene, "LoadingLabel", tw, {0, -200}, {400, 44}, "[loading]", 28, true);
    loading.object().AddComponent<NULoadingLabel>().text = &loading;
    menu.LoadingLabel = &loading.object();

    pe::Object& uw = scene.Create("UserWidget", &ui);
    uw.AddComponent<pe::Widget>().Stretch();
    f.userWidget = &uw;
    menu.UserWidget = uw.GetComponent<pe::Widget>();
    pe::Label& gold = Text(scene, "Gold", uw, {0, 0}, {260, 44}, "0", 30);
    gold.Place({1, 1}, {-24, -20}, {170, 44}, {1, 1});
    auto& coin = scene.Create("Coin", &uw).AddComponent<pe::Image>();
    coin.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Coin");
    coin.color = kTitle;
    coin.raycastTarget = false;
    coin.Place({1, 1}, {-202, -22}, {40, 40}, {1, 1});
    gold.alignment = pe::TextAlignment::MiddleLeft;
    gold.color = kTitle;
    uw.AddComponent<VnCoinLabel>().moneyLabel = {&gold};
    return f;
}

// One row of the mission's description: a text, and a count when `count` is given.
pe::Object& DetailRow(pe::Scene& scene, pe::Object& rows, const std::string& name, const std::string& text,
                      pe::Label** count = nullptr) {
    const CountRowLayout layout{.size = {290, 28},
                                .textX = -30,
                                .textWidth = 230,
                                .countX = 120,
                                .countWidth = 50,
                                .textFont = 20,
                                .countFont = 22};
    return CountRow(scene, rows, name, text, layout, count, name + "Count");
}

// The mission description beside the chooser: its goals, kept up to date by the chooser, and its award.
MissionInfo& MissionDetails(pe::Scene& scene, pe::Object& panel, pe::Vec2 centre) {
    pe::Object& column = scene.Create("MissionDetails", &panel);
    column.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, centre, {300, 340});
    auto& info = column.AddComponent<MissionInfo>();
    Text(scene, "Heading", column, {0, 145}, {290, 36}, "[goals]", 24, true).color = kTitle;
    pe::Object& rows = scene.Create("Rows", &column);
    rows.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 0}, {290, 240});
    auto& stack = rows.AddComponent<StackRows>();
    stack.rowHeight = 28;
    stack.spacing = 2;
    AddGoalRows(info, "Detail", "",
                [&](const std::string& name, const std::string& text, pe::Label** count) -> pe::Object& {
                    return DetailRow(scene, rows, name, text, count);
                });
    pe::Label& award = Text(scene, "DetailAward", column, {0, -145}, {290, 36}, "0", 26);
    award.color = kTitle;
    info.money = &award;
    return info;
}

}  // namespace

void BuildTitleMenuScene(pe::Scene& scene) {
    MenuFrame f = BuildMenuFrame(scene, "");
    NMenu& menu = *f.menu;
    // The play button starts the scene after this one in the build list: the main menu.
    menu.ShowExitButton = true;
    pe::World& world = scene.world();
    pe::Button& exit = Button(scene, "ExitButton", *f.templateWidget, {0, -140}, {340, 64}, "[exit]");
    // On Android the platform shows its exit dialog; elsewhere the game simply ends.
    exit.onClick.Add([&world] {
        SDK::exitGame();
        if (world.platform().platform() != pe::RuntimePlatform::Android) world.platform().Quit();
    });
    menu.exitButton = &exit.object();
    // The back key on the title menu asks for the platform's exit procedure (a dialog on Android).
    f.templateWidget->AddComponent<QuitApp>();
}

void BuildMainMenuScene(pe::Scene& scene) {
    BuildLevelData(scene);
    MenuFrame f = BuildMenuFrame(scene, "[choose_mission]");
    NMenu& menu = *f.menu;
    menu.HasSelectLevelMenu = true;
    pe::Object& tw = *f.templateWidget;
    // The settings button stays up beside the hunt chooser, so it moves out of the chooser's way.
    menu.settingsButton->GetComponent<pe::Widget>()->Place({1, 0}, {-24, 24}, {260, 60}, {1, 0});

    // The hunt chooser: location and mission, each stepped with arrows, and the start button on the left;
    // what the mission asks for and pays on the right.
    constexpr float kLeft = -150;  // centre of the chooser's column
    pe::Object& select = Panel(scene, "SelectLevelPanel", tw, {0, -40}, {1000, 380}).object();
    auto& picker = select.AddComponent<MissionPicker>();
    Text(scene, "Heading", select, {kLeft, 150}, {640, 50}, "[choose_location]", 32, true).color = kTitle;
    pe::Label& location = Text(scene, "LocationName", select, {kLeft, 80}, {440, 56}, "", 34);
    picker.locationLabel = &location;
    Button(scene, "PrevLocationButton", select, {kLeft - 280, 80}, {80, 56}, "<", 34)
        .onClick.Add(&picker, &MissionPicker::PrevLocation);
    Button(scene, "NextLocationButton", select, {kLeft + 280, 80}, {80, 56}, ">", 34)
        .onClick.Add(&picker, &MissionPicker::NextLocation);
    pe::Label& mission = Text(scene, "MissionName", select, {kLeft, -10}, {440, 56}, "", 34);
    picker.missionLabel = &mission;
    Button(scene, "PrevMissionButton", select, {kLeft - 280, -10}, {80, 56}, "<", 34)
        .onClick.Add(&picker, &MissionPicker::PrevMission);
    Button(scene, "NextMissionButton", select, {kLeft + 280, -10}, {80, 56}, ">", 34)
        .onClick.Add(&picker, &MissionPicker::NextMission);

    // The best result of the mission shown: up to five stars, revealed one by one.
    pe::Object& best = scene.Create("BestStars", &select);
    best.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {kLeft, -58}, {5 * 36.0f, 32});
    auto& stars = best.AddComponent<StarsLevel>();
    for (int i = 0; i < 5; ++i) {
        auto& star = scene.Create("Star" + std::to_string(i), &best).AddComponent<pe::Image>();
        star.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Star");
        star.color = kTitle;
        star.raycastTarget = false;
        star.Place({0.5f, 0.5f}, {-72.0f + 36.0f * static_cast<float>(i), 0}, {30, 30});
        stars.stars.emplace_back(&star.object());
    }
    picker.stars = &stars;
    Button(scene, "StartHuntButton", select, {kLeft, -120}, {400, 72}, "[start_hunt]", 32)
        .onClick.Add(&picker, &MissionPicker::StartHunt);

    // The mission's goals, one row for each it has, and its reward.
    picker.details = &MissionDetails(scene, select, {330, 0});
    menu.SelectLevelPanel = &select;
}

}  // namespace content
