#include "game/menus/banner_hints.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/text_table.h"

// The cycle starts again whenever the banner is shown again; hiding it ends the cycle.
void BannerHints::OnEnable() {
    if (!twPos) twPos = object().GetComponent<pe::TweenPosition>();
    if (hintText.empty()) return;
    StartRoutine(Cycle());
}

pe::Routine BannerHints::Cycle() {
    // Texts need the table; on the first screens of a run it is still being read.
    co_await pe::WaitUntil([] {
        const TextTable* table = TextTable::instance;
        return table && table->IsLoaded();
    });
    if (pe::TweenPosition* slide = twPos.Get()) slide->SetEnabled(true);
    while (true) {
        ShowHint(world().random().Range(0, static_cast<int>(hintText.size())));
        if (pe::TweenPosition* slide = twPos.Get()) slide->PlayForward();
        co_await pe::WaitRealtime(shownSeconds);
        if (pe::TweenPosition* slide = twPos.Get()) slide->PlayReverse();
        co_await pe::WaitRealtime(hiddenSeconds);
    }
}

void BannerHints::ShowHint(int index) {
    shown_ = index;
    if (pe::Label* label = text.Get())
        label->text = TextTable::instance->GetString(hintText[static_cast<std::size_t>(index)]);
    // A hint without a picture of its own keeps the banner's picture hidden.
    if (pe::Image* picture = img.Get()) {
        const bool has =
            static_cast<std::size_t>(index) < hintImage.size() && hintImage[static_cast<std::size_t>(index)];
        if (has) picture->sprite = hintImage[static_cast<std::size_t>(index)];
        picture->object().SetActive(has);
    }
}
