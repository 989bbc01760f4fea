/*
 * Runs the panels where a location, mission, weapon or backpack is chosen. The shop panels share
 * one path: enabling centres the carousel on the stored choice, a newly centred item passes
 * through the derived class's Centred, and Refresh redraws the cards from the stored state. A
 * purchase joins that path through Bought. Mission panels work out their locks from stored stars
 * instead, and the outer mission panel switches them by map. Missing returns an empty string when
 * nothing is lacking.
 */
#include "game/shop/selection_panels.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/core/shop_catalog.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

namespace {

std::string Text(const char* key) { return TextTable::Text(key); }

// An unset reference is skipped, so a card may leave out marks it has no object for.
void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (pe::Object* object = o.Get()) object->SetActive(shown);
}

}  // namespace

// --- the shop panels

void ShopPanel::OnEnable() {
    // The balances may have changed on another screen or in a hunt since this panel was last shown.
    VnGameSetting::ReadPrefs();
    // The carousel handler stays attached while the panel is disabled, so bound_ keeps the next
    // enabling from adding it twice. The three handlers below are instead removed in OnDisable.
    if (!bound_ && carousel) {
        carousel->onCentred.Add(this, &ShopPanel::OnCentred);
        bound_ = true;
    }
    VnGameSetting::MoneyChanged.Add(this, &ShopPanel::OnChanged);
    VnGameSetting::OpenMap.Add(this, &ShopPanel::OnChanged);
    VnGameSetting::GunChanged.Add(this, &ShopPanel::OnChanged);
    // Comes before Refresh, because ShowCards takes the buy button and price from the centred
    // item.
    if (pe::SnapCarousel* c = carousel.Get()) c->CentreOn(Stored());
    Say({});
    Refresh();
}

void ShopPanel::OnDisable() {
    VnGameSetting::MoneyChanged.Remove(this, &ShopPanel::OnChanged);
    VnGameSetting::OpenMap.Remove(this, &ShopPanel::OnChanged);
    VnGameSetting::GunChanged.Remove(this, &ShopPanel::OnChanged);
}

void ShopPanel::OnCentred(int index) {
    Say({});
    // Stores the choice first, so that the redraw already shows it.
    Centred(index);
    Refresh();
}

void ShopPanel::OnBuyButton_Click() {
    pe::SnapCarousel* c = carousel.Get();
    const ShopItem* item = c ? ShopCatalog::At(Items(), c->centred()) : nullptr;
    if (!item) return;
    const PurchaseResult result = Purchase::Buy(*item, Currency::Gold);
    // A tap while a purchase is being made is no purchase at all: no sound, no message.
    if (result.outcome == PurchaseResult::Outcome::Busy) return;
    Purchase::Feedback(result);
    // For weapons and backpacks this stores the new item as the choice, so Refresh draws it as
    // selected and not merely owned.
    if (result.bought()) Bought(c->centred());
    Refresh();
    Say(Purchase::Describe(result, Currency::Gold));
}

void ShopPanel::Say(const std::string& text) {
    if (pe::Label* m = message.Get()) {
        m->text = text;
        // An empty text hides the label's whole object.
        m->object().SetActive(!text.empty());
    }
}

void ShopPanel::ShowCards(int32_t selectedIndex) {
    const std::vector<ShopItem>& items = Items();
    // Stops at the shorter list, so surplus cards are left untouched.
    for (std::size_t i = 0; i < cards.size() && i < items.size(); ++i) {
        const ShopCard& card = cards[i];
        const bool owned = ShopCatalog::Owns(items[i]);
        // A chosen item that is not owned is drawn as locked: priced 500, it shows the lock, the
        // coin and "500".
        const bool selected = owned && static_cast<int32_t>(i) == selectedIndex;
        Show(card.lock, !owned);
        Show(card.owned, owned && !selected);
        Show(card.selected, selected);
        Show(card.coin, !owned);
        if (pe::Label* status = card.status.Get())
            status->text = selected ? Text("selected")
                           : owned  ? Text("owned")
                                    : std::to_string(items[i].price);
    }
    pe::SnapCarousel* c = carousel.Get();
    const ShopItem* centred = c ? ShopCatalog::At(items, c->centred()) : nullptr;
    // Depends on the item in the centre, which may differ from the selected one.
    const bool forSale = centred && !ShopCatalog::Owns(*centred);
    Show(buyButton, forSale);
    if (pe::Label* price = buyPrice.Get(); price && centred) price->text = std::to_string(centred->price);
}

void OwnedChoicePanel::Centred(int32_t index) {
    const ShopItem* item = ShopCatalog::At(Items(), index);
    // A locked item leaves the choice alone, and one already chosen is not written again.
    if (item && ShopCatalog::Owns(*item) && index != Stored()) Choose(index);
}

// --- locations

const std::vector<ShopItem>& VnLevelSelectionPanel::Items() const { return Shop::catalog->locations; }
int32_t VnLevelSelectionPanel::Stored() const { return VnGameSetting::Map(); }

void VnLevelSelectionPanel::Centred(int32_t index) {
    // Coming back to the same location must not reset the chosen mission. A different one is
    // stored even when not owned; Refresh then hides the next button.
    if (index == VnGameSetting::Map()) return;
    VnGameSetting::SetMap(index);
    // Another location's missions: start from its first.
    VnGameSetting::SetThisLevel(0);
    VnGameSetting::SetStarsName(ShopCatalog::StarKey(index, 0));
}

void VnLevelSelectionPanel::Refresh() {
    ShowCards(VnGameSetting::Map());
    Show(nextButton, Missing().empty());
}

std::string VnLevelSelectionPanel::Missing() const {
    const ShopItem* item = ShopCatalog::At(Items(), VnGameSetting::Map());
    return item && ShopCatalog::Owns(*item) ? std::string() : "play_needs_location";
}

// --- weapons

const std::vector<ShopItem>& VnWeaponSelectionPanel::Items() const { return Shop::catalog->weapons; }
int32_t VnWeaponSelectionPanel::Stored() const { return VnGameSetting::Gun(); }

void VnWeaponSelectionPanel::Choose(int32_t index) { VnGameSetting::SetGun(index); }

std::string VnWeaponSelectionPanel::Missing() const {
    // The weapon on show is the one the hunt would be expected to start with.
    const pe::SnapCarousel* c = carousel.Get();
    const ShopItem* item = ShopCatalog::At(Items(), c ? c->centred() : VnGameSetting::Gun());
    // An index with no item blocks nothing here, whereas the location panel reports it as lacking.
    return !item || ShopCatalog::Owns(*item) ? std::string() : "play_needs_weapon";
}

// --- backpacks

const std::vector<ShopItem>& VnBagSelectionPanel::Items() const { return Shop::catalog->backpacks; }
int32_t VnBagSelectionPanel::Stored() const { return VnGameSetting::Bag(); }

void VnBagSelectionPanel::Choose(int32_t index) { VnGameSetting::SetBag(index); }

void VnScrollSelectControll::ChangePanel() {
    const pe::Object* weapons = weaponPanel.Get();
    // A missing or hidden weapon panel leads to the weapons.
    ShowTab(!(weapons && weapons->activeSelf()));
}

void VnScrollSelectControll::ShowTab(bool weapons) {
    Show(weaponPanel, weapons);
    Show(bagsPanel, !weapons);
    Show(activeWeaponButton, weapons);
    Show(activeBagButton, !weapons);
}

// --- missions

void VnMissionPanelControll::OnEnable() {
    if (!bound_ && carousel) {
        carousel->onCentred.Add(this, &VnMissionPanelControll::OnCentred);
        bound_ = true;
    }
    // Must run before ChooseMission, whose IsOpen check reads the star total counted here.
    Initialization();
    // The mission chosen before (also before a visit to the weapon screen) stays chosen.
    const int32_t chosen = VnGameSetting::Map() == locationNumber ? VnGameSetting::ThisLevel() : 0;
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in order.
    // With five missions a stored 7 becomes 4.
    const int32_t number =
        std::clamp<int32_t>(chosen, 0, std::max<int32_t>(static_cast<int32_t>(mission.size()) - 1, 0));
    if (pe::SnapCarousel* c = carousel.Get()) c->CentreOn(number);
    // Skipped for a panel of another location, whose mission 0 is not the player's choice.
    if (VnGameSetting::Map() == locationNumber) ChooseMission(number);
}

void VnMissionPanelControll::Initialization() {
    stars = 0;
    for (Mission& m : mission) {
        // Limits each stored count to 0 to 5 before it enters the total.
        m.stars = std::clamp(VnGameSetting::GetStars(m.playerPref), 0, 5);
        stars += m.stars;
    }
    // Needs a second pass, since every lock compares with the full total: missions with 3 and 4
    // stars make 7, so a price of 10 stays locked and asks for 3 more.
    for (Mission& m : mission) {
        for (std::size_t s = 0; s < m.starsImage.size(); ++s)
            Show(m.starsImage[s], static_cast<int32_t>(s) < m.stars);
        const bool open = stars >= m.starsPrice;
        Show(m.lockPanel, !open);
        if (pe::Label* label = m.starPriceLabel.Get()) {
            std::string line = Text("stars_more");
            const auto at = line.find("{0}");
            const std::string more = std::to_string(m.starsPrice - stars);
            // A text without the {0} mark gets the number appended after a space.
            label->text = at == std::string::npos ? line + " " + more : line.replace(at, 3, more);
            label->object().SetActive(!open);
        }
    }
}

bool VnMissionPanelControll::IsOpen(int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= mission.size()) return false;
    return stars >= mission[static_cast<std::size_t>(number)].starsPrice;
}

void VnMissionPanelControll::ChooseMission(int32_t number) {
    if (number < 0 || static_cast<std::size_t>(number) >= mission.size()) return;
    const Mission& m = mission[static_cast<std::size_t>(number)];
    // A locked mission is stored too; only the next button is held back.
    VnGameSetting::SetThisLevel(m.missionNumber);
    VnGameSetting::SetStarsName(m.playerPref);
    Show(nextButton, IsOpen(number));
}

std::string VnMissionPanelControll::Missing() const {
    // A stored number outside the list counts as not open.
    return IsOpen(VnGameSetting::ThisLevel()) ? std::string() : "play_needs_mission";
}

void VnMissionSelectionPanel::OnEnable() {
    VnGameSetting::MapChanged.Add(this, &VnMissionSelectionPanel::EnablePanel);
    // Catches up with a map changed while this panel was disabled and not listening.
    EnablePanel();
}

void VnMissionSelectionPanel::OnDisable() {
    VnGameSetting::MapChanged.Remove(this, &VnMissionSelectionPanel::EnablePanel);
}

void VnMissionSelectionPanel::EnablePanel() {
    // A map without an entry here turns every panel off.
    for (std::size_t i = 0; i < missionPanel.size(); ++i)
        if (VnMissionPanelControll* p = missionPanel[i].Get())
            p->object().SetActive(static_cast<int32_t>(i) == VnGameSetting::Map());
}

std::string VnMissionSelectionPanel::Missing() const {
    // Raising a negative map to 0 keeps the cast from producing a huge index.
    const auto map = static_cast<std::size_t>(std::max(VnGameSetting::Map(), 0));
    VnMissionPanelControll* p = map < missionPanel.size() ? missionPanel[map].Get() : nullptr;
    return p ? p->Missing() : "play_needs_mission";
}
