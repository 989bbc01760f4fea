/*
 * Turns taps, carousel moves and keys into the stored choice of weapon, location and level, and
 * starts the hunt. Handlers write the choice to VnGameSetting or buy through Purchase, and
 * PurchaseCompleted then repaints the cards and buttons from the stored state. Centring a location
 * chooses it even before it is owned, and level numbers are worked out from it, so the location
 * has to be set before a level is picked. Missing tests ownership again before PlayLevel loads a
 * scene, and playing_ lets only one load start, forward or back.
 */
#include "game/shop/vn_store_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/scene_loads.h"
#include "game/core/shop_catalog.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

namespace {

void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (pe::Object* object = o.Get()) object->SetActive(shown);
}

void PlaySound(const char* name) {
    if (Sounds* sounds = Sounds::Current.Get()) sounds->Play(name, 1);
}

std::string Localized(const std::string& key) { return TextTable::Text(key); }

// Null stands for an index outside the list, such as -1 or 5 in a list of five. The pointer leads
// into the vector and is good only until that vector changes.
template <typename T>
const T* At(const std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// The price tag of an item: its price and the currency's icon, shown while it is for sale.
void ShowPrice(const VnStoreManager::Item& item, bool shown, int32_t amount) {
    if (pe::Label* label = item.price.Get()) {
        label->text = std::to_string(amount);
        label->object().SetActive(shown);
    }
    Show(item.priceTag, shown);
}

}  // namespace

VnStoreManager::VnStoreManager() {
    ExposeOperation("PlayLevel", [this](std::string_view) { PlayLevel(); });
    ExposeOperation("OnBackButton_Click", [this](std::string_view) { OnBackButton_Click(); });
    ExposeOperation("LevelSelection", [this](std::string_view arg) {
        // "7" chooses level 7, and text that does not begin with a number gives 0. The copy is
        // there because strtol needs a terminating null, which a string_view does not promise.
        LevelSelection(static_cast<int32_t>(std::strtol(std::string(arg).c_str(), nullptr, 10)));
    });
}

void VnStoreManager::OnCreate() { instance = this; }

void VnStoreManager::OnDestroy() {
    // Clears the shared pointer only while it still names this shop; a newer shop that has already
    // put itself there in OnCreate keeps its place.
    if (instance.get().Get() == this) instance = nullptr;
}

// The smallest of three counts: full level sets, location cards and catalog locations. With 23
// levels, 6 cards and 5 locations the division gives 4 full sets, so the result is 4 and locations
// 0 to 3 are on sale.
int32_t VnStoreManager::MapCount() const {
    // Only locations with a full set of rifle-hunt levels are sold here.
    const auto levelMaps = static_cast<int32_t>(animal.levels.size()) / kLevelsPerMap;
    const auto sold = static_cast<int32_t>(std::min(map.size(), Shop::catalog->locations.size()));
    return std::min(levelMaps, sold);
}

void VnStoreManager::OnEnable() {
    // Balances and marks may have changed in a hunt or on another screen since this screen was last up.
    VnGameSetting::ReadPrefs();
    // OnEnable can run many times and OnDisable leaves the carousel handlers in place, so bound_
    // keeps them from being added twice and one move from being handled twice.
    if (!bound_) {
        if (weaponRow) weaponRow->onCentred.Add(this, &VnStoreManager::OnWeaponCentred);
        if (mapRow) mapRow->onCentred.Add(this, &VnStoreManager::OnMapCentred);
        bound_ = true;
    }
    VnGameSetting::MoneyChanged.Add(this, &VnStoreManager::OnBalanceChanged);
    VnGameSetting::ExpirienceChanged.Add(this, &VnStoreManager::OnBalanceChanged);
}

void VnStoreManager::OnDisable() {
    VnGameSetting::MoneyChanged.Remove(this, &VnStoreManager::OnBalanceChanged);
    VnGameSetting::ExpirienceChanged.Remove(this, &VnStoreManager::OnBalanceChanged);
}

void VnStoreManager::OnStart() {
    // A location this shop does not sell (the selection screen offers more) gives way to the first one.
    if (VnGameSetting::Map() < 0 || VnGameSetting::Map() >= MapCount()) VnGameSetting::SetMap(0);
    if (pe::SnapCarousel* row = mapRow.Get()) row->CentreOn(VnGameSetting::Map());
    // The upper bound is kept at 0 or more because std::clamp needs low not to exceed high. A
    // stored weapon 7 with 4 cards becomes 3; with no cards it becomes 0.
    const int32_t gun = std::clamp<int32_t>(VnGameSetting::Gun(), 0,
                                            std::max<int32_t>(static_cast<int32_t>(weapons.size()) - 1, 0));
    if (pe::SnapCarousel* row = weaponRow.Get()) row->CentreOn(gun);
    OnBalanceChanged();
    MissionCompleted();
    // Location 2 starts at global level 10, so a stored level of 10 to 14 is kept and a stored 3
    // gives way to level 10.
    const int32_t first = VnGameSetting::Map() * kLevelsPerMap;
    const int32_t level = VnGameSetting::ThisLevel();
    // The selection screen keeps a mission number there; the levels here are numbered across locations.
    if (level >= first && level < first + kLevelsPerMap)
        LevelSelection(level);
    else
        AwtoLevelSelection();
    WeaponSelection(gun);
    FocusRow(static_cast<int32_t>(KeyRow::Weapons));
    Say({});
}

// Going back returns at once so that no other key of the same frame acts on the screen. The rest
// are tested in turn: Down and Right together move the focus, then step the row just reached.
void VnStoreManager::TakeKeys() {
    const pe::Input* input = world().Service<pe::Input>();
    if (!input) return;
    auto pressed = [input](pe::Key key, pe::GamepadButton button) {
        return input->GetKeyDown(key) || input->GetGamepadButtonDown(0, button);
    };
    if (pressed(pe::Key::Escape, pe::GamepadButton::B)) {
        OnBackButton_Click();
        return;
    }
    if (pressed(pe::Key::UpArrow, pe::GamepadButton::DpadUp)) FocusRow(static_cast<int32_t>(keyRow_) - 1);
    if (pressed(pe::Key::DownArrow, pe::GamepadButton::DpadDown)) FocusRow(static_cast<int32_t>(keyRow_) + 1);
    if (pressed(pe::Key::LeftArrow, pe::GamepadButton::DpadLeft)) StepRow(-1);
    if (pressed(pe::Key::RightArrow, pe::GamepadButton::DpadRight)) StepRow(1);
    if (pressed(pe::Key::Return, pe::GamepadButton::A)) SubmitRow();
}

void VnStoreManager::FocusRow(int32_t row) {
    // The clamp stops the focus at the ends: Up on the weapons asks for -1 and stays at 0, Down on
    // the levels asks for 3 and stays at 2.
    keyRow_ = static_cast<KeyRow>(std::clamp<int32_t>(row, 0, 2));
    for (int32_t i = 0; i < 3; ++i) Show(keyRowMarks[i], i == static_cast<int32_t>(keyRow_));
}

// For weapons and locations this only moves the carousel; the choice follows when the carousel
// reports its centred item to OnWeaponCentred or OnMapCentred.
void VnStoreManager::StepRow(int delta) {
    switch (keyRow_) {
        case KeyRow::Weapons:
            if (weaponRow) weaponRow->Step(delta);
            break;
        case KeyRow::Locations:
            if (mapRow) mapRow->Step(delta);
            break;
        case KeyRow::Levels: {
            // Within the location on show; LevelSelection ignores the levels of other locations.
            const int32_t first = VnGameSetting::Map() * kLevelsPerMap;
            const int32_t level =
                std::clamp(VnGameSetting::ThisLevel() + delta, first, first + kLevelsPerMap - 1);
            if (level != VnGameSetting::ThisLevel()) LevelSelection(level);
            break;
        }
    }
}

// The same key does the next step for the row in front: an unowned weapon is bought, an owned one
// not in use is chosen, and the one in use passes the focus on.
void VnStoreManager::SubmitRow() {
    switch (keyRow_) {
        case KeyRow::Weapons: {
            const int32_t onShow = weaponRow ? weaponRow->centred() : VnGameSetting::Gun();
            const ShopItem* weapon = At(Shop::catalog->weapons, onShow);
            if (!weapon) return;
            if (!ShopCatalog::Owns(*weapon))
                OnBuyWeaponButton_Click();
            else if (onShow != VnGameSetting::Gun())
                OnChooseWeaponButton_Click();
            else
                FocusRow(static_cast<int32_t>(KeyRow::Locations));
            break;
        }
        case KeyRow::Locations: {
            const ShopItem* location = At(Shop::catalog->locations, VnGameSetting::Map());
            if (location && !ShopCatalog::Owns(*location))
                OnBuyMapButton_Click();
            else
                FocusRow(static_cast<int32_t>(KeyRow::Levels));
            break;
        }
        case KeyRow::Levels:
            PlayLevel();
            break;
    }
}

void VnStoreManager::OnBalanceChanged() {
    gameCurrency.MoneyLabels();
    gameExpirience.ExpirienceLabels();
    PurchaseCompleted();
}

void VnStoreManager::OnUpdate() {
    TakeKeys();
    pe::Widget* frame = animal.LevelSelectionSprite.Get();
    const pe::Widget* target = animal.levelSelektionTransform.Get();
    if (!frame || !target) return;
    // Halves the distance every sixtieth of a second, at any frame rate.
    const float dt = static_cast<float>(time().unscaledDeltaTime);
    // A frame of 1/60 second gives k = 0.5; one of 1/30 second gives 1 - 0.25 = 0.75, the same as
    // two halvings.
    const float k = 1.0f - std::pow(0.5f, dt * 60.0f);
    const pe::Vec2 at = frame->anchoredPosition();
    frame->SetAnchoredPosition(at + (target->anchoredPosition() - at) * k);
}

void VnStoreManager::PurchaseCompleted() {
    const ShopCatalog& shop = Shop::catalog;
    // Each card: its lock or owned mark, its price while for sale, and the highlight of the chosen item.
    auto showRow = [](const std::vector<Item>& row, const std::vector<ShopItem>& items, int32_t chosen,
                      bool experience, auto&& alsoOwned) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A card beyond the end of the catalog list gets a null item and is drawn as not owned
            // with a price of 0.
            const ShopItem* item = At(items, static_cast<int32_t>(i));
            const bool owned = item && ShopCatalog::Owns(*item);
            Show(row[i].unlock, !owned);
            Show(row[i].Done, owned);
            ShowPrice(row[i], !owned, !item ? 0 : experience ? item->experiencePrice : item->price);
            Show(row[i].Active, static_cast<int32_t>(i) == chosen);
            Show(row[i].NoActive, static_cast<int32_t>(i) != chosen);
            alsoOwned(i, owned);
        }
    };
    showRow(weapons, shop.weapons, VnGameSetting::Gun(), false, [](std::size_t, bool) {});
    // An owned location shows the chosen level's targets.
    showRow(map, shop.locations, VnGameSetting::Map(), true, [this](std::size_t i, bool owned) {
        if (const pe::Ref<pe::Label>* info = At(animal.infoLabel, static_cast<int32_t>(i)))
            if (pe::Label* label = info->Get()) label->object().SetActive(owned);
    });

    // The rows' buttons act on the item on show.
    const int32_t weaponOnShow = weaponRow ? weaponRow->centred() : VnGameSetting::Gun();
    const ShopItem* weapon = At(shop.weapons, weaponOnShow);
    const bool weaponOwned = weapon && ShopCatalog::Owns(*weapon);
    Show(buyWeaponButton, weapon && !weaponOwned);
    // At most one weapon button is up, and neither is for an owned weapon already in use or an
    // index with no catalog entry.
    Show(chooseWeaponButton, weaponOwned && weaponOnShow != VnGameSetting::Gun());
    if (pe::Label* price = weaponPrice.Get(); price && weapon) price->text = std::to_string(weapon->price);
    const ShopItem* location = At(shop.locations, VnGameSetting::Map());
    const bool locationOwned = location && ShopCatalog::Owns(*location);
    Show(buyMapButton, location && !locationOwned);
    if (pe::Label* price = mapPrice.Get(); price && location)
        price->text = std::to_string(location->experiencePrice);
}

// Level numbers run across locations, so the first level of location 2 is read under the key "10".
void VnStoreManager::MissionCompleted() {
    pe::PreferenceStore& store = pe::Prefs::Main();
    for (std::size_t p = 0; p < animal.levels.size(); ++p)
        Show(animal.levels[p].complete, store.GetString(std::to_string(p)) == ShopCatalog::kUnlockMark);
}

void VnStoreManager::LevelSelection(int32_t index) {
    const int32_t m = VnGameSetting::Map();
    const int32_t first = m * kLevelsPerMap;
    // This pass runs even when the index is turned down below: it puts back the plain icons, which
    // clears the earlier highlight, and shows those of the current location.
    for (std::size_t k = 0; k < animal.levels.size(); ++k) {
        const LevelIcon& level = animal.levels[k];
        const auto at = static_cast<int32_t>(k);
        // Only the location's own levels are on show.
        if (pe::Image* image = level.image.Get()) {
            image->sprite = level.icon;
            image->object().SetActive(at >= first && at < first + kLevelsPerMap);
        }
    }
    const LevelIcon* chosen = At(animal.levels, index);
    // Checked before anything is stored, so a level of another location cannot be chosen here.
    // With location 2 on show, 10 to 14 pass and 9 or 15 are ignored.
    if (!chosen || index < first || index >= first + kLevelsPerMap) return;
    VnGameSetting::SetThisLevel(index);
    if (pe::Image* image = chosen->image.Get()) {
        if (chosen->ChooseIcon) image->sprite = chosen->ChooseIcon;
        animal.levelSelektionTransform = image->object().GetComponent<pe::Widget>();
    }
    if (const pe::Ref<pe::Label>* info = At(animal.infoLabel, m))
        if (pe::Label* label = info->Get()) {
            std::string line = Localized("shop_targets");
            const auto at = line.find("{0}");
            const std::string count = std::to_string(chosen->targets);
            // "Targets: {0}" becomes "Targets: 3"; a translation without the placeholder gets the
            // count after a space, so the number is not lost.
            label->text = at == std::string::npos ? line + " " + count : line.replace(at, 3, count);
        }
    Say({});
}

void VnStoreManager::AwtoLevelSelection() { LevelSelection(VnGameSetting::Map() * kLevelsPerMap); }

// Centring an owned weapon also comes through here and puts it in use at once. An unowned one
// leaves the stored weapon alone, but the redraw still moves the buttons and price to it.
void VnStoreManager::WeaponSelection(int32_t index) {
    const ShopItem* item = At(Shop::catalog->weapons, index);
    if (item && ShopCatalog::Owns(*item) && index != VnGameSetting::Gun()) VnGameSetting::SetGun(index);
    Say({});
    PurchaseCompleted();
}

void VnStoreManager::OnMapCentred(int index) {
    // A report of the location already chosen is dropped, since going on would reset the chosen
    // level to the location's first.
    if (index == VnGameSetting::Map() || index >= MapCount()) return;
    VnGameSetting::SetMap(index);
    AwtoLevelSelection();
    PurchaseCompleted();
}

void VnStoreManager::OnBuyWeaponButton_Click() { Buy(Currency::Gold); }
void VnStoreManager::OnBuyMapButton_Click() { Buy(Currency::Experience); }

void VnStoreManager::OnChooseWeaponButton_Click() {
    if (weaponRow) WeaponSelection(weaponRow->centred());
}

void VnStoreManager::Buy(Currency currency) {
    const bool gold = currency == Currency::Gold;
    // The weapon on show, or the location on show (which is the chosen one: only that one is sold).
    const ShopItem* item = gold ? At(Shop::catalog->weapons, weaponRow ? weaponRow->centred() : -1)
                                : At(Shop::catalog->locations, VnGameSetting::Map());
    // Without a weapon carousel the index is -1, which At turns into null, and nothing is bought.
    if (!item) return;
    const PurchaseResult result = Purchase::Buy(*item, currency);
    // A tap while a purchase is being made is no purchase at all: no sound, no message.
    if (result.outcome == PurchaseResult::Outcome::Busy) return;
    if (gold)
        Purchase::Feedback(result);
    else
        PlaySound(result.bought() ? "reload_rifle" : "no");
    // Redrawn at once, so the bought item's button turns from buying to choosing before another tap.
    PurchaseCompleted();
    Say(Purchase::Describe(result, currency));
}

// Location, level and weapon are tested in that order, and only the first failure is reported, so
// the player is told one thing at a time.
std::string VnStoreManager::Missing() const {
    const ShopCatalog& shop = Shop::catalog;
    const ShopItem* location = At(shop.locations, VnGameSetting::Map());
    if (!location || VnGameSetting::Map() >= MapCount() || !ShopCatalog::Owns(*location))
        return "play_needs_location";
    const int32_t first = VnGameSetting::Map() * kLevelsPerMap;
    const int32_t level = VnGameSetting::ThisLevel();
    if (level < first || level >= first + kLevelsPerMap || !At(animal.levels, level))
        return "play_needs_level";
    const ShopItem* weapon = At(shop.weapons, VnGameSetting::Gun());
    if (!weapon || !ShopCatalog::Owns(*weapon)) return "play_needs_weapon";
    return {};
}

void VnStoreManager::PlayLevel() {
    if (playing_) return;
    if (const std::string missing = Missing(); !missing.empty()) {
        Say(Localized(missing));
        return;
    }
    // Missing came back empty, which means At has already found this level, so the pointer cannot
    // be null.
    const LevelIcon& level = *At(animal.levels, VnGameSetting::ThisLevel());
    SceneLoads* loads = world().Service<SceneLoads>();
    if (!PE_REQUIRE(loads, "shop: no scene loader is bound to this world")) return;
    // Set before the event is raised, so a listener that calls back into PlayLevel is turned away.
    // A missing loader returns earlier with the flag still clear, and a later tap can try again.
    playing_ = true;
    if (nextEvent.get().HasListeners()) nextEvent.get().Raise();
    pe::Log::DevInfo(pe::Fmt("shop: hunting level {} in {}", VnGameSetting::ThisLevel(), level.scene));
    loads->LoadScene(level.scene);
}

void VnStoreManager::OnBackButton_Click() {
    if (playing_ || backScene.empty()) return;
    SceneLoads* loads = world().Service<SceneLoads>();
    if (!PE_REQUIRE(loads, "shop: no scene loader is bound to this world")) return;
    playing_ = true;
    loads->LoadScene(backScene);
}

void VnStoreManager::Say(const std::string& text) {
    if (pe::Label* m = message.Get()) {
        m->text = text;
        m->object().SetActive(!text.empty());
    }
}
