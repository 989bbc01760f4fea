/*
 * Follows a pointer from injected mouse or touch events to the widget that answers. A frame picks
 * the topmost widget under the pointer, and presses, releases, clicks and drags are then reported
 * through listeners. The tests record those callbacks in strings or counters and compare them
 * after stepping, so both the receiver and the order are checked. Clicks made by code and clicks
 * aimed at an object by a script are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/ui/interface_input.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_world.h"

using uitest::ClickLog;
using uitest::MakeButton;
using uitest::UiWorld;

namespace {

// The middle of the 1280x720 screen, where a button placed at (0, 0) sits.
const pe::Vec2 kCentre{640, 360};

// Two buttons over the centre of the screen: "Below", then "Above", a later sibling drawn on top.
struct Overlap {
    UiWorld t;
    pe::Button* below = nullptr;
    pe::Button* above = nullptr;
    ClickLog log;
    Overlap() {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            below = &MakeButton(s, root, "Below", {0, 0});
            // The panel starts without a widget, group or canvas, so each case can add just the
            // component it wants to try.
            pe::Object& panel = s.Create("Panel", &root);
            above = &MakeButton(s, panel, "Above", {0, 0}, {100, 40});
        });
        // Listeners can be attached only after Build has filled in the two button pointers.
        log.Watch(*below);
        log.Watch(*above);
    }
};

TEST(PointerHits, ClickLandsOnTheTopMostVisibleInteractableWidget) {
    struct Case {
        const char* what;
        std::function<void(Overlap&)> change;
        // The full expected log. An empty string means that no button reacted, not even the one
        // underneath.
        std::string clicks;
    };
    // The cases fall into two kinds. Hidden, faded or non-blocking widgets step aside and the
    // click reaches Below, while inert ones still catch the pointer, so nothing is clicked.
    const Case cases[] = {
        {"the later sibling is on top", [](Overlap&) {}, "Above;"},
        {"draw order lifts the lower one",
         [](Overlap& o) { o.below->object().GetComponent<pe::Image>()->drawOrder = 1; }, "Below;"},
        {"draw order on the sibling",
         [](Overlap& o) { o.t.world.Find("Panel")->AddComponent<pe::Widget>().drawOrder = -1; }, "Below;"},
        {"a hidden object lets the pointer through", [](Overlap& o) { o.above->object().SetActive(false); },
         "Below;"},
        {"a hidden parent too", [](Overlap& o) { o.t.world.Find("Panel")->SetActive(false); }, "Below;"},
        {"a disabled image takes no pointer",
         [](Overlap& o) {
             // Both components go off while the object itself stays active, which sets this apart
             // from the hidden object case.
             o.above->object().GetComponent<pe::Image>()->SetEnabled(false);
             o.above->SetEnabled(false);
         },
         "Below;"},
        {"a fading group at alpha 0 hides it",
         [](Overlap& o) { o.t.world.Find("Panel")->AddComponent<pe::CanvasGroup>().alpha = 0; }, "Below;"},
        {"a group that does not block lets it through",
         [](Overlap& o) { o.t.world.Find("Panel")->AddComponent<pe::CanvasGroup>().blocksRaycasts = false; },
         "Below;"},
        {"a canvas switched off hides its widgets",
         [](Overlap& o) { o.t.world.Find("Panel")->AddComponent<pe::Canvas>().SetEnabled(false); }, "Below;"},
        {"an inert button covers but does nothing", [](Overlap& o) { o.above->interactable = false; }, ""},
        {"an inert group covers but does nothing",
         [](Overlap& o) { o.t.world.Find("Panel")->AddComponent<pe::CanvasGroup>().interactable = false; },
         ""},
        {"the whole interface switched off", [](Overlap& o) { o.t.ui->SetInputEnabled(false); }, ""},
        {"the scene's input object switched off",
         [](Overlap& o) {
             // The component is added while the object is active and only then switched off, so
             // the test covers an input object that goes inactive rather than a scene that has
             // none.
             pe::Object& sw = o.t.world.activeScene().Create("EventSystem");
             sw.AddComponent<pe::InterfaceInput>();
             sw.SetActive(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one change from leaking into the next.
        Overlap o;
        c.change(o);
        o.t.Step();  // the layout sees the change at the start of the next frame
        o.t.Click(kCentre);
        EXPECT_EQ(o.log.clicks, c.clicks) << c.what;
    }
}

TEST(PointerHits, OutsideTheTopWidgetTheOneBelowIsHit) {
    Overlap o;
    // An offset of 80 lies within Below's half width of 100 but beyond Above's half width of 50.
    o.t.Click(kCentre + pe::Vec2(80, 0));  // inside Below (200 wide), outside Above (100 wide)
    EXPECT_EQ(o.log.clicks, "Below;");
    // 300 is beyond both buttons, so the log must stay as it was.
    o.t.Click(kCentre + pe::Vec2(300, 0));
    EXPECT_EQ(o.log.clicks, "Below;");
}

TEST(PointerHits, ALabelOnAButtonPassesTheClickToTheButton) {
    UiWorld t;
    pe::Button* b = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        b = &MakeButton(s, root, "Play", {0, 0});
        auto& label = s.Create("Text", &b->object()).AddComponent<pe::Label>();
        // The label fills the button and takes raycasts, so it is the widget hit. The click
        // reaches the button only because it is handed up to the parent.
        label.Stretch();
        label.raycastTarget = true;
    });
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    t.Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerHits, ReleasingAwayFromTheButtonIsNoClickButStillReleases) {
    UiWorld t;
    pe::Button* b = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) { b = &MakeButton(s, root, "Run", {0, 0}); });
    std::string events;
    b->onPress.Add([&] { events += "press;"; });
    b->onRelease.Add([&] { events += "release;"; });
    b->onClick.Add([&] { events += "click;"; });

    t.input->InjectMouseMove(kCentre);
    t.input->InjectMouseButton(0, true);
    t.Step();
    EXPECT_EQ(events, "press;");
    EXPECT_TRUE(b->pressed());
    // The move and the release arrive in the same frame. The button that was pressed must still
    // get its release, or it would stay down; the click is withheld because the pointer is no
    // longer over it.
    t.input->InjectMouseMove(kCentre + pe::Vec2(500, 0));
    t.input->InjectMouseButton(0, false);
    t.Step();
    EXPECT_EQ(events, "press;release;");
    EXPECT_FALSE(b->pressed());

    t.Click(kCentre);
    // A complete click reports press, release and click in that order, so click listeners can
    // count on the release having been handled.
    EXPECT_EQ(events, "press;release;press;release;click;");
}

TEST(PointerHits, PointerTriggersReportDownAndUp) {
    UiWorld t;
    pe::EventTrigger* trigger = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        trigger = &MakeButton(s, root, "Run", {0, 0}).object().AddComponent<pe::EventTrigger>();
    });
    struct Runner {
        bool running = false;
        void OnRun() { running = true; }
        void OnWalk() { running = false; }
    } runner;
    // The runner is bound by address and must outlive any event that the trigger may still send.
    trigger->onPointerDown.Add(&runner, &Runner::OnRun);
    trigger->onPointerUp.Add(&runner, &Runner::OnWalk);

    t.input->InjectTouchDown(3, kCentre);
    t.Step();
    EXPECT_TRUE(runner.running);
    t.Step(5);
    EXPECT_TRUE(runner.running) << "running lasts while the finger stays";
    // The release carries the same finger number as the press, which is what ties the two
    // together.
    t.input->InjectTouchUp(3, kCentre);
    t.Step();
    EXPECT_FALSE(runner.running);
}

TEST(PointerHits, TwoFingersWorkTwoButtonsAtOnce) {
    UiWorld t;
    pe::Button *left = nullptr, *right = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        left = &MakeButton(s, root, "Left", {-300, 0});
        right = &MakeButton(s, root, "Right", {300, 0});
    });
    ClickLog log;
    log.Watch(*left);
    log.Watch(*right);
    t.input->InjectTouchDown(1, kCentre + pe::Vec2(-300, 0));
    t.Step();
    // The tap runs its full course while finger 1 still holds Left, so neither finger may cancel
    // the other's press.
    t.input->InjectTap(kCentre + pe::Vec2(300, 0), 2);
    t.Step(2);
    EXPECT_TRUE(left->pressed());
    EXPECT_EQ(log.clicks, "Right;");
    t.input->InjectTouchUp(1, kCentre + pe::Vec2(-300, 0));
    t.Step();
    // Left's click comes only now, with its own release, hence its place after Right in the log.
    EXPECT_EQ(log.clicks, "Right;Left;");
}

TEST(PointerHits, ClickByCodeActsLikeAPlayersClick) {
    UiWorld t;
    pe::Button* b = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) { b = &MakeButton(s, root, "Next", {0, 0}); });
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    // The return value tells whether the button accepted the click: an inert or inactive button
    // refuses and its listeners are not called.
    EXPECT_TRUE(b->Click());
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    b->object().SetActive(false);
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(clicks, 1);

    b->onClick.RemoveAll();
    b->object().SetActive(true);
    // Still true with no listeners left, so the result says nothing about whether anybody was
    // listening.
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, 1);

    // A listener bound with its argument, as a scene binds "next mission" to the current mission.
    struct Menu : pe::Component {
        int loaded = -1;
        void OnNextLevelButton_Click(int mission) { loaded = mission + 1; }
    };
    auto& menu = t.world.activeScene().Create("Menu").AddComponent<Menu>();
    // The 2 is stored with the listener and passed on at each click, so the handler loads 2 + 1 =
    // 3.
    b->onClick.Add(&menu, &Menu::OnNextLevelButton_Click, 2);
    t.Click(kCentre);
    EXPECT_EQ(menu.loaded, 3);
}

TEST(PointerHits, ScriptClicksByObjectLandOnTheWidgetOrSayWhatIsInTheWay) {
    Overlap o;
    std::string why;
    // Success means the click could be sent; it takes effect over the following frames, so the log
    // is read after two steps.
    ASSERT_TRUE(o.t.ui->InjectClick(o.above->object(), &why)) << why;
    o.t.Step(2);
    EXPECT_EQ(o.log.clicks, "Above;");

    // A refused click adds nothing to the log and names the covering widget, so a failing script
    // can tell its reader what to move.
    EXPECT_FALSE(o.t.ui->InjectClick(*o.t.world.Find("Below"), &why));
    EXPECT_EQ(why, "Below is covered by Above");

    o.above->object().SetActive(false);
    o.t.Step();
    ASSERT_TRUE(o.t.ui->InjectClick(*o.t.world.Find("Below"), &why)) << why;
    o.t.Step(2);
    EXPECT_EQ(o.log.clicks, "Above;Below;");

    // The object is still active and nothing covers it, but without its image there is nothing on
    // screen to click.
    o.t.world.Find("Below")->GetComponent<pe::Image>()->SetEnabled(false);
    o.t.Step();
    EXPECT_FALSE(o.t.ui->InjectClick(*o.t.world.Find("Below"), &why));
    EXPECT_NE(why.find("not shown"), std::string::npos) << why;
}

TEST(PointerHits, AButtonScrolledOutOfItsViewportTakesNoClick) {
    UiWorld t;
    pe::Button* inside = nullptr;
    pe::Button* outside = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& view = s.Create("View", &root);
        auto& viewImage = view.AddComponent<pe::Image>();
        viewImage.Place({0.5f, 0.5f}, {0, 0}, {400, 100});
        // Clipping applies to the pointer as well as to drawing. The view reaches 50 up and down
        // from the centre, while Outside spans 110 to 190 above it.
        viewImage.clipChildren = true;
        inside = &MakeButton(s, view, "Inside", {0, 0}, {100, 80});
        outside = &MakeButton(s, view, "Outside", {0, 150}, {100, 80});
    });
    ClickLog log;
    log.Watch(*inside);
    log.Watch(*outside);
    t.Click(kCentre);
    t.Click(kCentre + pe::Vec2(0, 150));
    EXPECT_EQ(log.clicks, "Inside;");
    EXPECT_FALSE(t.ui->IsPointerOverInterface());  // the mouse was left outside the view
}

TEST(PointerHits, DraggingAcrossAButtonInAScrollViewScrollsInsteadOfClicking) {
    UiWorld t;
    pe::Button* item = nullptr;
    pe::ScrollView* scroll = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& view = s.Create("View", &root);
        view.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 0}, {400, 400});
        pe::Object& content = s.Create("Content", &view);
        auto& contentWidget = content.AddComponent<pe::Widget>();
        // Content of 1200 in a view of 400 leaves 400 to scroll each way, so a drag of 100 meets
        // no limit.
        contentWidget.Place({0.5f, 0.5f}, {0, 0}, {400, 1200});
        item = &MakeButton(s, content, "Item", {0, 0});
        scroll = &view.AddComponent<pe::ScrollView>();
        scroll->content = &contentWidget;
        scroll->horizontal = false;
        // Without inertia the content stays where the finger left it, so its final position can be
        // compared with the drag distance.
        scroll->inertia = false;
    });
    int clicks = 0;
    item->onClick.Add([&] { ++clicks; });
    int begins = 0, ends = 0;
    scroll->onBeginDrag.Add([&] { ++begins; });
    scroll->onEndDrag.Add([&] { ++ends; });
    t.Drag(kCentre, kCentre + pe::Vec2(0, 100));
    // The item moves along with the finger, so the pointer is still over it at release. There is
    // no click because the scroll view has taken over the gesture.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 100, 0.5f);
    EXPECT_FALSE(item->pressed());
}

}  // namespace
