// The quick hunt: the small template menu over the rifle hunts. Its title offers Play (the last hunt
// chosen), the choice of a hunt and the sound settings; choosing goes location, level, weapon, and the
// weapon's Hunt button starts it. The background drifts behind, showing each location's own picture while
// its levels and the weapons are chosen.
#include <string>
#include <vector>

#include "content/art/menu_backgrounds.h"
#include "content/art/shop_pictures.h"
#include "content/level/level_data.h"
#include "content/menus/card_kit.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/template_menus.h"
#include "content/sounds/music_library.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/coin_labels.h"
#include "game/core/shop_catalog.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/level/levels.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/menu_backgrounds.h"
#include "game/menus/menu_tweens.h"
#include "game/menus/quick_hunt_choice.h"
#include "game/menus/switch_setting_panel.h"
#include "game/menus/ui_template_menu.h"

namespace content {

using namespace menu_kit;
using State = UITemplateMenu::UITemplateMenuState;

namespace {

// Given to the frame as its speed and passed again with every PlayTween, so all the rows glide
// alike.
constexpr float kGlideUnitsPerSecond = 1400;

// A widget of the menu: a panel with its heading, hidden until its state shows it.
pe::Object& StepWidget(pe::Scene& scene, pe::Object& parent, const std::string& name,
                       const std::string& heading) {
    // Built inactive; UITemplateMenu receives the object through templateWidgets and shows it with
    // the matching state.
    pe::Object& w = Panel(scene, name, parent, {0, -10}, {1000, 420}).object();
    Text(scene, "Heading", w, {0, 170}, {800, 50}, heading, 34, true).color = kTitle;
    w.SetActive(false);
    return w;
}

// A card button: its picture, its name and a lock while `locked`.
pe::Button& Card(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 at, pe::Vec2 size,
                 const std::string& picture, const std::string& title, bool locked, SoundPlayer& sound) {
    // The button's own caption stays empty because the name is a separate label at the foot of the
    // card. The click sound is added here, so a locked card sounds too, and the caller adds the
    // choice itself.
    pe::Button& b = Button(scene, name, parent, at, size, "", 20);
    b.onClick.Add(&sound, &SoundPlayer::PlayClick);
    // An item without a picture yet shows its name alone.
    if (scene.world().resources().Exists("Sprites/UI/" + picture))
        card_kit::Picture(scene, "Picture", b.object(), picture, {0, 16}, size - pe::Vec2(20, 60));
    // The name's centre lies 22 above the lower edge: on a card 220 high that is y -88. The
    // picture is 60 shorter than the card and raised by 16 to leave room for it.
    Text(scene, "Name", b.object(), {0, -size.y / 2 + 22}, {size.x - 10, 32}, title, 20, true).color = kTitle;
    // Every card has a lock object and only its active state differs. It is just a picture: the
    // button still takes clicks, so the click handlers have to check ownership themselves.
    pe::Object& lock = card_kit::Picture(scene, "Lock", b.object(), "Lock", {0, 16}, {56, 56}).object();
    lock.SetActive(locked);
    return b;
}

// The frame that glides behind the chosen card of a row.
VnTweener& Highlight(pe::Scene& scene, pe::Object& parent, pe::Vec2 size) {
    // The extra 14 lets the frame stick out 7 on each side of the card. Callers create it before
    // the cards of its row, and it takes no raycasts, so clicks are left to the cards.
    pe::Image& frame = Panel(scene, "Chosen", parent, {0, 0}, size + pe::Vec2(14, 14), kTitle);
    frame.raycastTarget = false;
    auto& glide = frame.object().AddComponent<VnTweener>();
    glide.speed = kGlideUnitsPerSecond;
    return glide;
}

pe::Vec3 At(pe::Vec2 p) { return {p.x, p.y, 0}; }

// The sound settings in both shapes: big switches on phones, a compact row on desktops.
void SettingWidget(pe::Scene& scene, pe::Object& w, SoundPlayer& sound) {
    auto& panel = w.AddComponent<SwitchSettingPanel>();
    // Builds one complete set of switches and writes its four buttons into `out`. Both sets call
    // the same handlers on the one panel component, so the shapes differ only in size, spacing and
    // font.
    auto shape = [&](const std::string& name, pe::Vec2 size, float spacing, int font,
                     SwitchSettingPanel::Switches& out) -> pe::Object& {
        pe::Object& p = scene.Create(name, &w);
        p.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, -10}, {900, 300});
        // Makes the two buttons of one setting at the same spot, one for each state, for the panel
        // to show the one that applies. The object names start with the shape's name, as in
        // "MobileSettings_soundOn", which keeps the two shapes apart.
        auto pair = [&](const std::string& what, float y, pe::Ref<pe::Object>& on, pe::Ref<pe::Object>& off,
                        void (SwitchSettingPanel::*turnOff)(), void (SwitchSettingPanel::*turnOn)()) {
            Text(scene, what + "Caption", p, {-spacing, y}, {300, size.y}, "[" + what + "]", font, true);
            pe::Button& enabled =
                Button(scene, name + "_" + what + "On", p, {spacing, y}, size, "[on]", font);
            // The button reading "[on]" stands for the enabled state, so clicking it turns the
            // setting off; the "[off]" button below does the reverse.
            enabled.onClick.Add(&panel, turnOff);
            enabled.onClick.Add(&sound, &SoundPlayer::PlayClick);
            pe::Button& disabled =
                Button(scene, name + "_" + what + "Off", p, {spacing, y}, size, "[off]", font);
            disabled.onClick.Add(&panel, turnOn);
            disabled.onClick.Add(&sound, &SoundPlayer::PlayClick);
            on = &enabled.object();
            off = &disabled.object();
        };
        // Sound and music sit three quarters of a button height above and below the middle. For
        // phones, 110 gives 82.5 and -82.5, a gap of 55 between the rows; for desktops, 52 gives
        // 39 and -39, a gap of 26.
        pair("sound", size.y * 0.75f, out.soundEnabledButton, out.soundDisabledButton,
             &SwitchSettingPanel::OnSoundEnabledButton_Click,
             &SwitchSettingPanel::OnSoundDisabledButton_Click);
        pair("music", -size.y * 0.75f, out.musicEnabledButton, out.musicDisabledButton,
             &SwitchSettingPanel::OnMusicEnabledButton_Click,
             &SwitchSettingPanel::OnMusicDisabledButton_Click);
        return p;
    };
    // Both shapes are built whatever the platform, and the panel component is given both to choose
    // from.
    panel.mobilePanel = &shape("MobileSettings", {320, 110}, 190, 40, panel.mobile);
    panel.standalonePanel = &shape("StandaloneSettings", {160, 52}, 120, 26, panel.standalone);
}

}  // namespace

void BuildQuickHuntScene(pe::Scene& scene) {
    // Comes first because the levels are looked up further down, by the object name kLevelsObject
    // if no shared instance is set.
    BuildLevelData(scene);
    if (!TextTable::instance->IsLoaded()) TextTable::instance->Load();
    auto& sound = scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
    AddMusicPlayer(scene);
    pe::World& world = scene.world();
    pe::Object& ui = scene.Create("UI");
    Root(ui);

    // The background: a little larger than the screen, drifting between points, and the picture holder
    // the steps set their location's picture on.
    const auto pictures = art::BackgroundPictures(world.resources());
    pe::Image& back = Backdrop(scene, "Background", ui, {0.75f, 0.75f, 0.75f, 1});
    // The picture reaches 60 past the screen at the sides and 40 at top and bottom. The drift
    // points go no further than 50 and 30, so at least 10 is left over and no bare edge shows;
    // widen both together.
    back.Stretch({-60, -40}, {60, 40});
    back.raycastTarget = false;
    // The picture holder and the drift work on the same image and are given the same picture list,
    // so both must count pictures in the same order.
    auto& holder = back.object().AddComponent<setPic>();
    holder.pictures = pictures;
    holder.image = &back;
    auto& drift = back.object().AddComponent<pe::TweenPosition>();
    drift.duration = 14;
    drift.ease = pe::Tween::Ease::EaseInOut;
    auto& wander = back.object().AddComponent<SwichBackground>();
    wander.sprites = pictures;
    wander.points = {{-50, -30, 0}, {50, -30, 0}, {-50, 30, 0}, {50, 30, 0}, {0, 0, 0}};
    wander.twPos = &drift;
    Text(scene, "Heading", ui, {0, 300}, {800, 70}, "[quick_hunt]", 48, true).color = kTitle;
    pe::Label& gold = Text(scene, "Gold", ui, {0, 0}, {200, 44}, "0", 30);
    gold.Place({1, 1}, {-24, -20}, {170, 44}, {1, 1});
    gold.color = kTitle;
    gold.object().AddComponent<VnCoinLabel>().moneyLabel = {&gold};

    pe::Object& menuObject = scene.Create("QuickHuntMenu", &ui);
    menuObject.AddComponent<pe::Widget>().Stretch();
    auto& menu = menuObject.AddComponent<UITemplateMenu>();
    menu.onLeave.Add([] { CustomLevelLoader::LoadLevel(kTitleMenuScene); });
    pe::Object* levelsObject = scene.Find(kLevelsObject);
    // Prefers the shared instance and falls back to the component found in this scene. With
    // neither, levels is null, the level count is 0 and the menu is built without locations.
    const Levels* levels = Levels::instance ? Levels::instance.Get()
                           : levelsObject   ? levelsObject->GetComponent<Levels>()
                                            : nullptr;
    const ShopCatalog& catalog = Shop::catalog;
    const int levelCount = levels ? static_cast<int>(levels->level.size()) : 0;
    // A location is offered only if it has both a full set of levels and a catalog entry. The
    // division drops an unfinished set: with 5 levels per map, 12 levels make 2 maps, even if the
    // catalog lists 3 locations.
    const int maps =
        std::min<int>(levelCount / Levels::kLevelsPerMap, static_cast<int>(catalog.locations.size()));
    // Gets the same map count as the cards, so that its check covers just the locations offered
    // here.
    auto& check = menuObject.AddComponent<QuickHuntChoice>();
    check.maps = maps;
    menu.choices.emplace_back(&check);

    // The title of the menu: Play starts the hunt chosen last; the choice of a hunt goes step by step.
    pe::Object& logo = scene.Create("QuickHuntLogo", &menuObject);
    logo.AddComponent<pe::Widget>().Stretch();
    Text(scene, "Last", logo, {0, 150}, {800, 40}, "[rifle_hunts]", 28, true);
    pe::Button& choose =
        Button(scene, "ChooseHuntButton", logo, {0, -60}, {360, 64}, "[choose_location]", 26);
    choose.onClick.Add(&sound, &SoundPlayer::PlayClick);
    // The menu is a component held by the scene and not a local, so the captured reference still
    // holds after this function returns.
    choose.onClick.Add([&menu] { menu.SetState(State::ChooseLevel); });
    menu.templateWidgets.logo = &logo;
    pe::Button& play = Button(scene, "QuickPlayButton", menuObject, {0, 40}, {360, 76}, "[play]", 34);
    play.onClick.Add(&sound, &SoundPlayer::PlayClick);
    // The Hunt button of the weapon step calls this same handler, so both ways in start a hunt
    // through one path, from the choices stored in VnGameSetting.
    play.onClick.Add(&menu, &UITemplateMenu::OnPlayButton_Click);
    menu.templateButtons.playButton = &play.object();
    pe::Button& settings =
        Button(scene, "QuickSettingsButton", menuObject, {0, -140}, {360, 60}, "[settings]");
    settings.onClick.Add(&sound, &SoundPlayer::PlayClick);
    settings.onClick.Add(&menu, &UITemplateMenu::OnSettingButton_Click);
    menu.templateButtons.settingButton = &settings.object();
    pe::Button& backButton = Button(scene, "QuickBackButton", menuObject, {0, 0}, {220, 60}, "[back]");
    // Button places it at the centre; this moves it to the lower left corner of the screen.
    backButton.object().GetComponent<pe::Widget>()->Place({0, 0}, {24, 24}, {220, 60}, {0, 0});
    backButton.onClick.Add(&sound, &SoundPlayer::PlayClick);
    backButton.onClick.Add(&menu, &UITemplateMenu::OnBackButton_Click);
    menu.templateButtons.backButton = &backButton.object();

    pe::Object& setting = StepWidget(scene, menuObject, "SettingWidget", "[settings]");
    SettingWidget(scene, setting, sound);
    menu.templateWidgets.setting = &setting;

    // Each location's picture while its levels and the weapons are chosen: one picture setter per location
    // in each of the two steps, of which the chosen location's is shown.
    pe::Object& levelStep = StepWidget(scene, menuObject, "LevelWidget", "[choose_location]");
    pe::Object& missionStep = StepWidget(scene, menuObject, "MissionWidget", "[quick_choose_level]");
    pe::Object& weaponStep = StepWidget(scene, menuObject, "WeaponWidget", "[choose_weapon]");
    menu.templateWidgets.level = &levelStep;
    menu.templateWidgets.mission = &missionStep;
    menu.templateWidgets.weapon = &weaponStep;
    std::vector<pe::Object*> pages, weaponPictures;
    std::vector<pe::Ref<pe::Object>> seters;
    // Attaches a picture setter to a page and records the page in `seters`. The enum value is 2 *
    // map + 1, so maps 0, 1 and 2 use 1, 3 and 5; reordering BackgroundPicture would break this.
    auto seter = [&](pe::Object& o, int map) {
        auto& s = o.AddComponent<BackgroundSeter>();
        s.picture = static_cast<BackgroundSeter::BackgroundPicture>(2 * map + 1);
        s.back = &holder;
        seters.emplace_back(&o);
        return &s;
    };
    std::vector<BackgroundSeter*> allSeters;
    for (int m = 0; m < maps; ++m) {
        pe::Object& page = scene.Create("Levels" + std::to_string(m), &missionStep);
        page.AddComponent<pe::Widget>().Stretch();
        allSeters.push_back(seter(page, m));
        pages.push_back(&page);
        pe::Object& picture = scene.Create("WeaponBackground" + std::to_string(m), &weaponStep);
        picture.AddComponent<pe::Widget>().Stretch();
        allSeters.push_back(seter(picture, m));
        weaponPictures.push_back(&picture);
    }
    // Done after the loop because each setter gets its own copy of the complete list, and the list
    // is still growing while the pages are made. Three maps give six entries, two per map.
    for (BackgroundSeter* s : allSeters) s->allSeters = seters;
    // The vectors are captured by value because the card handlers keep copies of this lambda after
    // the build has returned. Both have one entry per map, so a single index serves both. A map
    // outside the range, such as -1, leaves every page hidden.
    auto showMap = [pages, weaponPictures](int map) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pages[i]->SetActive(static_cast<int>(i) == map);
            weaponPictures[i]->SetActive(static_cast<int>(i) == map);
        }
    };
    // Shows the stored location's page from the start, so the steps agree with the saved choice
    // before any card is clicked.
    showMap(VnGameSetting::Map());

    pe::Label& message = Text(scene, "QuickMessage", menuObject, {0, -250}, {860, 36}, "", 24);
    message.color = {1, 0.55f, 0.45f, 1};
    message.object().SetActive(false);
    menu.message = &message;
    // Looks the text up at the moment of the click. It captures the label, which the scene holds,
    // so copies of the lambda can be kept by the card handlers.
    auto say = [&message](const std::string& key) {
        message.text = TextTable::instance->GetString(key);
        message.object().SetActive(true);
    };

    // The locations: an owned one leads to its levels.
    constexpr pe::Vec2 kLocationCard{280, 220};
    VnTweener& locationFrame = Highlight(scene, levelStep, kLocationCard);
    for (int m = 0; m < maps; ++m) {
        const ShopItem& item = catalog.locations[static_cast<std::size_t>(m)];
        // Centres lie 300 apart starting from -300, so three cards sit at -300, 0 and 300 with
        // gaps of 20. A fourth would be centred at 600, outside the panel's half width of 500.
        const pe::Vec2 at(-300.0f + 300.0f * static_cast<float>(m), -10);
        pe::Button& card =
            Card(scene, levelStep, "Location" + std::to_string(m) + "Button", at, kLocationCard,
                 art::LocationPicture(m), item.name, !ShopCatalog::Owns(item), sound);
        // A negative stored map counts as the first location here. Start and end of the tween are
        // the same point, which puts the frame in place without a glide.
        if (m == std::max(VnGameSetting::Map(), 0))
            locationFrame.PlayTween(At(at), At(at), kGlideUnitsPerSecond);
        card.onClick.Add([&menu, &locationFrame, showMap, say, at, m] {
            // Ownership is read again at the click and not remembered from the build. A location
            // not owned only brings up the message: the frame, the settings and the state stay as
            // they were.
            if (!ShopCatalog::Owns(Shop::catalog->locations[static_cast<std::size_t>(m)])) {
                say("play_needs_location");
                return;
            }
            locationFrame.PlayTween(At(at), kGlideUnitsPerSecond);
            if (VnGameSetting::Map() != m) VnGameSetting::SetMap(m);
            const int32_t level = VnGameSetting::ThisLevel();
            // Keeps the stored level if it already belongs to this location, otherwise takes the
            // location's first. With 5 levels per map and level 7 stored, choosing map 1 keeps 7,
            // while choosing map 2 stores 10.
            if (level / Levels::kLevelsPerMap != m) VnGameSetting::SetThisLevel(m * Levels::kLevelsPerMap);
            // The right page is made active before the state changes, so the step opens on this
            // location's levels.
            showMap(m);
            menu.SetState(State::ChooseMission);
        });
    }

    // The levels of each location: each leads to the weapons.
    constexpr pe::Vec2 kLevelCard{170, 170};
    for (int m = 0; m < maps; ++m) {
        // Each location's page has a frame of its own, since the cards of different locations lie
        // on different pages.
        VnTweener& frame = Highlight(scene, *pages[static_cast<std::size_t>(m)], kLevelCard);
        for (int n = 0; n < Levels::kLevelsPerMap; ++n) {
            // Levels are numbered through all the maps, while the card's title counts from 1
            // within its location: with 5 per map, map 1 and n 2 is level 7, shown as 3.
            const int level = m * Levels::kLevelsPerMap + n;
            // Cards 170 wide stand 190 apart. Five of them run from -380 to 380 and fit the panel;
            // more per map would need a new layout.
            const pe::Vec2 at(-380.0f + 190.0f * static_cast<float>(n), -10);
            // False is passed for the lock: the levels of a location are all open in this menu.
            pe::Button& card = Card(
                scene, *pages[static_cast<std::size_t>(m)], "Level" + std::to_string(level) + "Button", at,
                kLevelCard, art::MissionPicture(m, n), "[Mission] " + std::to_string(n + 1), false, sound);
            // The stored level matches a card on one page at most, so the frames of the other
            // pages are not placed here.
            if (level == VnGameSetting::ThisLevel()) frame.PlayTween(At(at), At(at), kGlideUnitsPerSecond);
            card.onClick.Add([&menu, &frame, at, level] {
                frame.PlayTween(At(at), kGlideUnitsPerSecond);
                VnGameSetting::SetThisLevel(level);
                menu.SetState(State::ChooseWeapon);
            });
        }
    }

    // The weapons: an owned one is taken; Hunt starts.
    constexpr pe::Vec2 kWeaponCard{156, 150};
    VnTweener& weaponFrame = Highlight(scene, weaponStep, kWeaponCard);
    for (std::size_t i = 0; i < catalog.weapons.size(); ++i) {
        const int index = static_cast<int>(i);
        const ShopItem& item = catalog.weapons[i];
        // Half of the count less one centres the row for any number of weapons. Six give 2.5, so
        // the cards run from -410 to 410, 164 apart with gaps of 8; a seventh would push the outer
        // cards past the panel's edge.
        const float middle = (static_cast<float>(catalog.weapons.size()) - 1) / 2;
        const pe::Vec2 at((static_cast<float>(index) - middle) * 164.0f, 30);
        pe::Button& card =
            Card(scene, weaponStep, "Weapon" + std::to_string(i) + "Button", at, kWeaponCard,
                 art::WeaponPicture(index), "[" + item.name + "]", !ShopCatalog::Owns(item), sound);
        if (index == VnGameSetting::Gun()) weaponFrame.PlayTween(At(at), At(at), kGlideUnitsPerSecond);
        // Unlike the steps before it, choosing a weapon does not change the state: the player may
        // try several cards, and the Hunt button goes on from here.
        card.onClick.Add([&weaponFrame, say, at, index] {
            if (!ShopCatalog::Owns(Shop::catalog->weapons[static_cast<std::size_t>(index)])) {
                say("play_needs_weapon");
                return;
            }
            weaponFrame.PlayTween(At(at), kGlideUnitsPerSecond);
            // Stores the weapon only when it differs from the present one, as the location handler
            // does with the map.
            if (VnGameSetting::Gun() != index) VnGameSetting::SetGun(index);
        });
    }
    pe::Button& hunt =
        Button(scene, "QuickStartButton", weaponStep, {0, -150}, {360, 64}, "[start_hunt]", 28);
    hunt.onClick.Add(&sound, &SoundPlayer::PlayClick);
    hunt.onClick.Add(&menu, &UITemplateMenu::OnPlayButton_Click);
    // The way in breathes, to draw the eye.
    auto& glow = hunt.object().AddComponent<GrowTwenColor>();
    glow.from = {0.78f, 0.78f, 0.78f, 1};
    glow.to = {1, 1, 1, 1};
    glow.ratePerSecond = 2.5f;
}

}  // namespace content
