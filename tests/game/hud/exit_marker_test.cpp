// The open exit as a player meets it in the first mission: a goal row that names the door, an icon over
// the truck's door while it is in view, and an edge arrow turned towards it while it is not.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/kits/screen_marker.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

TEST(ExitMarker, TheOpenExitIsNamedMarkedAndPointedAt) {
    support::Harness h;
    std::ostringstream out, err;
    support::ScriptRunner script(h, out, err);
    ASSERT_EQ(script.RunText("set-pref int map 0\nset-pref int thisLevel 0\nload-scene Location1_Mission\n"
                             "frames 2\nkey Return\nframes 2\n"),
              0)
        << err.str();
    pe::Object* at = h.Find("ExitDoorMarker");
    ASSERT_NE(at, nullptr);
    auto& marker = *at->GetComponent<pe::ScreenMarker>();
    EXPECT_EQ(marker.placement().kind, pe::ScreenMarker::Placement::Kind::None) << "shown before the goals";

    // The two Triceratops done: the exit opens once the rows have shown their ticks. The truck stands to
    // the right of the start, in view.
    ASSERT_EQ(script.RunText("call Mission Scoring Triceratops 2\nseconds 5\nexpect-active ExitMarker true\n"
                             "look 20 0\n"),
              0)
        << err.str();
    EXPECT_EQ(marker.placement().kind, pe::ScreenMarker::Placement::Kind::Icon);
    bool named = false;
    h.Find("Goals")->ForEachInHierarchy([&](pe::Object& o) {
        if (auto* label = o.GetComponent<pe::Label>(); label && o.activeInHierarchy())
            named = named || label->text == "Exit open: the truck's door";
    });
    EXPECT_TRUE(named) << "no goal row says where the exit is";

    // Turned away (facing -Z, the truck behind on the left): the arrow sits on the left and points left.
    ASSERT_EQ(script.RunText("look 180 0\nframes 1\n"), 0) << err.str();
    const auto& p = marker.placement();
    ASSERT_EQ(p.kind, pe::ScreenMarker::Placement::Kind::Arrow);
    EXPECT_GT(std::abs(p.angleDegrees), 135) << p.angleDegrees;
    bool turned = false;
    for (const pe::GUICommand& c : h.world().Service<pe::UISystem>()->guiCommands())
        if (c.texture == marker.arrow) turned = std::abs(c.angleDegrees - (p.angleDegrees - 90)) < 1e-3f;
    EXPECT_TRUE(turned) << "the arrow is drawn as its picture stands, pointing up";
}

}  // namespace
