/*
 * Opens a paged carousel on its starting page, then keeps the indicators on the page nearest the
 * centre while pages move and on the current page at rest. Arrivals go through Announce, which the
 * trophy carousel uses to update its buttons before raising its channel.
 */
#include "game/shop/paged_carousels.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

PagedCarousel::PagedCarousel() {
    pagesFromView = true;
    flickSeconds = 0.3f;
    flickDistance = 100;
    // Pages are shown whole: the one in front no larger than its neighbours.
    otherScale = 1;
    otherAlpha = 1;
}

void PagedCarousel::OnStart() {
    // The order matters: Mark and Announce read the page centred here, and Mark does nothing until
    // the indicators are taken.
    CentreOn(StartingPage());
    TakeIndicators();
    Mark(currentPage());
    Announce(currentPage());
}

void PagedCarousel::OnLateUpdate() {
    SnapCarousel::OnLateUpdate();
    // While the pages move the indicator follows the page nearest the centre.
    Mark(moving() ? nearest() : currentPage());
}

void PagedCarousel::TakeIndicators() {
    indicators_.clear();
    pe::Object* icons = pageSelectionIcons.Get();
    if (!icons) return;  // a carousel without indicators
    const auto& children = icons->children();
    // Returning with the list empty is what switches indicators off, as Mark then leaves at once.
    if (!unselectedPage || !selectedPage || static_cast<int>(children.size()) != count()) {
        pe::Log::Warning("Different count of pages and selection icons - will not show page selection");
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        pe::Image* image = children[i]->GetComponent<pe::Image>();
        if (!image)
            pe::Log::Warning("Page selection icon at position " + std::to_string(i) +
                             " is missing Image component");
        // An icon without an image still takes its place, so list positions go on matching page
        // numbers.
        indicators_.emplace_back(image);
    }
}

void PagedCarousel::Mark(int32_t page) {
    // Runs every frame, so an unchanged page costs nothing; marked_ starts at -1, which lets the
    // first page through.
    if (indicators_.empty() || page == marked_) return;
    for (std::size_t i = 0; i < indicators_.size(); ++i)
        if (pe::Image* image = indicators_[i].Get())
            image->sprite = static_cast<int32_t>(i) == page ? selectedPage : unselectedPage;
    marked_ = page;
}

void ScrollSnapRectTrophey::OnStart() {
    auto bind = [this](const pe::Ref<pe::Object>& o, void (PagedCarousel::*turn)()) {
        if (pe::Button* b = o ? o->GetComponent<pe::Button>() : nullptr)
            b->onClick.Add(static_cast<PagedCarousel*>(this), turn);
    };
    bind(nextButton, &PagedCarousel::NextScreen);
    bind(prevButton, &PagedCarousel::PreviousScreen);
    // Ends in Announce, which sets the buttons' first state.
    PagedCarousel::OnStart();
}

void ScrollSnapRectTrophey::Announce(int32_t page) {
    ShowButtons();
    scrollTropheyEvent.get().Raise(page);
}

void ScrollSnapRectTrophey::ShowButtons() {
    auto usable = [](const pe::Ref<pe::Object>& o, bool on) {
        if (pe::Button* b = o ? o->GetComponent<pe::Button>() : nullptr) b->interactable = on;
    };
    // Of three pages, page 0 disables only previous and page 2 only next; a single page disables
    // both.
    usable(prevButton, currentPage() > 0);
    usable(nextButton, currentPage() < count() - 1);
}
