// The selection scene: the location, mission and weapon carousels with their pictures, prices and marks,
// the way back to the title, and the sub-screens of the main menu (settings, statistics and energy, whose
// pages fill their "Contents" objects).
#include <algorithm>
#include <string>

#include "content/art/shop_pictures.h"
#include "content/level/level_data.h"
#include "content/menus/card_kit.h"
#include "content/menus/carousel_kit.h"
#include "content/menus/carousel_pages.h"
#include "content/menus/menu_frame.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/picture_fit.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/shop_catalog.h"
#include "game/level/vn_level_info.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/n_menu.h"
#include "game/menus/vn_template_selection_ui.h"
#include "game/shop/favorite_weapon.h"
#include "game/shop/fixed_carousels.h"
#include "game/shop/paged_carousels.h"
#include "game/shop/selection_panels.h"

namespace content {

using namespace menu_kit;
using namespace card_kit;

namespace {

constexpr pe::Vec2 kCardSize{270, 300};
constexpr pe::Vec2 kRowCentre{0, 40};
constexpr pe::Vec2 kRowSize{900, 320};

// A fading panel of the screen: its heading and what `fill` adds.
pe::CanvasGroup& FadingPanel(pe::Scene& scene, pe::Object& parent, const std::string& name,
                             const std::string& heading) {
    pe::Object& panel = Panel(scene, name, parent, {0, -10}, {940, 520}).object();
    Text(scene, "Heading", panel, {0, 225}, {700, 50}, heading, 34, true).color = kTitle;
    return panel.AddComponent<pe::CanvasGroup>();
}

// A carousel of kind `T` across the panel; its cards go under its content.
template <typename T>
T& Carousel(pe::Scene& scene, pe::Object& panel, const std::string& name) {
    T& carousel = carousel_kit::CarouselRow<T>(scene, panel, name, kRowCentre, kRowSize);
    // Smaller than this, the lines of the cards beside the centred one run into each other.
    carousel.otherScale = std::max(carousel.otherScale, 0.7f);
    return carousel;
}

// A card: its picture, name, status line with the currency icon, and the lock, owned and selected marks.
pe::Object& Card(pe::Scene& scene, pe::SnapCarousel& carousel, int index, const std::string& name,
                 const std::string& picture, const std::string& title, ShopCard* marks) {
    pe::Object& card = Panel(scene, name, carousel.content->object(), {0, 0}, kCardSize, kCard).object();
    card.AddComponent<pe::CanvasGroup>();
    // A click on a card off centre brings it to the centre.
    card.AddComponent<pe::Button>().onClick.Add(&carousel, &pe::SnapCarousel::Choose, index);
    Picture(scene, "Picture", card, picture, {0, 62}, {250, 140});
    Text(scene, "Name", card, {0, -30}, {250, 40}, title, 24, true).color = kTitle;
    if (!marks) return card;
    marks->lock = &Picture(scene, "Lock", card, "Lock", {0, 62}, {64, 64}, {1, 1, 1, 0.9f}).object();
    marks->owned = &Picture(scene, "Owned", card, "Check", {105, 118}, {40, 40}).object();
    marks->selected = &Picture(scene, "Selected", card, "Check", {105, 118}, {44, 44}, kTitle).object();
    marks->coin = &Picture(scene, "Coin", card, "Coin", {-60, -78}, {30, 30}, kTitle).object();
    marks->status = &Text(scene, "Status", card, {10, -78}, {150, 36}, "", 24);
    return card;
}

// A button of the panel's bottom row, left or right of the centre.
pe::Button& RowButton(pe::Scene& scene, pe::Object& panel, const std::string& name, float x,
                      const std::string& caption, SoundPlayer& sound) {
    pe::Button& b = Button(scene, name, panel, {x, -190}, {330, 64}, caption, 26);
    b.onClick.Add(&sound, &SoundPlayer::PlayClick);
    return b;
}

// The buy button: "Buy", the price and the currency icon.
pe::Button& BuyButton(pe::Scene& scene, pe::Object& panel, const std::string& name, ShopPanel& shop,
                      SoundPlayer& sound) {
    pe::Button& buy = RowButton(scene, panel, name, -200, "[buy]", sound);
    Caption(buy.object())->Place({0.5f, 0.5f}, {-70, 0}, {150, 50});
    shop.buyPrice = &Text(scene, "Price", buy.object(), {60, 0}, {110, 50}, "", 26);
    Picture(scene, "Coin", buy.object(), "Coin", {135, 0}, {30, 30}, kTitle);
    buy.onClick.Add(&shop, &ShopPanel::OnBuyButton_Click);
    shop.buyButton = &buy.object();
    return buy;
}

pe::Label& Message(pe::Scene& scene, pe::Object& panel, const std::string& name) {
    pe::Label& m = Text(scene, name, panel, {0, -128}, {860, 40}, "", 24);
    m.color = {1, 0.55f, 0.45f, 1};
    m.object().SetActive(false);
    return m;
}

std::string LocationName(const ShopItem& item) { return item.name; }

// The kept mission table: the one of an earlier scene, or the one this scene's builder has just made (its
// components wake only once the builder is done).
const VnLevelInfo* MissionTableOf(pe::Scene& scene) {
    if (VnLevelInfo::instance) return VnLevelInfo::instance.Get();
    pe::Object* o = scene.Find(kLevelInfoObject);
    if (!o) o = scene.world().Find(kLevelInfoObject);
    return o ? o->GetComponent<VnLevelInfo>() : nullptr;
}

// The carousel of a shop panel, taking the keys while its panel is in front.
template <typename T>
T& ShopCarousel(pe::Scene& scene, ShopPanel& shop, const std::string& name) {
    T& carousel = Carousel<T>(scene, shop.object(), name);
    carousel.takesKeys = true;
    shop.carousel = &carousel;
    return carousel;
}

// Return on a shop's carousel goes on when the item on show can be played, and buys it otherwise.
void SubmitGoesOnOrBuys(ShopPanel& shop, pe::Button& next) {
    shop.carousel->onSubmit.Add([&next, &shop] {
        if (shop.Missing().empty())
            next.Click();
        else if (shop.buyButton)
            shop.buyButton->GetComponent<pe::Button>()->Click();
    });
}

void LocationPanel(pe::Scene& scene, pe::Object& parent, VnTemplateSelectionUI& ui, SoundPlayer& sound) {
    pe::CanvasGroup& group = FadingPanel(scene, parent, "LocationPanel", "[choose_location]");
    ui.panels.LocationPanel = &group;
    pe::Object& panel = group.object();
    auto& shop = panel.AddComponent<VnLevelSelectionPanel>();
    auto& carousel = ShopCarousel<VnScrollControll>(scene, shop, "LocationCarousel");
    // The row's backing shows the location in front, dimmed under the cards.
    carousel.background = carousel.object().GetComponent<pe::Image>();
    carousel.background->color = {0.5f, 0.5f, 0.5f, 0.45f};
    const auto& locations = Shop::catalog->locations;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const int index = static_cast<int>(i);
        carousel.locSprite.push_back(Sprite(scene, art::LocationPicture(index)));
        shop.cards.emplace_back();
        Card(scene, carousel, index, "Location" + std::to_string(i), art::LocationPicture(index),
             LocationName(locations[i]), &shop.cards.back());
    }
    BuyButton(scene, panel, "BuyLocationButton", shop, sound);
    pe::Button& next = RowButton(scene, panel, "ToMissionsButton", 200, "[choose_mission]", sound);
    next.onClick.Add(&ui, &VnTemplateSelectionUI::OnMissionSelectButton_Click);
    shop.nextButton = &next.object();
    SubmitGoesOnOrBuys(shop, next);
    shop.message = &Message(scene, panel, "LocationMessage");
    ui.choices.emplace_back(&shop);
}

void MissionPanel(pe::Scene& scene, pe::Object& parent, VnTemplateSelectionUI& ui, SoundPlayer& sound) {
    pe::CanvasGroup& group = FadingPanel(scene, parent, "MissionPanel", "[choose_mission]");
    ui.panels.MissionPanel = &group;
    pe::Object& panel = group.object();
    auto& chooser = panel.AddComponent<VnMissionSelectionPanel>();
    pe::Button& next = RowButton(scene, panel, "ToWeaponsButton", 200, "[choose_weapon]", sound);
    next.onClick.Add(&ui, &VnTemplateSelectionUI::OnWeaponSelectButton_Click);
    const ShopCatalog& shop = Shop::catalog;
    const VnLevelInfo* info = MissionTableOf(scene);
    const std::vector<VnLevelInfo::Location> none;
    const auto& table = info ? info->location : none;
    for (std::size_t l = 0; l < table.size(); ++l) {
        const int location = static_cast<int>(l);
        pe::Object& holder = scene.Create("Missions" + std::to_string(l), &panel);
        holder.AddComponent<pe::Widget>().Stretch();
        auto& missions = holder.AddComponent<VnMissionPanelControll>();
        missions.locationNumber = location;
        missions.nextButton = &next.object();
        auto& carousel = Carousel<VnScrollMissionControll>(scene, holder, "MissionCarousel");
        carousel.takesKeys = true;
        carousel.onSubmit.Add([&next] { next.Click(); });
        missions.carousel = &carousel;
        for (std::size_t m = 0; m < table[l].mission.size(); ++m) {
            const int number = static_cast<int>(m);
            pe::Object& card =
                Card(scene, carousel, number, "Mission" + std::to_string(m),
                     art::MissionPicture(location, number), "[Mission] " + std::to_string(m + 1), nullptr);
            VnMissionPanelControll::Mission mission{.missionNumber = number,
                                                    .playerPref = ShopCatalog::StarKey(location, number),
                                                    .starsPrice = shop.StarsFor(location, number)};
            for (int s = 0; s < 5; ++s)
                mission.starsImage.emplace_back(&Picture(scene, "Star" + std::to_string(s), card, "Star",
                                                         {-64.0f + 32.0f * s, -72}, {28, 28}, kTitle)
                                                     .object());
            mission.lockPanel = &Picture(scene, "Lock", card, "Lock", {0, 62}, {64, 64}).object();
            pe::Label& more = Text(scene, "StarsNeeded", card, {0, -128}, {260, 28}, "", 20);
            more.color = {1, 0.7f, 0.5f, 1};
            mission.starPriceLabel = &more;
            const int32_t reward = table[l].mission[m].parametersLevel.money;
            Text(scene, "Reward", card, {0, -102}, {260, 28}, "[award] " + std::to_string(reward), 20, true);
            missions.mission.push_back(std::move(mission));
        }
        chooser.missionPanel.emplace_back(&missions);
    }
    ui.choices.emplace_back(&chooser);
}

// A holder filling the panel: what one tab of it shows.
pe::Object& TabContents(pe::Scene& scene, pe::Object& panel, const std::string& name) {
    pe::Object& holder = scene.Create(name, &panel);
    holder.AddComponent<pe::Widget>().Stretch();
    return holder;
}

// A tab over the panel: its caption and the highlight shown while its contents are.
pe::Object& Tab(pe::Scene& scene, pe::Object& panel, const std::string& name, float x,
                const std::string& caption, SoundPlayer& sound, pe::Button** button) {
    pe::Image& active = Panel(scene, name + "Active", panel, {x, 225}, {190, 54}, kTitle);
    active.raycastTarget = false;
    *button = &Button(scene, name, panel, {x, 225}, {180, 46}, caption, 22);
    (*button)->onClick.Add(&sound, &SoundPlayer::PlayClick);
    return active.object();
}

void WeaponPanel(pe::Scene& scene, pe::Object& parent, VnTemplateSelectionUI& ui, SoundPlayer& sound) {
    pe::CanvasGroup& group = FadingPanel(scene, parent, "WeaponPanel", "[choose_weapon]");
    ui.panels.WeaponPanel = &group;
    pe::Object& panel = group.object();
    // The heading moves left for the weapon and backpack tabs.
    panel.FindChild("Heading")->GetComponent<pe::Widget>()->Place({0.5f, 0.5f}, {-240, 225}, {420, 50});
    pe::Object& weaponsHolder = TabContents(scene, panel, "Weapons");
    pe::Object& bagsHolder = TabContents(scene, panel, "Backpacks");
    auto& tabs = panel.AddComponent<VnScrollSelectControll>();
    tabs.weaponPanel = &weaponsHolder;
    tabs.bagsPanel = &bagsHolder;
    pe::Button* weaponsTab = nullptr;
    pe::Button* bagsTab = nullptr;
    tabs.activeWeaponButton = &Tab(scene, panel, "WeaponsTabButton", 170, "[weapons]", sound, &weaponsTab);
    tabs.activeBagButton = &Tab(scene, panel, "BackpacksTabButton", 365, "[backpacks]", sound, &bagsTab);
    weaponsTab->onClick.Add(&tabs, &VnScrollSelectControll::ShowWeapons);
    bagsTab->onClick.Add(&tabs, &VnScrollSelectControll::ShowBackpacks);

    auto& shop = weaponsHolder.AddComponent<VnWeaponSelectionPanel>();
    auto& carousel = ShopCarousel<VnScrollWeaponControll>(scene, shop, "WeaponCarousel");
    const auto& weapons = Shop::catalog->weapons;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const ShopItem& w = weapons[i];
        shop.cards.emplace_back();
        pe::Object& card =
            Card(scene, carousel, static_cast<int>(i), "Weapon" + std::to_string(i),
                 art::WeaponPicture(static_cast<int>(i)), "[" + w.name + "]", &shop.cards.back());
        auto number = [](float v) { return std::to_string(static_cast<int>(v)); };
        Text(scene, "Stats", card, {0, -122}, {260, 28},
             "[damage] " + number(w.power) + "   [magazine] " + number(w.capacity) + "   [accuracy] " +
                 number(w.accuracy),
             14, true);
    }
    BuyButton(scene, weaponsHolder, "BuyWeaponButton", shop, sound);
    // The start of the hunt stays on both tabs.
    pe::Button& play = RowButton(scene, panel, "PlayHuntButton", 200, "[start_hunt]", sound);
    play.onClick.Add(&ui, &VnTemplateSelectionUI::OnPlayButton_Click);
    ui.playButton.emplace_back(&play.object());
    SubmitGoesOnOrBuys(shop, play);
    shop.message = &Message(scene, weaponsHolder, "WeaponMessage");
    ui.choices.emplace_back(&shop);

    // Under the row of buttons: the weapon most hunts were started with.
    Text(scene, "FavoriteCaption", weaponsHolder, {-250, -242}, {240, 30}, "[favorite_weapon]:", 20, true)
        .alignment = pe::TextAlignment::MiddleRight;
    pe::Label& favorite = Text(scene, "FavoriteWeapon", weaponsHolder, {-20, -242}, {210, 30}, "-", 20);
    favorite.alignment = pe::TextAlignment::MiddleLeft;
    favorite.color = kTitle;
    auto& favourite = weaponsHolder.AddComponent<FavoriteWeapon>();
    favourite.text = &favorite;
    for (const ShopItem& w : weapons) favourite.names.push_back(w.name);

    // The backpacks, a page each, opening on the chosen one: how many skins each holds in a hunt.
    auto& bags = bagsHolder.AddComponent<VnBagSelectionPanel>();
    auto& bagRow = ShopCarousel<ScrollSnapRectBag>(scene, bags, "BackpackCarousel");
    bagRow.followsChoice = true;
    const auto& backpacks = Shop::catalog->backpacks;
    carousel_pages::PageIndicators(scene, bagsHolder, bagRow, static_cast<int>(backpacks.size()),
                                   kRowCentre + pe::Vec2(kRowSize.x / 2 - 100, 20 - kRowSize.y / 2));
    for (std::size_t i = 0; i < backpacks.size(); ++i) {
        const int index = static_cast<int>(i);
        bags.cards.emplace_back();
        pe::Object& card =
            Card(scene, bagRow, index, "Backpack" + std::to_string(i), art::BackpackPicture(index),
                 "[" + backpacks[i].name + "]", &bags.cards.back());
        Text(scene, "BackpackSlots" + std::to_string(i), card, {0, -122}, {260, 28},
             "[capacity] " + std::to_string(ShopCatalog::BackpackSlots(index)), 16, true);
    }
    BuyButton(scene, bagsHolder, "BuyBackpackButton", bags, sound);
    SubmitGoesOnOrBuys(bags, play);
    bags.message = &Message(scene, bagsHolder, "BackpackMessage");
}

// A sub-screen of the main menu with a heading and the "Contents" its page fills.
pe::Object& SubScreen(pe::Scene& scene, pe::Object& parent, const std::string& name,
                      const std::string& heading) {
    pe::Object& panel = Panel(scene, name, parent, {0, 0}, {760, 460}).object();
    Text(scene, "Heading", panel, {0, 190}, {700, 50}, heading, 34, true).color = kTitle;
    scene.Create("Contents", &panel).AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, -20}, {720, 360});
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildSelectionScene(pe::Scene& scene) {
    BuildLevelData(scene);
    MenuFrame f = BuildMenuFrame(scene, "");
    NMenu& menu = *f.menu;
    pe::Object& tw = *f.templateWidget;
    if (pe::Object* logo = tw.FindChild("Logo")) logo->SetActive(false);
    SoundPlayer& sound = *f.sound;

    auto& ui = tw.AddComponent<VnTemplateSelectionUI>();
    ui.titleScene = kTitleMenuScene;
    if (const VnLevelInfo* info = MissionTableOf(scene))
        for (const auto& location : info->location) ui.Levels.push_back(location.scene);

    // Behind everything: the chosen location's view, cross-fading when the choice changes.
    pe::Object& backdrop = *tw.parent()->FindChild("Background");
    for (int l = 0; l < static_cast<int>(ui.Levels.size()); ++l) {
        pe::Object& view = scene.Create("LocationImage" + std::to_string(l), tw.parent());
        auto& image = view.AddComponent<pe::Image>();
        image.sprite = Sprite(scene, art::LocationPicture(l));
        image.raycastTarget = false;
        image.color = {0.55f, 0.55f, 0.55f, 1};
        image.Stretch();
        CoverKeepingShape(view);
        view.SetSiblingIndex(backdrop.siblingIndex() + 1);
        auto& group = view.AddComponent<pe::CanvasGroup>();
        group.alpha = 0;
        ui.LocationImage.emplace_back(&group);
    }

    LocationPanel(scene, tw, ui, sound);
    MissionPanel(scene, tw, ui, sound);
    WeaponPanel(scene, tw, ui, sound);

    pe::Label& message = Text(scene, "SelectionMessage", tw, {0, -305}, {800, 40}, "", 26);
    message.color = {1, 0.55f, 0.45f, 1};
    message.object().SetActive(false);
    ui.message = &message;

    // The way back: one panel at a time, from the locations to the title.
    pe::Button& back = Button(scene, "PanelBackButton", tw, {0, 0}, {220, 60}, "[back]");
    back.object().GetComponent<pe::Widget>()->Place({0, 0}, {24, 24}, {220, 60}, {0, 0});
    back.onClick.Add(&ui, &VnTemplateSelectionUI::OnPlayBackButton_Click);
    back.onClick.Add(&sound, &SoundPlayer::PlayClick);
    ui.backButton = &back.object();

    // The rifle hunts' shop, in the top-left corner; its back button leads here again.
    pe::Button& store = Button(scene, "StoreButton", tw, {0, 0}, {260, 56}, "[rifle_hunts]", 24);
    store.object().GetComponent<pe::Widget>()->Place({0, 1}, {24, -20}, {260, 56}, {0, 1});
    store.onClick.Add(&sound, &SoundPlayer::PlayClick);
    store.onClick.Add([] { CustomLevelLoader::LoadLevel(kStoreScene); });

    // The sub-screens' buttons sit in the bottom-right corner beside the settings.
    menu.settingsButton->GetComponent<pe::Widget>()->Place({1, 0}, {-24, 24}, {220, 60}, {1, 0});
    ui.settingButton = menu.settingsButton;
    pe::Button& statistics = Button(scene, "StatisticButton", tw, {0, 0}, {220, 60}, "[statistics]");
    statistics.object().GetComponent<pe::Widget>()->Place({1, 0}, {-256, 24}, {220, 60}, {1, 0});
    statistics.onClick.Add(&menu, &NMenu::OnStatisticButton_Click);
    statistics.onClick.Add(&sound, &SoundPlayer::PlayClick);
    ui.statisticButton = &statistics.object();
    menu.StatisticButton = &statistics.object();
    menu.HasStatisticMenu = true;
    pe::Button& energy = Button(scene, "EnergyButton", tw, {0, 0}, {220, 60}, "[energy]");
    energy.object().GetComponent<pe::Widget>()->Place({1, 0}, {-488, 24}, {220, 60}, {1, 0});
    energy.onClick.Add(&menu, &NMenu::OnEnergyButton_Click);
    energy.onClick.Add(&sound, &SoundPlayer::PlayClick);
    ui.energyButton = &energy.object();
    ui.statisticPanel = &SubScreen(scene, tw, "StatisticPanel", "[statistics]");
    ui.energyPanel = &SubScreen(scene, tw, "EnergyPanel", "[energy]");
    // The sub-screens' back button is the menu's own, shown by the menu in each of them.
    menu.backButton->GetComponent<pe::Widget>()->Place({0.5f, 0}, {0, 24}, {260, 60}, {0.5f, 0});
}

}  // namespace content
