// The help pages: the contents, and a page for the controls, hunting, and gold and stars, each leading
// to the next; Back (and Escape) returns along the way the player came, and from the contents to the
// title.
#include <string>
#include <vector>

#include "content/art/icons.h"
#include "content/art/menu_backgrounds.h"
#include "content/menus/card_kit.h"
#include "content/menus/menu_frame.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/template_menus.h"
#include "content/sounds/music_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/text_table.h"
#include "game/menus/banner_hints.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/custom_menu_controller.h"
#include "game/menus/menu_backgrounds.h"
#include "game/menus/n_menu.h"
#include "game/menus/play_hiding.h"
#include "game/menus/vn_template_menu_ui.h"

namespace content {

using namespace menu_kit;

namespace {

// The name does three jobs: it is the state's Name in the controller, the ExitName that leads
// there, and the stem of the object names, so "Hunting" gives "HuntingButton" and "HuntingPage". A
// next value has to match the name of another row exactly.
struct Page {
    const char* name;
    const char* heading;
    const char* text;
    const char* next;  // the page its Next button leads to, or null
};
// Row order is also the order of the buttons on the contents page, at y 80, 0 and -80. A fourth
// row would land at -160, on top of the Back button at -170.
constexpr Page kPages[] = {
    {"Controls", "[help_controls]", "[help_controls_text]", "Hunting"},
    {"Hunting", "[help_hunting]", "[help_hunting_text]", "Shop"},
    {"Shop", "[help_shop]", "[help_shop_text]", nullptr},
};

// One hint pairs a text key with its icon; keeping both in one row keeps the two lists of the
// banner in step.
struct Hint {
    const char* key;
    art::Icon picture;
};
constexpr Hint kHints[] = {{"hint_downwind", art::Icon::AnimalMarker},
                           {"hint_headshot", art::Icon::Crosshair},
                           {"hint_backpack", art::Icon::Backpack},
                           {"hint_stars", art::Icon::Star},
                           {"hint_predators", art::Icon::Heart}};

// Adds the click sound and returns the button, so that the caller can attach what the click does,
// or hand it to the controller as an exit.
pe::Button& PageButton(pe::Scene& scene, pe::Object& page, const std::string& name, pe::Vec2 at,
                       const std::string& caption, SoundPlayer& sound) {
    pe::Button& b = Button(scene, name, page, at, {300, 60}, caption, 26);
    b.onClick.Add(&sound, &SoundPlayer::PlayClick);
    return b;
}

// The banner along the bottom edge: it slides up into view, shows a hint and its picture, and slides away.
void HintBanner(pe::Scene& scene, pe::Object& parent) {
    pe::Object& banner = scene.Create("HintBanner", &parent);
    auto& face = banner.AddComponent<pe::Image>();
    // The strip takes no raycasts, so it cannot catch clicks as it passes over the page.
    face.color = kPanel;
    face.raycastTarget = false;
    face.Place({0.5f, 0}, {0, -90}, {900, 80}, {0.5f, 0});
    auto& slide = banner.AddComponent<pe::TweenPosition>();
    // The start equals the position given to Place above: at -90 a strip 80 high rests wholly
    // below the edge, and it comes to a stop 16 above it.
    slide.from = {0, -90, 0};
    slide.to = {0, 16, 0};
    slide.duration = 0.5f;
    slide.ease = pe::Tween::Ease::EaseOut;
    auto& hints = banner.AddComponent<BannerHints>();
    hints.twPos = &slide;
    pe::Label& text = Text(scene, "HintText", banner, {40, 0}, {780, 70}, "", 22);
    text.alignment = pe::TextAlignment::MiddleLeft;
    hints.text = &text;
    hints.img = &card_kit::Picture(scene, "HintPicture", banner, art::IconName(kHints[0].picture), {-400, 0},
                                   {56, 56}, kTitle);
    // Both lists are filled in the same pass, so entry i of hintText belongs to entry i of
    // hintImage.
    for (const Hint& h : kHints) {
        hints.hintText.emplace_back(h.key);
        hints.hintImage.push_back(card_kit::Sprite(scene, art::IconName(h.picture)));
    }
}

}  // namespace

void BuildHelpScene(pe::Scene& scene) {
    auto& sound = scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
    AddMusicPlayer(scene);
    // The table may already have been loaded by an earlier scene; the check avoids loading it
    // again, and it comes before the first caption is made.
    if (!TextTable::instance->IsLoaded()) TextTable::instance->Load();
    pe::Object& ui = scene.Create("UI");
    Root(ui);
    // The locations one after another behind the pages, darkened so that the text reads.
    pe::Image& slideshow = Backdrop(scene, "Background", ui, {0.6f, 0.6f, 0.6f, 1});
    auto& show = slideshow.object().AddComponent<ChangeBackground>();
    show.backgroundPictures = art::BackgroundPictures(scene.world().resources());
    show.image = &slideshow;
    show.delay = 6;
    Text(scene, "Heading", ui, {0, 300}, {800, 70}, "[help]", 48, true).color = kTitle;

    pe::Object& holder = scene.Create("HelpMenu", &ui);
    holder.AddComponent<pe::Widget>().Stretch();
    auto& help = holder.AddComponent<CustomMenuController>();
    // Must equal the Name of one of the menuItems added below.
    help.startState = "Contents";
    help.onLeave.Add([] { CustomLevelLoader::LoadLevel(kTitleMenuScene); });

    // The contents page is itself a state, with one exit per help page; those exits name states
    // that are added only in the second loop.
    CustomMenuController::MenuItems contents{.Name = "Contents", .last = true};
    pe::Object& index = Panel(scene, "ContentsPage", holder, {0, 10}, {700, 440}).object();
    Text(scene, "Question", index, {0, 170}, {640, 50}, "[help_contents]", 30, true).color = kTitle;
    contents.panel = &index;
    float y = 80;
    for (const Page& page : kPages) {
        pe::Button& open =
            PageButton(scene, index, std::string(page.name) + "Button", {0, y}, page.heading, sound);
        // The button gets no page-changing handler here; the controller is given the button
        // together with the state it leads to.
        contents.exits.push_back({.ExitName = page.name, .exitButton = &open});
        y -= 80;
    }
    // Back from the contents leaves the help: what Escape does there too.
    PageButton(scene, index, "HelpBackButton", {0, -170}, "[back]", sound)
        .onClick.Add(&help, &CustomMenuController::OnEscape);
    help.menuItems.push_back(std::move(contents));

    // Builds one state per row of kPages, with the same names that the contents' exits used.
    for (const Page& page : kPages) {
        CustomMenuController::MenuItems item{.Name = page.name, .last = true};
        pe::Object& panel =
            Panel(scene, std::string(page.name) + "Page", holder, {0, 10}, {760, 440}).object();
        Text(scene, "Heading", panel, {0, 170}, {700, 50}, page.heading, 34, true).color = kTitle;
        Text(scene, "Text", panel, {0, 30}, {680, 200}, page.text, 26, true);
        pe::Button& back = PageButton(scene, panel, "PageBackButton", {-170, -170}, "[back]", sound);
        // Back sits on the panel as its own ExitItem, marked OnBack and without a target name,
        // because where it goes depends on how the player reached the page: Hunting can be entered
        // from the contents or from Controls.
        auto& backItem = panel.AddComponent<ExitItem>();
        backItem.exitButton = &back;
        backItem.OnBack = true;
        // The last row has a null next, so its page gets no Next button and no forward exit.
        if (page.next) {
            pe::Button& next = PageButton(scene, panel, "PageNextButton", {170, -170}, "[help_next]", sound);
            item.exits.push_back({.ExitName = page.next, .exitButton = &next});
        }
        // Pages are built hidden, while the contents panel stays active, which agrees with
        // startState.
        panel.SetActive(false);
        item.panel = &panel;
        help.menuItems.push_back(std::move(item));
    }
    HintBanner(scene, ui);
}

// Expects frame.menu to be set, since it is dereferenced without a check; the sub-screen panels
// and the quit panel may be missing.
void AddTemplateMenuButtons(pe::Scene& scene, const MenuFrame& frame, VnTemplateMenuUI& title) {
    pe::Object& row = scene.Create("TemplateMenuButtons", frame.templateWidget);
    // The row is 460 wide, so two buttons of 220 centred at -115 and 115 fill it with a gap of 10
    // between them.
    row.AddComponent<pe::Widget>().Place({0, 0}, {24, 24}, {460, 60}, {0, 0});
    pe::Button& help = Button(scene, "HelpButton", row, {-115, 0}, {220, 60}, "[help]", 26);
    help.onClick.Add(frame.sound, &SoundPlayer::PlayClick);
    help.onClick.Add([] { CustomLevelLoader::LoadLevel(kHelpScene); });
    pe::Button& quick = Button(scene, "QuickHuntButton", row, {115, 0}, {220, 60}, "[quick_hunt]", 24);
    quick.onClick.Add(frame.sound, &SoundPlayer::PlayClick);
    quick.onClick.Add([] { CustomLevelLoader::LoadLevel(kQuickHuntScene); });
    // The row gives way to the sub-screens and to the quit question.
    NMenu& menu = *frame.menu;
    // The component goes on the covering panel and not on the row, because it is the panel's own
    // showing and hiding that has to drive the row.
    for (pe::Object* over : {menu.SettingsPanel.Get(), menu.StatisticPanel.Get(), title.quitPanel.Get()})
        if (over) over->AddComponent<EnabDisab>().objects = {&row};
}

void RegisterTemplateMenuScenes(pe::World& world) {
    // The CanLoad checks let this be called again without listing a scene twice.
    if (!world.CanLoad(kHelpScene)) world.AddToBuildList(kHelpScene, BuildHelpScene);
    if (!world.CanLoad(kQuickHuntScene)) world.AddToBuildList(kQuickHuntScene, BuildQuickHuntScene);
}

}  // namespace content
