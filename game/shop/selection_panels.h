#pragma once
// The choosing panels of the selection screen, each a carousel of cards: the locations (bought with
// gold), the missions of each location (opened by stars) and the weapons (bought with gold, chosen when
// owned). Every card shows at once whether its item is owned, selected or locked and what it costs; the
// panels redraw whenever a balance or an ownership mark changes, so a purchase shows on every panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"
#include "game/core/purchase.h"
#include "game/core/selection_choice.h"

// One card of a carousel: the marks it shows and its status line (price, "Owned", "Selected", ...).
struct ShopCard {
    pe::Ref<pe::Object> lock;      // shown while the item is not the player's
    pe::Ref<pe::Object> owned;     // shown on owned items
    pe::Ref<pe::Object> selected;  // shown on the item the progress store has chosen
    pe::Ref<pe::Object> coin;      // the currency icon beside the price
    pe::Ref<pe::Label> status;
};

// What the location and weapon panels share: the carousel, the buy button with its price, and the line
// that says why a purchase was refused.
class ShopPanel : public SelectionChoice {
  public:
    pe::Ref<pe::SnapCarousel> carousel;
    std::vector<ShopCard> cards;  // by item
    pe::Ref<pe::Object> buyButton;
    pe::Ref<pe::Label> buyPrice;
    pe::Ref<pe::Label> message;  // the refusal, until the next change

    // Buys the item in the centre (bound to the buy button); a refusal says what is short.
    void OnBuyButton_Click();
    virtual void Refresh() = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual const std::vector<ShopItem>& Items() const = 0;
    virtual int32_t Stored() const = 0;  // the progress store's choice
    virtual void Bought(int32_t index) { (void)index; }
    virtual void Centred(int32_t index) = 0;
    void ShowCards(int32_t selectedIndex);
    void Say(const std::string& text);

  private:
    void OnCentred(int index);
    void OnChanged() { Refresh(); }
    bool bound_ = false;
};

// The locations: centring one makes it the chosen map; an owned one shows the way on to its missions.
class VnLevelSelectionPanel : public ShopPanel {
  public:
    pe::Ref<pe::Object> nextButton;  // to the mission screen, shown on owned locations

    std::string Missing() const override;
    void Refresh() override;

  protected:
    const std::vector<ShopItem>& Items() const override;
    int32_t Stored() const override;
    void Centred(int32_t index) override;
};

// A panel of things the player owns several of and takes one into the hunt: centring an owned one chooses
// it; a locked one can be looked at and bought (which chooses it) while the choice stays on the last
// owned one.
class OwnedChoicePanel : public ShopPanel {
  public:
    void Refresh() override { ShowCards(Stored()); }

  protected:
    virtual void Choose(int32_t index) = 0;  // writes the choice into the progress store
    void Centred(int32_t index) override;
    void Bought(int32_t index) override { Choose(index); }
};

// The weapons.
class VnWeaponSelectionPanel : public OwnedChoicePanel {
  public:
    std::string Missing() const override;

  protected:
    const std::vector<ShopItem>& Items() const override;
    int32_t Stored() const override;
    void Choose(int32_t index) override;
};

// The backpacks. The hunt's backpack holds as many skins as the chosen one (ShopCatalog::BackpackSlots).
class VnBagSelectionPanel : public OwnedChoicePanel {
  public:
    // The chosen backpack is always an owned one: nothing here keeps a hunt from starting.
    std::string Missing() const override { return {}; }

  protected:
    const std::vector<ShopItem>& Items() const override;
    int32_t Stored() const override;
    void Choose(int32_t index) override;
};

// The tabs over the weapon panel: its weapons or its backpacks, one at a time, the tab of the one on show
// highlighted. The weapons show whenever the panel is shown again.
class VnScrollSelectControll : public pe::Component {
  public:
    pe::Ref<pe::Object> activeWeaponButton, activeBagButton;  // the tabs' highlights
    pe::Ref<pe::Object> weaponPanel, bagsPanel;

    void ShowWeapons() { ShowTab(true); }
    void ShowBackpacks() { ShowTab(false); }
    // From the one on show to the other.
    void ChangePanel();
    void OnEnable() override { ShowWeapons(); }

  private:
    void ShowTab(bool weapons);
};

// The missions of one location. A mission opens when the stars earned on all missions of the location
// reach its star price; a locked one says how many stars it still needs and can be looked at, not played.
class VnMissionPanelControll : public SelectionChoice {
  public:
    struct Mission {
        int32_t missionNumber = 0;
        std::string playerPref;  // its star key
        int32_t starsPrice = 0;
        int32_t stars = 0;  // earned on it, read from the store
        pe::Ref<pe::Object> lockPanel;
        pe::Ref<pe::Label> starPriceLabel;  // "N more stars needed"
        std::vector<pe::Ref<pe::Object>> starsImage;
    };

    int32_t locationNumber = 0;
    int32_t stars = 0;  // earned on all missions of the location
    std::vector<Mission> mission;
    pe::Ref<pe::SnapCarousel> carousel;
    pe::Ref<pe::Object> nextButton;  // to the weapon screen, usable only on open missions

    // Re-reads the stars and redraws the locks.
    void Initialization();
    // Makes `number` the chosen mission of this location.
    void ChooseMission(int32_t number);
    bool IsOpen(int32_t number) const;
    std::string Missing() const override;

    void OnEnable() override;

  private:
    void OnCentred(int index) { ChooseMission(index); }
    bool bound_ = false;
};

// Shows the mission panel of the chosen location only.
class VnMissionSelectionPanel : public SelectionChoice {
  public:
    std::vector<pe::Ref<VnMissionPanelControll>> missionPanel;  // by map

    void EnablePanel();
    std::string Missing() const override;
    void OnEnable() override;
    void OnDisable() override;
};
