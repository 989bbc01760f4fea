// The small pieces of the loading screens: the growing dots, the spinners, the star counter and the level
// interface loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/vn_game_setting.h"
#include "game/level/levels.h"
#include "game/menus/loading_widgets.h"
#include "game/menus/progress_location.h"
#include "game/menus/vn_logic_loader.h"
#include "game/menus/vn_template_ui.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using flow_test::FlowRun;

// Builds tiny scenes holding one or two menu components, steps them frame by frame and checks the
// resulting texts, fills, angles and child objects. The builder callbacks hand component pointers
// out to the test, which reads them after each step. Saved stars and the current level are written
// before the components that read them first run, and failures of the interface loader are checked
// through the run's log.
TEST(NULoadingLabel, ShowsZeroToThreeDotsInTurnOneStepPerInterval) {
    FlowRun run;
    pe::Label* label = nullptr;
    NULoadingLabel* dots = nullptr;
    run.h.Build("loading", [&](pe::Scene& s) {
        pe::Object& o = s.Create("LoadingLabel");
        label = &o.AddComponent<pe::Label>();
        label->text = "Loading";
        dots = &o.AddComponent<NULoadingLabel>();
        dots->Interval = 0.25f;
    });
    // The texts in the order they appear, and the frames between two changes.
    std::vector<std::string> seen;
    std::vector<int> gaps;
    int lastChange = 0;
    // The 180 frames are three seconds. At the slowest accepted pace of 17 frames a step that
    // still gives the nine changes needed below.
    for (int frame = 1; frame <= 180; ++frame) {
        run.h.Step();
        // Until something has been recorded the text is compared with the starting "Loading";
        // after that, with the last text recorded.
        if (seen.empty() ? label->text != "Loading" : label->text != seen.back()) {
            seen.push_back(label->text);
            // The first change has no earlier one to measure from, so gaps start with the second.
            if (seen.size() > 1) gaps.push_back(frame - lastChange);
            lastChange = frame;
        }
    }
    ASSERT_GE(seen.size(), 9u);
    // A faster run may collect up to twelve texts; only the first nine are compared, two full
    // rounds and the start of a third.
    seen.resize(9);
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading.",
                                              "Loading..", "Loading...", "Loading", "Loading."}));
    // One step per interval (15 frames of 1/60 s), give or take the frames the step itself takes.
    for (int gap : gaps) {
        EXPECT_GE(gap, 15);
        EXPECT_LE(gap, 17);
    }

    // A text waiting for its translation (disabled) is left alone.
    label->SetEnabled(false);
    const std::string before = label->text;
    run.h.StepSeconds(1);
    EXPECT_EQ(label->text, before);
}

TEST(NULoadingLabel, AFractionalDotCountStillWrapsAround) {
    FlowRun run;
    pe::Label* label = nullptr;
    run.h.Build("loading", [&](pe::Scene& s) {
        pe::Object& o = s.Create("LoadingLabel");
        label = &o.AddComponent<pe::Label>();
        label->text = "Wait";
        auto& dots = o.AddComponent<NULoadingLabel>();
        dots.Interval = 0.05f;
        // Not a whole number on purpose: a counter that waits to equal the limit exactly would
        // step over 2.5 and grow without end.
        dots.MaxDots = 2.5f;
    });
    std::set<std::size_t> lengths;
    for (int i = 0; i < 200; ++i) {
        run.h.Step();
        lengths.insert(label->text.size());
    }
    // The set is ordered, so its last element is the longest text seen. The limit is 7 characters,
    // "Wait" and three dots.
    EXPECT_LE(*lengths.rbegin(), std::string("Wait...").size());
}

TEST(Spinners, TurnInRealTimeAndTheRingsFillSwingsStartingDownwards) {
    FlowRun run;
    pe::Image* ring = nullptr;
    pe::Object *ringObject = nullptr, *dot = nullptr;
    run.h.Build("loadingInfo", [&](pe::Scene& s) {
        ringObject = &s.Create("Ring");
        ring = &ringObject->AddComponent<pe::Image>();
        ring->type = pe::Image::Type::Filled;
        auto& rotator = ringObject->AddComponent<NURotator>();
        rotator.SpeedVector = {0, 0, 90};
        rotator.speedFillUp = 2;
        rotator.speedFillDown = 2;
        dot = &s.Create("Dot");
        dot->AddComponent<LoadingIndicator>().speed = 45;
    });
    // If the spinners used scaled time, the ring would turn about 1.4 degrees in this test instead
    // of 136.5.
    run.world().SetTimeScale(0.01f);  // as behind the briefing
    // This step is not recorded in the fills but does turn the objects, which is why the angles
    // below count 91 frames and not 90.
    run.h.Step();
    std::vector<float> fills;
    for (int i = 0; i < 90; ++i) {
        run.h.Step();
        fills.push_back(ring->fillAmount());
    }
    EXPECT_LT(fills[0], 1) << "the fill starts downwards";
    // The comparison is exact, so the fill has to land on 0 itself and not merely come near it.
    auto empty = std::find(fills.begin(), fills.end(), 0.0f);
    ASSERT_NE(empty, fills.end()) << "the fill never emptied";
    // The search starts at the empty frame, so the full ring at the beginning cannot pass for the
    // return to full.
    EXPECT_NE(std::find(empty, fills.end(), 1.0f), fills.end()) << "the fill did not rise back to full";
    // 91 frames of 1/60 s of real time about the forward axis.
    EXPECT_NEAR(ringObject->eulerAngles().z, 90 * 91 / 60.0, 0.5);
    // 45 degrees a second over 91/60 s is 68.25 degrees.
    EXPECT_NEAR(dot->eulerAngles().z, 45 * 91 / 60.0, 0.5);
}

TEST(ProgressLocation, CountsTheStarsOfEveryMissionKeyAndItsPair) {
    FlowRun run;
    // The three values add up to the 7 expected below: 3 for Location01, 2 for Location11 and 2
    // for Location02.
    VnGameSetting::SetStars("Location01", 3);
    VnGameSetting::SetStars("Location11", 2);
    VnGameSetting::SetStars("Location02", 2);
    ProgressLocation* progress = nullptr;
    run.h.Build("Selection", [&](pe::Scene& s) {
        // Location11 is not listed here. Its two stars can only be counted as the pair of
        // Location01.
        s.Create("HuntUI").AddComponent<VnTemplateUI>().playerPref = {"Location01", "Location02"};
        pe::Object& o = s.Create("Progress");
        progress = &o.AddComponent<ProgressLocation>();
        progress->progressText = &s.Create("Percent", &o).AddComponent<pe::Label>();
        progress->progressStars = &s.Create("Stars", &o).AddComponent<pe::Label>();
    });
    run.h.Step();
    EXPECT_EQ(progress->progressStars->text, "7");
    EXPECT_EQ(progress->progressText->text, "28%");
    progress->Invoke();  // a recount, not an addition
    EXPECT_EQ(progress->progressStars->text, "7");
    EXPECT_EQ(progress->progressText->text, "28%");
}

TEST(ProgressLocation, PairsNamesByTheirSecondToLastCharacter) {
    struct Case {
        const char* name;
        const char* pair;
    };
    // A '0' in that place becomes '1' and the other digits tried become '0', so pairing is not
    // always mutual: Location21 gives Location01, which gives Location11. Names with fewer than
    // two characters have no such place and come back unchanged.
    for (Case c : {Case{"Location01", "Location11"}, Case{"Location11", "Location01"},
                   Case{"Location21", "Location01"}, Case{"x", "x"}, Case{"", ""}})
        EXPECT_EQ(ProgressLocation::GetChangedName(c.name), c.pair) << c.name;
}

TEST(VnLogicLoader, PutsTheLevelsInterfaceUnderItsObject) {
    FlowRun run;
    run.world().resources().Add<pe::Template>(
        "Interface/new/RifleHunt",
        std::make_shared<pe::Template>(
            pe::Template{"RifleHunt", [](pe::Object& o) {
                             // The template has its own size and a centred anchor, so the zero
                             // offsets checked later must come from the loader.
                             o.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
                         }}));
    // The level number picks the record by index: 1 selects level[1], whose interface name
    // completes the template's path "Interface/new/RifleHunt".
    VnGameSetting::SetThisLevel(1);
    pe::Object* holder = nullptr;
    run.h.Build("Location1_Hunt", [&](pe::Scene& s) {
        auto& levels = s.Create("Levels").AddComponent<Levels>();
        // Valid records are 0 to 2, which makes level 7 below fall outside the list.
        levels.level.resize(3);
        levels.level[1].LogicInterfaceName = "RifleHunt";
        levels.level[2].LogicInterfaceName = "NoSuchInterface";
        holder = &s.Create("Interface");
        holder->AddComponent<pe::Widget>().Stretch();
        holder->AddComponent<VnLogicLoader>();
    });
    run.h.Step();
    pe::Object* ui = holder->FindChild("RifleHunt");
    ASSERT_NE(ui, nullptr);
    auto* widget = ui->GetComponent<pe::Widget>();
    EXPECT_NEAR(widget->offsetMax().x, 0, 1e-4);
    EXPECT_NEAR(widget->offsetMax().y, 0, 1e-4);
    // The depth scale is 0, not 1; the check is exact on all three axes.
    EXPECT_EQ(ui->localScale(), pe::Vec3(1, 1, 0));

    VnGameSetting::SetThisLevel(2);
    // A new loader is added for each level, since the one already there has done its loading. The
    // holder keeps the earlier ones.
    holder->AddComponent<VnLogicLoader>();
    run.h.Step();
    EXPECT_TRUE(run.log.Contains("VnLogicLoader: no interface template \"Interface/new/NoSuchInterface\""));
    // A level past the end of the records must end in a log message, not in an access outside the
    // list.
    VnGameSetting::SetThisLevel(7);
    holder->AddComponent<VnLogicLoader>();
    run.h.Step();
    EXPECT_TRUE(run.log.Contains("VnLogicLoader: no level record 7"));
}

}  // namespace
