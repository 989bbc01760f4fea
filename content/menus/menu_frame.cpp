/*
 * Builds the object tree the menu scenes share and returns pointers to the parts a scene goes on
 * to extend. One NMenu component on the UI object is the hub: the buttons call its handlers, and
 * its fields are pointed at the objects as they are built. The sound player is created first
 * because each button made here also binds its click to it. The interface splits into two sibling
 * branches, the template widget with the title and controls and the user widget with the gold and
 * the offers.
 */
#include "content/menus/menu_frame.h"

#include "content/achievements/achievements.h"
#include "content/menus/offer_cards.h"
#include "content/menus/settings_panel.h"
#include "content/sounds/music_library.h"

#include "content/menus/gold_video.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/coin_labels.h"
#include "game/core/platform/banner_setup.h"
#include "game/menus/loading_widgets.h"
#include "game/menus/n_menu.h"

namespace content {

using namespace menu_kit;

namespace {

// Makes one half of an on/off pair. `click` is a member function of NMenu, so a single helper
// serves sound and music alike. It returns the button's object, not the Button component, since
// that is what the menu's fields point to.
pe::Object& Switch(pe::Scene& scene, pe::Object& panel, const std::string& name, pe::Vec2 position,
                   const std::string& caption, NMenu& menu, void (NMenu::*click)(), SoundPlayer& sound) {
    pe::Button& button = Button(scene, name, panel, position, {200, 56}, caption, 26);
    button.onClick.Add(&menu, click);
    button.onClick.Add(&sound, &SoundPlayer::PlayClick);
    return button.object();
}

}  // namespace

// The frame holds plain pointers and keeps nothing alive, so it must not be used after the scene's
// objects are gone. Each call creates a full new set, including the sound player, so one call per
// scene is enough.
MenuFrame BuildMenuFrame(pe::Scene& scene, const std::string& subtitle) {
    MenuFrame f;
    BuildAchievements(scene);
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

    // The menu and the banner layout are both given this same widget, so a change one of them
    // makes to it is seen by the other.
    pe::Object& tw = scene.Create("TemplateWidget", &ui);
    auto& templateWidget = tw.AddComponent<pe::Widget>();
    templateWidget.Stretch();
    f.templateWidget = &tw;
    menu.TemplateWidget = &templateWidget;
    banner.menuWidget = &templateWidget;

    pe::Label& title = Text(scene, "Logo", tw, {0, 230}, {1000, 100}, "[game_title]", 72, true);
    title.fontStyle = pe::Label::FontStyle::Bold;
    title.color = kTitle;
    // With an empty subtitle no object is created at all, so code looking for "Subtitle" has to
    // cope with finding none.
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
    // The on and off buttons lie on exactly the same spot, level with their caption at y 30; the
    // music pair does the same at y -60. Moving one button means moving its partner and the
    // caption too.
    menu.soundEnabledButton = &Switch(scene, panel, "SoundEnabledButton", {120, 30}, "[on]", menu,
                                      &NMenu::OnSoundEnabledButton_Click, *f.sound);
    menu.soundDisabledButton = &Switch(scene, panel, "SoundDisabledButton", {120, 30}, "[off]", menu,
                                       &NMenu::OnSoundDisabledButton_Click, *f.sound);
    menu.musicEnabledButton = &Switch(scene, panel, "MusicEnabledButton", {120, -60}, "[on]", menu,
                                      &NMenu::OnMusicEnabledButton_Click, *f.sound);
    menu.musicDisabledButton = &Switch(scene, panel, "MusicDisabledButton", {120, -60}, "[off]", menu,
                                       &NMenu::OnMusicDisabledButton_Click, *f.sound);
    menu.SettingsPanel = &panel;
    // Runs after the four switch fields and SettingsPanel are set, so the builder receives a menu
    // that already knows its panel.
    BuildSettingsPanel(scene, panel, menu, *f.sound);

    pe::Label& loading = Text(scene, "LoadingLabel", tw, {0, -200}, {400, 44}, "[loading]", 28, true);
    loading.object().AddComponent<NULoadingLabel>().text = &loading;
    menu.LoadingLabel = &loading.object();

    // A sibling of TemplateWidget, not its child, so hiding the title and buttons leaves the gold
    // and offers on screen.
    pe::Object& uw = scene.Create("UserWidget", &ui);
    uw.AddComponent<pe::Widget>().Stretch();
    f.userWidget = &uw;
    menu.UserWidget = uw.GetComponent<pe::Widget>();
    pe::Label& gold = Text(scene, "Gold", uw, {0, 0}, {260, 44}, "0", 30);
    // Text centres its label, so this second placement anchors it to the top right corner instead.
    // The label then spans 194 to 24 units from the right edge.
    gold.Place({1, 1}, {-24, -20}, {170, 44}, {1, 1});
    auto& coin = scene.Create("Coin", &uw).AddComponent<pe::Image>();
    coin.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Coin");
    coin.color = kTitle;
    coin.raycastTarget = false;
    // The coin's right edge is 202 units in, 8 left of the gold label. It is 40 high and starts 22
    // down, the label is 44 high and starts 20 down, so both are centred 42 below the top.
    coin.Place({1, 1}, {-202, -22}, {40, 40}, {1, 1});
    gold.alignment = pe::TextAlignment::MiddleLeft;
    gold.color = kTitle;
    uw.AddComponent<VnCoinLabel>().moneyLabel = {&gold};
    AddGoldVideo(scene, uw);
    BuildOfferCards(scene, uw);
    return f;
}

}  // namespace content
