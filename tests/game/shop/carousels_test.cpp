// The choosing screens' carousels in the shipped scenes: the weapons' and the locations' fixed rows, the
// backpacks' and the trophies' pages with their channels and indicators.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/user_settings.h"
#include "game/core/vn_game_setting.h"
#include "game/shop/fixed_carousels.h"
#include "game/shop/paged_carousels.h"
#include "tests/support/harness.h"

namespace {

// Counts the sounds started so far in this world whose name contains "click", or gives -1 when
// there is no audio service or its device is not the null one. The count only grows, so callers
// take it before and after an action and compare the difference.
long Clicks(pe::World& world) {
    auto* audio = world.Service<pe::AudioSystem>();
    auto* device = audio ? dynamic_cast<pe::NullAudioDevice*>(&audio->device()) : nullptr;
    if (!device) return -1;
    const auto& started = device->started();
    return std::count_if(started.begin(), started.end(),
                         [](const std::string& n) { return n.find("click") != std::string::npos; });
}

// Finds a carousel by its object's name. EXPECT is used because gtest's ASSERT macros return
// without a value and so cannot stand in a function that returns a reference.
template <typename T>
T& Carousel(support::Harness& h, const char* name) {
    pe::Object* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    T* carousel = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(carousel, nullptr) << name;
    return *carousel;
}

// The selection screen, on the given panel.
struct Selection {
    support::Harness h;
    // `before` runs in the new world, before the scene loads: the saves a case starts from.
    explicit Selection(const std::vector<const char*>& clicks = {},
                       const std::function<void()>& before = {}) {
        // Clicks are counted from the sounds that were started, so sound is switched on here
        // whatever the stored setting says. It comes before `before`, which may still override it.
        UserSettings::SetSoundEnabled(true);
        if (before) before();
        EXPECT_TRUE(h.LoadScene("Selection"));
        h.Step(30);
        for (const char* button : clicks) {
            EXPECT_TRUE(h.Click(button)) << button;
            h.Step(30);
        }
    }
    // Drags `carousel` by `units` towards later items, slowly enough to be no swipe.
    void DragBy(pe::SnapCarousel& carousel, float units) {
        // The pointer goes down at the carousel's centre and moves left for positive units, in 40
        // equal steps of one frame each: 550 units make 13.75 a frame. After the release, 60
        // frames are left for the row to settle.
        const pe::Vec2 at = carousel.object().GetComponent<pe::Widget>()->screenRect().center();
        h.input().InjectMouseMove(at);
        h.input().InjectMouseButton(0, true);
        h.Step();
        for (int i = 1; i <= 40; ++i) {
            h.input().InjectMouseMove(at - pe::Vec2(units * static_cast<float>(i) / 40, 0));
            h.Step();
        }
        h.input().InjectMouseButton(0, false);
        h.Step(60);
    }
};

TEST(WeaponCarousel, ARowReleasedBetweenTwoWeaponsRestsOnOneWithOneClickAndChoosesOnlyAnOwnedOne) {
    struct Case {
        float releasedAt;  // the content's x on release; weapon k is centred at 1000 - 400 k
        bool owned;
        int gun;
    };
    // Weapon 1 is centred at 600 and weapon 2 at 200. Released at 450 the row is 150 from the
    // first and 250 from the second, so it rests on 1; 400 is exactly halfway and must also go to
    // 1. The last case repeats 450 with the weapon locked: the row still rests on it, but the
    // chosen gun stays 0.
    for (Case c : {Case{450, true, 1}, Case{400, true, 1}, Case{450, false, 0}}) {
        Selection s({"ToMissionsButton", "ToWeaponsButton"});
        // Ownership is stored after the screen has opened, so the row has to see it when it
        // settles and not only a state read at loading.
        if (c.owned) pe::Prefs::Main().SetString("gun_Carbine", "unlock");
        auto& weapons = Carousel<VnScrollWeaponControll>(s.h, "WeaponCarousel");
        // The drag distance below is worked out from 1000, so the row must have weapon 0 centred
        // there.
        ASSERT_EQ(weapons.ContentPositionOf(0), 1000);
        const long clicksBefore = Clicks(s.h.world());
        s.DragBy(weapons, 1000 - c.releasedAt);
        EXPECT_EQ(weapons.ChooseIndex(), 1) << c.releasedAt;
        EXPECT_EQ(weapons.content->anchoredPosition().x, 600) << c.releasedAt;
        EXPECT_EQ(VnGameSetting::Gun(), c.gun) << c.releasedAt << (c.owned ? " owned" : " locked");
        EXPECT_EQ(Clicks(s.h.world()) - clicksBefore, 1) << c.releasedAt;
        // Another 30 frames at rest would reveal a click that repeats every frame or on a second
        // settling.
        s.h.Step(30);
        EXPECT_EQ(Clicks(s.h.world()) - clicksBefore, 1) << "no click while the row rests";
    }
}

TEST(LocationCarousel, TheRowsBackingShowsTheCentredLocationAndAStoredMapBeyondThePicturesLeavesIt) {
    {
        // The inner block ends this screen and its world before the second one is built with a
        // different save.
        Selection s;
        auto& locations = Carousel<VnScrollControll>(s.h, "LocationCarousel");
        ASSERT_GE(locations.locSprite.size(), 2u);
        EXPECT_EQ(locations.background->sprite, locations.locSprite[0]);
        s.DragBy(locations, 300);
        EXPECT_EQ(VnGameSetting::Map(), 1);
        EXPECT_EQ(locations.background->sprite, locations.locSprite[1]);
    }
    // Map 9 is stored before the scene loads, so the carousel meets it while opening. The backing
    // then has no picture, yet the row itself is held to its last location.
    Selection s({}, [] { VnGameSetting::SetMap(9); });
    auto& locations = Carousel<VnScrollControll>(s.h, "LocationCarousel");
    EXPECT_EQ(locations.background->sprite, nullptr);
    EXPECT_EQ(locations.centred(), static_cast<int>(locations.locSprite.size()) - 1);
}

TEST(BackpackPages, OpenOnTheChosenBagAndAnnounceEveryPageOnTheirWorldsChannel) {
    Selection s({"ToMissionsButton", "ToWeaponsButton"}, [] {
        pe::Prefs::Main().SetString("bag_Large", "unlock");
        VnGameSetting::SetBag(2);
    });
    std::vector<int> pages;
    int listener = 0;
    // Subscribed before the tab is opened, because opening already announces the chosen page, the
    // leading 2 in the expected list. The address of `listener` serves as the key for removing the
    // callback.
    ScrollSnapRectBag::scrollBagEvent.get().AddCallback(&listener,
                                                        [&](int32_t page) { pages.push_back(page); });
    ASSERT_TRUE(s.h.Click("BackpacksTabButton"));
    s.h.Step(30);
    auto& bags = Carousel<ScrollSnapRectBag>(s.h, "BackpackCarousel");
    EXPECT_EQ(bags.currentPage(), 2);
    ASSERT_TRUE(bags.showsIndicators());
    EXPECT_EQ(bags.markedIndicator(), 2);
    // From page 2, a turn to -1 is held to page 0. Two steps forward give 1 and 2, the third finds
    // no further page and announces nothing, and the step back gives 1. No frame passes before the
    // list is compared, so the announcements come from the calls themselves.
    bags.LerpToPage(-1);
    bags.NextScreen();
    bags.NextScreen();
    bags.NextScreen();
    bags.PreviousScreen();
    EXPECT_EQ(pages, (std::vector<int>{2, 0, 1, 2, 1}));
    // The mark is read only after the scroll has had 60 frames to reach page 1.
    s.h.Step(60);
    EXPECT_EQ(bags.markedIndicator(), 1);
    // The callback refers to local variables, so it has to be removed before they go out of scope.
    ScrollSnapRectBag::scrollBagEvent.get().RemoveCallbacks(&listener);
}

TEST(PagedCarousel, IndicatorsThatDoNotMatchThePagesAreNotShownAndSaySo) {
    struct Case {
        int icons;
        bool imageOnEach;
        const char* line;
        bool shown;  // the indicators that have an image
    };
    // Two icons for three pages switch the indicators off altogether. Three icons with no image on
    // the middle one only log the gap, and the other indicators stay in use.
    for (Case c :
         {Case{2, true, "Different count of pages and selection icons - will not show page selection", false},
          Case{3, false, "Page selection icon at position 1 is missing Image component", true}}) {
        support::Harness h({.installContent = false});
        std::vector<std::string> lines;
        // The sink is added before the scene is built so that lines logged while the carousel
        // starts are caught too.
        const int sink = pe::Log::AddSink([&](const pe::LogLine& l) { lines.push_back(l.text); });
        ScrollSnapRectTrophey* pages = nullptr;
        h.Build("pages", [&](pe::Scene& scene) {
            pe::Object& root = scene.Create("UI");
            root.AddComponent<pe::UIRoot>();
            pe::Object& view = scene.Create("Pages", &root);
            view.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 0}, {300, 200});
            auto& content = scene.Create("Content", &view).AddComponent<pe::Widget>();
            for (int i = 0; i < 3; ++i)
                scene.Create("Page" + std::to_string(i), &content.object()).AddComponent<pe::Widget>();
            pe::Object& icons = scene.Create("Icons", &root);
            for (int i = 0; i < c.icons; ++i) {
                pe::Object& icon = scene.Create("Icon" + std::to_string(i), &icons);
                if (c.imageOnEach || i != 1)
                    icon.AddComponent<pe::Image>();
                else
                    icon.AddComponent<pe::Widget>();
            }
            // The carousel comes last, when the pages and icons it refers to exist, and its fields
            // are filled before the first frame is stepped.
            pages = &view.AddComponent<ScrollSnapRectTrophey>();
            pages->content = &content;
            pages->pageSelectionIcons = &icons;
            pages->selectedPage = std::make_shared<pe::Sprite>();
            pages->unselectedPage = std::make_shared<pe::Sprite>();
        });
        h.Step(2);
        pe::Log::RemoveSink(sink);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
        EXPECT_EQ(pages->showsIndicators(), c.shown) << c.line;
        // The pages turn all the same.
        pages->NextScreen();
        EXPECT_EQ(pages->currentPage(), 1);
    }
}

TEST(TrophyPages, TheirButtonsTurnThePagesAndAreUsableOnlyWhereThereIsAPageToTurnTo) {
    support::Harness h;
    ASSERT_TRUE(h.LoadScene("menu"));
    h.Step(60);
    std::vector<int> pages;
    int listener = 0;
    // Subscribed before the statistics panel opens, since opening announces page 0, the first
    // entry of the expected {0, 1}.
    ScrollSnapRectTrophey::scrollTropheyEvent.get().AddCallback(&listener,
                                                                [&](int32_t p) { pages.push_back(p); });
    ASSERT_TRUE(h.Click("StatisticButton"));
    h.Step(3);
    auto usable = [&](const char* name) { return h.Find(name)->GetComponent<pe::Button>()->interactable; };
    // On page 0 there is nothing to go back to. After one turn the two buttons swap, as page 1 is
    // the last.
    EXPECT_FALSE(usable("TrophyPrevButton"));
    EXPECT_TRUE(usable("TrophyNextButton"));
    ASSERT_TRUE(h.Click("TrophyNextButton"));
    h.Step(30);
    EXPECT_EQ(Carousel<ScrollSnapRectTrophey>(h, "TrophyPages").currentPage(), 1);
    EXPECT_TRUE(usable("TrophyPrevButton"));
    EXPECT_FALSE(usable("TrophyNextButton"));
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
    ScrollSnapRectTrophey::scrollTropheyEvent.get().RemoveCallbacks(&listener);
}

}  // namespace

namespace {

// Escape stands for the selection screen's back button, click sound included.
TEST(SelectionBack, EscapeSoundsLikeTheBackButton) {
    Selection byButton({"ToMissionsButton"});
    const long before = Clicks(byButton.h.world());
    ASSERT_TRUE(byButton.h.Click("PanelBackButton"));
    byButton.h.Step(30);
    const long buttonClicks = Clicks(byButton.h.world()) - before;
    // Without this check two silent runs would compare equal and the test would pass with no click
    // at all.
    ASSERT_GT(buttonClicks, 0);
    EXPECT_TRUE(byButton.h.Find("LocationPanel")->activeSelf());

    Selection byKey({"ToMissionsButton"});
    const long keyBefore = Clicks(byKey.h.world());
    byKey.h.PressKey(pe::Key::Escape);
    byKey.h.Step(30);
    EXPECT_EQ(Clicks(byKey.h.world()) - keyBefore, buttonClicks);
    EXPECT_TRUE(byKey.h.Find("LocationPanel")->activeSelf());
}

}  // namespace
