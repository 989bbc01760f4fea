#pragma once
// The rifle hunts' shop: a row of weapons bought with gold, a row of locations bought with experience, and
// the level icons of the location on show, from which the level to hunt is picked. It shows the gold and
// experience, marks what is owned and which levels are completed, and writes the choices (weapon, level)
// and the purchases into the progress store through one store transaction each.
//
// The shop lives in its own screen and is the run's MissionRewards while that screen is up; a hunt won
// with no shop on screen leaves the marks to the next shop, which reads them when it opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"
#include "game/core/coin_labels.h"
#include "game/core/events/channels.h"
#include "game/core/mission_rewards.h"
#include "game/core/purchase.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class VnStoreManager : public MissionRewards {
  public:
    static constexpr int32_t kLevelsPerMap = 5;

    // One item of the weapon or location row: its marks and its status line.
    struct Item {
        pe::Ref<pe::Object> unlock;    // lock overlay, shown while the item is not owned
        pe::Ref<pe::Object> Active;    // shown on the selected weapon (or the location on show)
        pe::Ref<pe::Object> NoActive;  // shown on the others
        pe::Ref<pe::Object> Done;      // owned mark
        pe::Ref<pe::Label> price;      // the price, shown while the item is not owned
        pe::Ref<pe::Object> priceTag;  // the currency's icon beside it
    };
    // One level of the level list, by global index: location m owns levels 5m to 5m + 4.
    struct LevelIcon {
        pe::Ref<pe::Image> image;  // carries the icon's button
        std::shared_ptr<const pe::Sprite> icon, ChooseIcon;
        pe::Ref<pe::Object> complete;  // the completed mark
        int32_t targets = 0;           // animals to harvest
        std::string scene;             // the hunt scene it plays in
    };
    struct Animal {
        std::vector<LevelIcon> levels;
        std::vector<pe::Ref<pe::Label>> infoLabel;  // by map: the targets of the chosen level
        pe::Ref<pe::Widget> LevelSelectionSprite;   // glides to the chosen icon
        pe::Ref<pe::Widget> levelSelektionTransform;
    };

    static inline WorldStatic<BuyGameCurrencyEvent> buyEvent;
    static inline WorldStatic<BuyGameCurrencyEvent> nextEvent;

    std::vector<Item> weapons;  // by weapon index, sold for gold (Shop::catalog->weapons)
    std::vector<Item> map;      // by map index, sold for experience (Shop::catalog->locations)
    pe::Ref<pe::SnapCarousel> weaponRow, mapRow;
    // The rows' action buttons: buy the item on show, or choose the weapon on show.
    pe::Ref<pe::Object> buyWeaponButton, chooseWeaponButton, buyMapButton;
    pe::Ref<pe::Label> weaponPrice, mapPrice;
    pe::Ref<pe::Object> playButton;
    pe::Ref<pe::Label> message;  // a refused purchase or hunt says why, until the next change
    // The keys walk the rows: Up and Down go from the weapons to the locations to the levels, Left and
    // Right step the row in front, Return buys or chooses its item (and on the levels hunts), Escape goes
    // back. Each row's mark is shown while it is the one in front.
    enum class KeyRow : int32_t { Weapons = 0, Locations = 1, Levels = 2 };
    pe::Ref<pe::Object> keyRowMarks[3];
    std::string backScene;  // where the back button and Escape lead: where the shop was opened from
    GameCurrency gameCurrency;
    GameExpirience gameExpirience;
    Animal animal;

    VnStoreManager();

    // Redraws both rows from the store.
    void PurchaseCompleted();
    // Shows each level's completed mark (its decimal index holds "unlock").
    void MissionCompleted() override;
    // Chooses level `index` when it belongs to the location on show; other indices are ignored.
    void LevelSelection(int32_t index);
    // Chooses the first level of the location on show.
    void AwtoLevelSelection();
    // Highlights weapon `index`; selects it when it is owned.
    void WeaponSelection(int32_t index);
    // Buys the weapon or location on show (gold for weapons, experience for locations).
    void OnBuyWeaponButton_Click();
    void OnBuyMapButton_Click();
    void OnChooseWeaponButton_Click();
    // Hunts the chosen level, when the location and the weapon are owned and the level is the location's;
    // otherwise says what is missing. Taps while the hunt is loading do nothing.
    void PlayLevel();
    void OnBackButton_Click();
    // Empty when the choice on show can be hunted; otherwise the localization key of what is missing.
    std::string Missing() const;
    KeyRow keyRow() const { return keyRow_; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Buy(Currency currency);
    void TakeKeys();
    void FocusRow(int32_t row);
    void StepRow(int delta);
    void SubmitRow();
    void OnWeaponCentred(int index) { WeaponSelection(index); }
    void OnMapCentred(int index);
    void OnBalanceChanged();
    void Say(const std::string& text);
    int32_t MapCount() const;
    bool bound_ = false;
    bool playing_ = false;  // a hunt or the way back is loading
    KeyRow keyRow_ = KeyRow::Weapons;
};
