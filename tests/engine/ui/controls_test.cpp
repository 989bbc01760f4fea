/*
 * Works the interface controls as a player would, with injected clicks, drags, keys and text, and
 * checks their values, their linked graphics and the events they raise. Each test builds its
 * widgets in a callback and adds listeners afterwards, so a listener hears only what the test
 * does. Values are also set from code where clamping, rounding or silent changes matter. Field and
 * List hold the setups that several input field and scroll view tests share.
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_world.h"

using uitest::MakeButton;
using uitest::UiWorld;

namespace {

// Where a widget anchored at the middle with no offset lies. Offsets carry over one to one with y
// up: a widget placed at {0, 200} is clicked at kCentre + (0, 200).
const pe::Vec2 kCentre{640, 360};

TEST(Slider, FollowsThePointerAndShowsItsValue) {
    UiWorld t;
    pe::Slider* slider = nullptr;
    pe::Image* fill = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& o = s.Create("Sensitivity", &root);
        o.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 0}, {400, 40});
        slider = &o.AddComponent<pe::Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        fill = &s.Create("Fill", &o).AddComponent<pe::Image>();
        fill->Stretch();
        slider->fillRect = fill;
    });
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float v) { heard.push_back(v); });

    // The slider is 400 wide, so its left end is 200 left of the centre: (200 + 100) / 400 = 0.75,
    // and 0.75 of the range 0 to 10 is 7.5.
    t.Click(kCentre + pe::Vec2(100, 0));  // three quarters along
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-4f);
    // The pointer ends 800 beyond the left end, so the value has to be clamped.
    t.Drag(kCentre, kCentre + pe::Vec2(-1000, 0), 4);
    EXPECT_EQ(slider->value(), 0) << "dragged past the end it stops at the minimum";
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 0);

    slider->wholeNumbers = true;
    // Rounded to the nearest whole number, not cut down to 3.
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    std::size_t count = heard.size();
    // The value really goes from 4 to 2 here, only without an event; the next call then finds 2
    // already set.
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard.size(), count);
    slider->SetValue(2);
    EXPECT_EQ(heard.size(), count) << "setting the value it has is no change";
    slider->SetValue(5);
    slider->SetValue(2);
    // From 2 to 5 and back again are two changes, each heard once.
    EXPECT_EQ(heard.size(), count + 2);

    slider->interactable = false;
    // This click would move an active slider to about three quarters, so a value still at 2 shows
    // that it was ignored.
    t.Click(kCentre + pe::Vec2(100, 0));
    EXPECT_EQ(slider->value(), 2);
}

TEST(ProgressBar, KeepsItsValueBetweenZeroAndOneAndFillsItsForeground) {
    UiWorld t;
    pe::ProgressBar* bar = nullptr;
    pe::Image* radial = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& o = s.Create("Loading", &root);
        bar = &o.AddComponent<pe::ProgressBar>();
        radial = &s.Create("Fill", &o).AddComponent<pe::Image>();
        // For a filled image the bar drives the fill amount, which is what the checks below read.
        radial->type = pe::Image::Type::Filled;
        bar->foreground = radial;
    });
    bar->SetValue(1.4f);
    EXPECT_EQ(bar->value(), 1);
    bar->SetValue(0.3f);
    EXPECT_NEAR(radial->fillAmount(), 0.3f, 1e-6f);
    bar->SetValue(-2);
    // The bar clamps -2 to 0 before it passes the value on.
    EXPECT_EQ(radial->fillAmount(), 0);
}

TEST(Toggle, ClicksFlipItAndAGroupKeepsOneOn) {
    UiWorld t;
    pe::Toggle *a = nullptr, *b = nullptr;
    pe::Image* check = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        auto& group = s.Create("Quality", &root).AddComponent<pe::ToggleGroup>();
        // The sign of x also picks the pointer: Low at -200 becomes a, High at 200 becomes b.
        for (auto [name, x] : {std::pair{"Low", -200.0f}, {"High", 200.0f}}) {
            pe::Object& o = s.Create(name, &root);
            o.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {x, 0}, {100, 100});
            auto& toggle = o.AddComponent<pe::Toggle>();
            toggle.SetGroup(&group);
            (x < 0 ? a : b) = &toggle;
        }
        check = &s.Create("Check", &a->object()).AddComponent<pe::Image>();
        a->graphic = check;
        // Gives the group one toggle that is on before the first click, and shows the check mark
        // linked just above.
        a->SetIsOnWithoutNotify(true);
    });
    std::string heard;
    a->onValueChanged.Add([&](bool on) { heard += on ? "a+" : "a-"; });
    b->onValueChanged.Add([&](bool on) { heard += on ? "b+" : "b-"; });
    EXPECT_TRUE(check->enabled());

    t.Click(kCentre + pe::Vec2(200, 0));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(check->enabled());
    // The order counts: the old toggle reports off before the new one reports on.
    EXPECT_EQ(heard, "a-b+");
    t.Click(kCentre + pe::Vec2(200, 0));
    EXPECT_TRUE(b->isOn()) << "the group keeps one toggle on";
    // Lifts the rule just tested, so the same click now switches the last toggle off.
    b->group()->allowSwitchOff = true;
    t.Click(kCentre + pe::Vec2(200, 0));
    EXPECT_FALSE(b->isOn());
}

// An input field 400 x 60 at the centre and a button beside it.
struct Field {
    UiWorld t;
    pe::InputField* field = nullptr;
    pe::Label* text = nullptr;
    // The text passed with each end of editing, in order, including edits that were cancelled.
    std::vector<std::string> ended;
    Field() {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& o = s.Create("Command", &root);
            o.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 0}, {400, 60});
            field = &o.AddComponent<pe::InputField>();
            text = &s.Create("Text", &o).AddComponent<pe::Label>();
            field->textComponent = text;
            MakeButton(s, root, "Elsewhere", {0, 200});
        });
        // The listener keeps this, so a Field must stay where it was built and must not be copied
        // or moved.
        field->onEndEdit.Add([this](const std::string& v) { ended.push_back(v); });
    }
    void Type(const std::string& s) {
        t.input->InjectText(s);
        // The injected text reaches the field only when a frame runs.
        t.Step();
    }
    void Press(pe::Key k) {
        t.input->InjectKeyPress(k);
        t.Step(2);
    }
};

TEST(InputField, TakesTypedTextWhileFocusedAndEndsOnReturn) {
    Field f;
    // Nothing has focus yet, so this text must be lost and not turn up after the click.
    f.Type("ignored");
    EXPECT_EQ(f.field->text(), "");
    f.t.Click(kCentre);
    EXPECT_TRUE(f.field->isFocused());
    EXPECT_TRUE(f.t.input->textInputActive());
    f.Type("K1");
    f.Type("2x");
    // The two pieces make K12x, and Backspace takes off the x.
    f.Press(pe::Key::Backspace);
    EXPECT_EQ(f.field->text(), "K12");
    EXPECT_EQ(f.text->text, "K12");
    f.Press(pe::Key::Return);
    EXPECT_FALSE(f.field->isFocused());
    EXPECT_FALSE(f.t.input->textInputActive());
    EXPECT_EQ(f.ended, std::vector<std::string>{"K12"});
}

TEST(InputField, EscapeRestoresAndAPressElsewhereEnds) {
    Field f;
    // Set before the click, so this is the text that Escape goes back to.
    f.field->SetText("old");
    f.t.Click(kCentre);
    f.Type(" new");
    f.Press(pe::Key::Escape);
    EXPECT_EQ(f.field->text(), "old");
    EXPECT_TRUE(f.field->wasCanceled());

    f.t.Click(kCentre);
    f.Type("!");
    // The field is 60 high, so 200 above its centre is well outside it and on the other button.
    f.t.Click(kCentre + pe::Vec2(0, 200));
    EXPECT_FALSE(f.field->isFocused());
    // Cancelling raises the event too, with the restored text. The second edit begins from that
    // text, and the mark typed goes on its end.
    EXPECT_EQ(f.ended, (std::vector<std::string>{"old", "old!"}));
}

TEST(InputField, LimitsAndContentTypesFilterWhatIsTyped) {
    struct Case {
        pe::InputField::ContentType type;
        int limit;
        std::string typed, kept;
    };
    using T = pe::InputField::ContentType;
    // A limit of 0 means no limit. Whole numbers keep a minus only at the front, so -1a2-3 becomes
    // -123; decimals keep only the first point, so 3.1.4 becomes 3.14.
    const Case cases[] = {
        {T::Standard, 4, "hunter", "hunt"},     {T::IntegerNumber, 0, "-1a2-3", "-123"},
        {T::DecimalNumber, 0, "3.1.4", "3.14"}, {T::Alphanumeric, 0, "a b_c9", "abc9"},
        {T::Standard, 3, "äöüß", "äöü"},  // the limit counts characters, not bytes
    };
    for (const Case& c : cases) {
        // A new world for each case, so no text is left over from the one before.
        Field f;
        f.field->contentType = c.type;
        f.field->characterLimit = c.limit;
        f.t.Click(kCentre);
        f.Type(c.typed);
        EXPECT_EQ(f.field->text(), c.kept) << c.typed;
    }
    Field f;
    f.field->contentType = T::Password;
    f.field->SetText("abc");
    // The label shows one star for each character in place of the text.
    EXPECT_EQ(f.text->text, "***");
}

TEST(Dropdown, OpensAListAndAClickOnAnOptionChoosesIt) {
    UiWorld t;
    pe::Dropdown* quality = nullptr;
    pe::Label* caption = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& o = s.Create("QualityDrop", &root);
        o.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 100}, {300, 50});
        quality = &o.AddComponent<pe::Dropdown>();
        caption = &s.Create("Caption", &o).AddComponent<pe::Label>();
        quality->captionText = caption;
        // The first option is chosen from the start, as the caption shows before any click.
        quality->AddOptions({"Low", "Medium", "High"});
    });
    std::vector<int> chosen;
    quality->onValueChanged.Add([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(caption->text, "Low");

    t.Click(kCentre + pe::Vec2(0, 100));
    ASSERT_TRUE(quality->expanded());
    // An item's name is made of its index, counted from 0, and its text.
    pe::Object* high = quality->list()->FindChild("Content/Item 2: High");
    ASSERT_NE(high, nullptr);
    // The list has only just been created, so a frame passes before one of its items is clicked.
    t.Step();
    std::string why;
    ASSERT_TRUE(t.ui->InjectClick(*high, &why)) << why;
    t.Step(3);
    EXPECT_FALSE(quality->expanded());
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(caption->text, "High");
    // A single event, carrying the index of the option and not its text.
    EXPECT_EQ(chosen, std::vector<int>{2});

    t.Click(kCentre + pe::Vec2(0, 100));
    ASSERT_TRUE(quality->expanded());
    t.Click({20, 20});  // anywhere else closes it
    EXPECT_FALSE(quality->expanded());
    // Closing the list this way leaves the earlier choice alone.
    EXPECT_EQ(quality->value(), 2);

    t.Click(kCentre + pe::Vec2(0, 100));
    EXPECT_TRUE(quality->expanded()) << "and the scene may end with the list open";
}

// A vertical list 400 high holding 1200 of content, its top at the view's top.
struct List {
    UiWorld t;
    pe::ScrollView* scroll = nullptr;
    pe::Widget* content = nullptr;
    List() {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& view = s.Create("View", &root);
            auto& image = view.AddComponent<pe::Image>();
            image.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
            image.clipChildren = true;
            content = &s.Create("Content", &view).AddComponent<pe::Widget>();
            // Both anchors lie on the view's top edge, so the content is as wide as the view. With
            // the pivot at its top as well, y = 0 shows the start of the list and a larger y moves
            // the content up, as far as 1200 - 400 = 800.
            content->SetAnchors({0, 1}, {1, 1});
            content->pivot = {0.5f, 1};
            content->sizeDelta = {0, 1200};
            scroll = &view.AddComponent<pe::ScrollView>();
            scroll->content = content;
            scroll->horizontal = false;
        });
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST(ScrollView, PullsBackPastTheEdgeAndCoastsAfterAFlick) {
    List l;
    l.t.Drag(kCentre, kCentre + pe::Vec2(0, -200), 10);  // pulling the top edge down, past the start
    EXPECT_LT(l.y(), 0);
    EXPECT_GT(l.y(), -200) << "an elastic edge gives less than the pointer moved";
    l.t.Step(60);
    EXPECT_NEAR(l.y(), 0, 0.5f) << "and springs back";

    l.t.Drag(kCentre, kCentre + pe::Vec2(0, 300), 5);  // a quick flick upwards
    // Taken right after the release, so further movement comes from the view itself and not from
    // the pointer.
    float released = l.y();
    l.t.Step(5);
    EXPECT_GT(l.y(), released) << "it coasts on";
    l.t.Step(240);
    // 800 is the content's 1200 less the 400 that the view shows.
    EXPECT_NEAR(l.y(), 800, 0.5f) << "and comes to rest at the far edge";
    EXPECT_EQ(l.scroll->velocity(), pe::Vec2(0));
    EXPECT_NEAR(l.scroll->normalizedPosition().y, 0, 1e-3f);
}

TEST(ScrollView, SnapsToPagesAndTheWheelScrolls) {
    List l;
    l.scroll->pageSize = {0, 400};
    // Without coasting, only the snapping can move the content once the drag has ended.
    l.scroll->inertia = false;
    // 250 is more than half of a 400 page, so the view goes on to the next page instead of back to
    // 0.
    l.t.Drag(kCentre, kCentre + pe::Vec2(0, 250), 10);
    l.t.Step(60);
    EXPECT_NEAR(l.y(), 400, 0.01f);
    EXPECT_FALSE(l.scroll->snapping());

    // No page size means no snapping, which would otherwise pull the small wheel step back to a
    // page.
    l.scroll->pageSize = {0, 0};
    // The drag ended 250 above the centre, outside the view's half height of 200, so the pointer
    // is brought back over the view first.
    l.t.input->InjectMouseMove(kCentre);
    l.t.input->InjectMouseWheel({0, -2});  // towards the player: further down the list
    l.t.Step();
    // Two wheel steps move the content by 40 in all, from 400 to 440.
    EXPECT_NEAR(l.y(), 440, 0.01f);
}

}  // namespace
