#pragma once
// The paged carousels: one page per child of the content, each as wide as the carousel's own rectangle,
// a row of page indicators under them, and the page announced on a channel of the world. A quick swipe
// (shorter than flickSeconds, 0.3 s, longer than flickDistance, 100 units, and shorter than a page) turns
// one page; any other drag comes to rest on the nearest page.
//
// ScrollSnapRectBag is the backpacks' carousel, ScrollSnapRect the weapons', ScrollSnapRectTrophey the
// trophy pages with their previous and next buttons.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"
#include "game/core/events/channels.h"
#include "game/core/state/world_static.h"
#include "game/core/vn_game_setting.h"

class PagedCarousel : public pe::SnapCarousel {
  public:
    int32_t startingPage = 0;  // shown first (clamped to the pages there are)
    // The indicators: one image per page under `pageSelectionIcons`, the current page's showing
    // `selectedPage` and the others `unselectedPage`. Without both pictures, or with another number of
    // images than pages, no indicator is shown (and a warning says why).
    std::shared_ptr<const pe::Sprite> unselectedPage, selectedPage;
    pe::Ref<pe::Object> pageSelectionIcons;

    PagedCarousel();

    int32_t currentPage() const { return centred(); }
    // Glides to the next or the previous page; at either end it stays.
    void NextScreen() { Step(1); }
    void PreviousScreen() { Step(-1); }
    // Glides to `page`, clamped to the pages there are.
    void LerpToPage(int32_t page) { Choose(page); }
    // The indicator marked now (-1 when none is shown).
    int32_t markedIndicator() const { return marked_; }
    bool showsIndicators() const { return !indicators_.empty(); }

    void OnStart() override;
    void OnLateUpdate() override;

  protected:
    // The page to open on; the carousels that show a stored choice open on it.
    virtual int32_t StartingPage() const { return startingPage; }
    // Raises the carousel's channel with the page it has come to.
    virtual void Announce(int32_t page) = 0;
    void OnItemCentred(int index) override { Announce(index); }

  private:
    void TakeIndicators();
    void Mark(int32_t page);
    std::vector<pe::Ref<pe::Image>> indicators_;
    int32_t marked_ = -1;
};

// The pages of a stored choice (a backpack, a weapon). With `followsChoice` set, the carousel opens on
// the stored choice and announces every page it comes to on its channel; without, it opens on
// `startingPage` and announces nothing.
template <typename Channel, int32_t (*StoredChoice)()>
class StoredChoicePages : public PagedCarousel {
  public:
    bool followsChoice = false;

  protected:
    virtual WorldStatic<Channel>& Pages() const = 0;
    int32_t StartingPage() const override { return followsChoice ? StoredChoice() : startingPage; }
    void Announce(int32_t page) override {
        if (followsChoice) Pages().get().Raise(page);
    }
};

// The backpacks.
class ScrollSnapRectBag : public StoredChoicePages<ScrollBagEvent, &VnGameSetting::Bag> {
  public:
    static inline WorldStatic<ScrollBagEvent> scrollBagEvent;

  protected:
    WorldStatic<ScrollBagEvent>& Pages() const override { return scrollBagEvent; }
};

// The weapons.
class ScrollSnapRect : public StoredChoicePages<ScrollWeaponEvent, &VnGameSetting::Gun> {
  public:
    static inline WorldStatic<ScrollWeaponEvent> scrollWeaponEvent;

  protected:
    WorldStatic<ScrollWeaponEvent>& Pages() const override { return scrollWeaponEvent; }
};

// Trophy pages, turned also by a previous and a next button, each usable only where there is a page to
// turn to.
class ScrollSnapRectTrophey : public PagedCarousel {
  public:
    static inline WorldStatic<ScrollTropheyEvent> scrollTropheyEvent;
    pe::Ref<pe::Object> prevButton, nextButton;

    void OnStart() override;

  protected:
    void Announce(int32_t page) override;

  private:
    void ShowButtons();
};
