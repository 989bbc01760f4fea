#pragma once
// The fixed-position carousels of the choosing screens: their items sit at written positions along the
// row (the content's x that centres item k falls by one spacing per item from `origin`); the centred item
// is drawn large and bright, the others small and dim, and every content position belongs to the nearest
// item, so a released row always comes to rest on one. A change of the centred item clicks; what the
// choice means (a weapon, a location, a mission) is written by the panel the carousel serves, which hears
// it on onCentred.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"

class FixedCarousel : public pe::SnapCarousel {
  public:
    float offsetY = 0;  // the content's fixed vertical position

    FixedCarousel();

    int32_t ChooseIndex() const { return centred(); }
    // The pointer holds the row.
    bool touch() const { return dragging(); }

    void OnEnable() override;

  protected:
    void OnItemCentred(int index) override;
};

// The weapons: centres at 1000, 600, 200, -200, -600, ...
class VnScrollWeaponControll : public FixedCarousel {
  public:
    VnScrollWeaponControll();
};

// The locations: centres at 1400, 1100, 800, ...; the background shows the centred location's picture.
class VnScrollControll : public FixedCarousel {
  public:
    std::vector<std::shared_ptr<const pe::Sprite>> locSprite;  // by location
    pe::Ref<pe::Image> background;

    VnScrollControll();
    void OnEnable() override;

  protected:
    void OnItemCentred(int index) override;

  private:
    // A location without a picture leaves the background as it is.
    void ShowPicture(int32_t location);
};

// The trophy heads: centres at 1000, 600, 200, ...; gliding three times as fast as the others, the heads
// off centre faint. `index` is the head last announced.
class VnScrollHeadControll : public FixedCarousel {
  public:
    int32_t index = 0;

    VnScrollHeadControll();

  protected:
    void OnItemCentred(int item) override;
};

// The missions of one location: centres at -600, -900, -1200, ...
class VnScrollMissionControll : public FixedCarousel {
  public:
    VnScrollMissionControll();
};
