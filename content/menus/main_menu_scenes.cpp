#include <string>

#include "content/achievements/achievements.h"
#include "content/art/title_backdrop.h"
#include "content/level/level_data.h"
#include "content/menus/bonus_panel.h"
#include "content/menus/energy_panel.h"
#include "content/menus/energy_screen_closer.h"
#include "content/menus/energy_video.h"
#include "content/menus/menu_frame.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/mission_picker.h"
#include "content/menus/offer_cards.h"
#include "content/menus/shop_badge.h"
#include "content/menus/statistics_page.h"
#include "content/menus/template_menus.h"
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
#include "game/energy/energy_buttons.h"
#include "game/level/mission_info.h"
#include "game/level/stars_level.h"
#include "game/menus/loading_widgets.h"
#include "game/menus/menu_back_to_title.h"
#include "game/menus/n_menu.h"
#include "game/menus/vn_template_menu_ui.h"

namespace content {

using namespace menu_kit;

namespace {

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
    BuildTitleBackdrop(scene);
    NMenu& menu = *f.menu;
    pe::World& world = scene.world();
    pe::Object& tw = *f.templateWidget;
    auto& title = tw.AddComponent<VnTemplateMenuUI>();
    title.selectionScene = kSelectionScene;
    // Play leads to the selection screen.
    pe::Button& play = *menu.playButton->GetComponent<pe::Button>();
    play.onClick.RemoveAll();
    play.onClick.Add(&title, &VnTemplateMenuUI::OnPlayButton_Click);
    play.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    title.playButton = menu.playButton;
    AddShopBadge(scene, *menu.playButton);

    pe::Button& tutorial = Button(scene, "TutorialButton", tw, {0, -132}, {340, 56}, "[tutorial]");
    tutorial.onClick.Add(&title, &VnTemplateMenuUI::LoadTutorial);
    tutorial.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    title.tutorialButton = &tutorial.object();

    menu.ShowExitButton = true;
    pe::Button& exit = Button(scene, "ExitButton", tw, {0, -200}, {340, 56}, "[exit]");
    // On Android the platform shows its exit dialog; elsewhere the game simply ends.
    exit.onClick.Add([&world] {
        SDK::exitGame();
        if (world.platform().platform() != pe::RuntimePlatform::Android) world.platform().Quit();
    });
    menu.exitButton = &exit.object();

    if (world.platform().platform() == pe::RuntimePlatform::Android) {
        // The back key on the phone's title asks for the platform's exit procedure (its dialog).
        tw.AddComponent<QuitApp>();
        title.escapeAsksToQuit = false;
    } else {
        // On a desktop Escape on the title asks first.
        pe::Object& ask = Panel(scene, "QuitPanel", *tw.parent(), {0, 0}, {560, 240}).object();
        Text(scene, "Question", ask, {0, 50}, {520, 60}, "[quit_confirm]", 30, true).color = kTitle;
        pe::Button& yes = Button(scene, "QuitYesButton", ask, {-130, -60}, {220, 64}, "[yes]");
        yes.onClick.Add(&title, &VnTemplateMenuUI::OnQuitYes_Click);
        pe::Button& no = Button(scene, "QuitNoButton", ask, {130, -60}, {220, 64}, "[no]");
        no.onClick.Add(&title, &VnTemplateMenuUI::OnQuitNo_Click);
        no.onClick.Add(f.sound, &SoundPlayer::PlayClick);
        title.quitPanel = &ask;
    }
    AddStatisticsMenu(scene, menu, *f.templateWidget);
    AddTemplateMenuButtons(scene, f, title);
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
    pe::Button& startHunt =
        Button(scene, "StartHuntButton", select, {kLeft, -120}, {400, 72}, "[start_hunt]", 32);
    startHunt.onClick.Add(&picker, &MissionPicker::StartHunt);
    // In a development build the space bar starts the hunt, to spend energy quickly.
    if (scene.world().platform().isDevelopmentBuild())
        startHunt.object().AddComponent<TestEnergyButton>().button = &startHunt;

    // The mission's goals, one row for each it has, and its reward.
    picker.details = &MissionDetails(scene, select, {330, 0});
    menu.SelectLevelPanel = &select;

    // The way back to the title, on the main screen; Escape takes it too.
    auto& backToTitle = tw.AddComponent<MenuBackToTitle>();
    backToTitle.titleScene = kTitleMenuScene;
    pe::Button& title = Button(scene, "TitleButton", tw, {0, 0}, {220, 60}, "[back]");
    title.object().GetComponent<pe::Widget>()->Place({0, 0}, {24, 24}, {220, 60}, {0, 0});
    title.onClick.Add(&backToTitle, &MenuBackToTitle::OnTitleButton_Click);
    title.onClick.Add(f.sound, &SoundPlayer::PlayClick);
    backToTitle.button = &title.object();
    AddEnergyVideo(scene, *f.userWidget, BuildEnergyPanel(scene, *f.userWidget));
    scene.Create("EnergyScreenCloser").AddComponent<EnergyScreenCloser>();
    BuildAchievementsScreen(scene, tw, menu);
    BuildFreeBonus(scene, *f.userWidget, *f.userWidget);
}

}  // namespace content
