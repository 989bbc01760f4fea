// The rifle hunts' shop: the weapon row (gold), the location row (experience), the level icons of the
// location on show with their completed marks and the chosen level's targets, the balances, the hunt
// button and the way back to the selection screen it is opened from.
#include <string>

#include "content/art/icons.h"
#include "content/art/shop_pictures.h"
#include "content/level/level_data.h"
#include "content/menus/card_kit.h"
#include "content/menus/carousel_kit.h"
#include "content/menus/carousel_pages.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/sounds/music_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/core/coin_labels.h"
#include "game/core/shop_catalog.h"
#include "game/shop/paged_carousels.h"
#include "game/shop/vn_store_manager.h"

namespace content {

using namespace menu_kit;
using namespace card_kit;

namespace {

// Cards 180 wide at a spacing of 200 leave gaps of 20. Three of them take 580 units, so the 620 of
// a row show three whole cards.
constexpr pe::Vec2 kCardSize{180, 150};
constexpr float kCardSpacing = 200;
// Moves the rows left to make room for the buttons: a row spans -440 to 180, and a 240-wide button
// centred at 330 starts at 210.
constexpr float kRowX = -130;
constexpr pe::Vec2 kRowSize{620, 170};

// A row of cards across the left of the panel; its cards go under the carousel's content.
pe::SnapCarousel& Row(pe::Scene& scene, pe::Object& parent, const std::string& name, float y) {
    return CardRow(scene, parent, name, {kRowX, y}, kRowSize, kCardSpacing);
}

// The mark of the row the keys are on: a frame around it, behind it.
pe::Object& KeyRowMark(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 at,
                       pe::Vec2 size) {
    // Twelve units larger than the row in both directions, so a rim of 6 shows on every side. It
    // is translucent and ignores the pointer, leaving swipes and clicks to the row.
    pe::Image& mark =
        Panel(scene, name, parent, at, size + pe::Vec2(12, 12), {kTitle.x, kTitle.y, kTitle.z, 0.35f});
    mark.raycastTarget = false;
    return mark.object();
}

// A card: the highlight behind it, its picture and name, the lock, the owned mark and the price tag with
// the currency's icon.
VnStoreManager::Item Card(pe::Scene& scene, pe::SnapCarousel& row, int index, const std::string& name,
                          const std::string& picture, const std::string& title, art::Icon currency) {
    // Collects pointers to the parts that depend on what is owned or chosen, for VnStoreManager to
    // work with; the face, picture and name are fixed here and not kept.
    VnStoreManager::Item item;
    pe::Object& card = scene.Create(name, &row.content->object());
    card.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 0}, kCardSize);
    card.AddComponent<pe::CanvasGroup>();
    // `index` has to be the card's position in the row, since Choose gets nothing else to find the
    // card by.
    card.AddComponent<pe::Button>().onClick.Add(&row, &pe::SnapCarousel::Choose, index);
    // Named as on the selection screen's cards, so that scripts read both alike.
    item.Active = &Panel(scene, "Selected", card, {0, 0}, kCardSize + pe::Vec2(8, 8), kTitle).object();
    item.NoActive = &Panel(scene, "Unselected", card, {0, 0}, kCardSize + pe::Vec2(8, 8), kCard).object();
    // Covers the two panels beneath except for a rim of 4 units, as they are 8 larger than the
    // card. The one of them that is active therefore shows as the card's border.
    Panel(scene, "Face", card, {0, 0}, kCardSize, kCard).raycastTarget = false;
    Picture(scene, "Picture", card, picture, {0, 25}, {160, 80});
    Text(scene, "Name", card, {0, -32}, {170, 30}, title, 18, true).color = kTitle;
    item.unlock = &Picture(scene, "Lock", card, art::IconName(art::Icon::Lock), {0, 25}, {48, 48}).object();
    item.Done = &Picture(scene, "Owned", card, art::IconName(art::Icon::Check), {68, 55}, {32, 32}).object();
    item.priceTag =
        &Picture(scene, "Currency", card, art::IconName(currency), {-45, -60}, {24, 24}, kTitle).object();
    // Left empty here; the manager gets the label through the item.
    item.price = &Text(scene, "Status", card, {15, -60}, {90, 28}, "", 20);
    return item;
}

// A button at the right of a row: its caption, and a price with the currency's icon when `price` is given.
pe::Button& RowButton(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 at,
                      const std::string& caption, SoundPlayer& sound, pe::Ref<pe::Label>* price = nullptr,
                      art::Icon currency = art::Icon::Coin) {
    pe::Button& b = Button(scene, name, parent, at, {240, 60}, caption, 24);
    // Every row button gets its click sound here, so callers add just their own action.
    b.onClick.Add(&sound, &SoundPlayer::PlayClick);
    if (!price) return b;
    // Makes room for the price: the caption now spans -115 to -5, the price 0 to 80 and the icon
    // 82 to 108, all within the button's 120 to either side. Without a price the caption keeps its
    // centred place.
    Caption(b.object())->Place({0.5f, 0.5f}, {-60, 0}, {110, 50});
    *price = &Text(scene, "Price", b.object(), {40, 0}, {80, 50}, "", 24);
    Picture(scene, "Currency", b.object(), art::IconName(currency), {95, 0}, {26, 26}, kTitle);
    return b;
}

// A balance in the top-right corner: the currency's icon and the amount.
pe::Label& Balance(pe::Scene& scene, pe::Object& parent, const std::string& name, art::Icon icon, float y) {
    pe::Label& amount = Text(scene, name, parent, {0, 0}, {160, 40}, "0", 28);
    amount.Place({1, 1}, {-24, y}, {150, 40}, {1, 1});
    // The text starts at the left edge of its box, so the amount stays next to the icon however
    // many digits it has.
    amount.alignment = pe::TextAlignment::MiddleLeft;
    amount.color = kTitle;
    auto& image = scene.Create(name + "Icon", &parent).AddComponent<pe::Image>();
    image.sprite = Sprite(scene, art::IconName(icon));
    image.color = kTitle;
    image.raycastTarget = false;
    // The label's left edge is at -174 (24 + 150), so the icon ends 8 units before it. Being 4
    // units lower in height than the label, it is moved down by 2 to share its middle line.
    image.Place({1, 1}, {-182, y - 2}, {36, 36}, {1, 1});
    return amount;
}

}  // namespace

void BuildStoreScene(pe::Scene& scene) {
    // Has to run before the lookup of Levels further down, from which the location cards and the
    // level icons are built.
    BuildLevelData(scene);
    // Made ahead of the buttons, which bind their clicks to it.
    auto& sound = scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
    AddMusicPlayer(scene);
    pe::Object& ui = scene.Create("UI");
    Root(ui);
    Backdrop(scene, "Background", ui, kBackdrop);
    pe::Object& panel = scene.Create("StorePanel", &ui);
    panel.AddComponent<pe::Widget>().Stretch();
    // The manager is created before the widgets and filled in step by step below. Its lists run
    // parallel to the catalog and the level data, so the order in which entries are added matters.
    auto& shop = panel.AddComponent<VnStoreManager>();
    shop.backScene = kSelectionScene;
    Text(scene, "Heading", panel, {0, 315}, {700, 56}, "[rifle_hunts]", 40, true).color = kTitle;

    // The balances; the gold label pulses when the gold is short.
    pe::Label& gold = Balance(scene, panel, "Gold", art::Icon::Coin, -20);
    shop.gameCurrency.moneyLabel = {&gold};
    gold.object().AddComponent<VnCoinLabel>().moneyLabel = {&gold};
    shop.gameExpirience.ExpirienceLabel = {&Balance(scene, panel, "Experience", art::Icon::Star, -66)};

    // The weapons, for gold: a page each, opening on the chosen one.
    const ShopCatalog& catalog = Shop::catalog;
    // Created before its row, so that it lies behind the row's cards.
    shop.keyRowMarks[0] = &KeyRowMark(scene, panel, "StoreWeaponRowMark", {kRowX, 165}, kRowSize);
    auto& weapons =
        carousel_kit::CarouselRow<ScrollSnapRect>(scene, panel, "StoreWeaponRow", {kRowX, 165}, kRowSize);
    weapons.followsChoice = true;
    shop.weaponRow = &weapons;
    // One index serves the catalog entry, the picture, the object's name and the card's place in
    // the row. The brackets turn the catalog name into a key to be localized.
    for (std::size_t i = 0; i < catalog.weapons.size(); ++i)
        shop.weapons.push_back(Card(scene, weapons, static_cast<int>(i), "Weapon" + std::to_string(i),
                                    art::WeaponPicture(static_cast<int>(i)),
                                    "[" + catalog.weapons[i].name + "]", art::Icon::Coin));
    // Works out to {60, 96}: inside the row's lower edge, which is at 80, and towards its right
    // end.
    carousel_pages::PageIndicators(scene, panel, weapons, static_cast<int>(catalog.weapons.size()),
                                   {kRowX + kRowSize.x / 2 - 120, 165 - kRowSize.y / 2 + 16});
    // The two weapon buttons stand above and below the row's middle at 165: this one covers 165 to
    // 225, the select button 100 to 160.
    pe::Button& buyWeapon = RowButton(scene, panel, "StoreBuyWeaponButton", {330, 195}, "[buy]", sound,
                                      &shop.weaponPrice, art::Icon::Coin);
    buyWeapon.onClick.Add(&shop, &VnStoreManager::OnBuyWeaponButton_Click);
    shop.buyWeaponButton = &buyWeapon.object();
    pe::Button& chooseWeapon =
        RowButton(scene, panel, "StoreChooseWeaponButton", {330, 130}, "[select]", sound);
    chooseWeapon.onClick.Add(&shop, &VnStoreManager::OnChooseWeaponButton_Click);
    shop.chooseWeaponButton = &chooseWeapon.object();

    // The locations with rifle-hunt levels, for experience; each shows the chosen level's targets.
    pe::Object* levelsObject = scene.Find(kLevelsObject);
    // The live instance is preferred. If none is set yet, the component is taken from the scene's
    // own object, and with neither the count below is 0 and the store simply has no locations.
    const Levels* levels = Levels::instance ? Levels::instance.Get()
                           : levelsObject   ? levelsObject->GetComponent<Levels>()
                                            : nullptr;
    const int levelCount = levels ? static_cast<int>(levels->level.size()) : 0;
    // Integer division drops an incomplete set of levels: at five a location, 12 levels make 2
    // locations. The catalog's size is the other limit, so both catalog.locations and
    // levels->level stay in range in the loops below.
    const int maps =
        std::min<int>(levelCount / VnStoreManager::kLevelsPerMap, static_cast<int>(catalog.locations.size()));
    shop.keyRowMarks[1] = &KeyRowMark(scene, panel, "StoreLocationRowMark", {kRowX, -15}, kRowSize);
    pe::SnapCarousel& locations = Row(scene, panel, "StoreLocationRow", -15);
    shop.mapRow = &locations;
    for (int m = 0; m < maps; ++m) {
        const std::string name = "Location" + std::to_string(m);
        VnStoreManager::Item item =
            Card(scene, locations, m, name, art::LocationPicture(m),
                 catalog.locations[static_cast<std::size_t>(m)].name, art::Icon::Star);
        shop.map.push_back(item);
        // Card returns the item and not the object, so the card is fetched by the name it was just
        // given.
        pe::Object& card = *locations.content->object().FindChild(name);
        // One label per location, added in the same order as shop.map, so that one index fits
        // both.
        shop.animal.infoLabel.emplace_back(
            &Text(scene, "Targets" + std::to_string(m), card, {0, -60}, {150, 26}, "", 18));
    }
    pe::Button& buyMap = RowButton(scene, panel, "StoreBuyLocationButton", {330, -15}, "[buy]", sound,
                                   &shop.mapPrice, art::Icon::Star);
    buyMap.onClick.Add(&shop, &VnStoreManager::OnBuyMapButton_Click);
    shop.buyMapButton = &buyMap.object();

    // The level icons: the five of the location on show, a frame gliding to the chosen one.
    shop.keyRowMarks[2] = &KeyRowMark(scene, panel, "LevelIconsMark", {kRowX, -185}, {620, 100});
    pe::Object& icons = scene.Create("LevelIcons", &panel);
    icons.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {-130, -185}, {620, 100});
    // Eight units larger than an icon, which leaves a rim of 4, and created first so that the
    // icons lie on top of it.
    auto& frame = Panel(scene, "LevelSelectionSprite", icons, {0, 0}, {112, 92}, kTitle);
    frame.raycastTarget = false;
    shop.animal.LevelSelectionSprite = &frame;
    // Icons are made for every location at once, and those of different locations share the same
    // five places. For k = 7 the location is 1 and n is 2, giving x = -240 + 240 = 0, the same
    // spot as k = 2.
    for (int k = 0; k < maps * VnStoreManager::kLevelsPerMap; ++k) {
        const int m = k / VnStoreManager::kLevelsPerMap, n = k % VnStoreManager::kLevelsPerMap;
        const std::string picture = art::MissionPicture(m, n);
        auto& icon = scene.Create("Level" + std::to_string(k), &icons).AddComponent<pe::Image>();
        icon.Place({0.5f, 0.5f}, {-240.0f + 120.0f * static_cast<float>(n), 0}, {104, 84});
        auto& pick = icon.object().AddComponent<pe::Button>();
        // Passes k, the index over all locations and thus the place in shop.animal.levels, not the
        // number from 1 that the icon shows.
        pick.onClick.Add(&shop, &VnStoreManager::LevelSelection, k);
        pick.onClick.Add(&sound, &SoundPlayer::PlayClick);
        Text(scene, "Number", icon.object(), {0, -30}, {100, 24}, std::to_string(n + 1), 20);
        // `levels` cannot be null here: without it there are no maps and the loop does not run.
        // Both sprites are the same picture, so the frame is what tells the chosen level apart.
        VnStoreManager::LevelIcon level{
            .image = &icon,
            .icon = Sprite(scene, picture),
            .ChooseIcon = Sprite(scene, picture),
            .targets = levels->level[static_cast<std::size_t>(k)].infoAnimals.size,
            .scene = levels->level[static_cast<std::size_t>(k)].map};
        level.complete = &Picture(scene, "Complete", icon.object(), art::IconName(art::Icon::Check), {36, 26},
                                  {28, 28}, kTitle)
                              .object();
        shop.animal.levels.push_back(std::move(level));
    }

    pe::Label& message = Text(scene, "StoreMessage", panel, {0, -255}, {860, 36}, "", 24);
    message.color = {1, 0.55f, 0.45f, 1};
    // Starts hidden; the manager holds the label for when it has something to say.
    message.object().SetActive(false);
    shop.message = &message;

    pe::Button& hunt = Button(scene, "StoreHuntButton", panel, {0, 0}, {240, 64}, "[start_hunt]", 26);
    // Button centred it on the panel; anchor and pivot now share the bottom-right corner, so the
    // offset is a plain margin of 24 on both sides. The back button does the same at the bottom
    // left.
    hunt.object().GetComponent<pe::Widget>()->Place({1, 0}, {-24, 24}, {240, 64}, {1, 0});
    hunt.onClick.Add(&sound, &SoundPlayer::PlayClick);
    hunt.onClick.Add(&shop, &VnStoreManager::PlayLevel);
    shop.playButton = &hunt.object();
    pe::Button& back = Button(scene, "StoreBackButton", panel, {0, 0}, {220, 60}, "[back]");
    back.object().GetComponent<pe::Widget>()->Place({0, 0}, {24, 24}, {220, 60}, {0, 0});
    back.onClick.Add(&sound, &SoundPlayer::PlayClick);
    back.onClick.Add(&shop, &VnStoreManager::OnBackButton_Click);
}

}  // namespace content
