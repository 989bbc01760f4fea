// The help screen's page navigator, as the shipped scene builds it: which page shows, what the back
// history holds, and Back along it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menus/template_menus.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/menus/custom_menu_controller.h"
#include "tests/support/harness.h"

namespace {

struct HelpScreen {
    support::Harness h;
    HelpScreen() {
        EXPECT_TRUE(h.LoadScene(content::kHelpScene));
        h.Step(2);
    }
    CustomMenuController& menu() { return *CustomMenuController::Instance.get().Get(); }
    std::string Current() {
        const auto* item = menu().CurrentItem();
        return item ? item->Name : "(none)";
    }
    std::vector<std::string> History() {
        std::vector<std::string> names;
        for (int i : menu().lastItems()) names.push_back(menu().menuItems[static_cast<std::size_t>(i)].Name);
        return names;
    }
    // The pages whose panels are shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& item : menu().menuItems)
            if (item.panel && item.panel->activeSelf()) names.push_back(item.Name);
        return names;
    }
};

using Names = std::vector<std::string>;

TEST(CustomMenuController, ShowsTheCurrentPageAndRemembersTheWayTaken) {
    struct Case {
        Names visits;
        int backs;
        std::string current;
        Names history;
    };
    for (const Case& c : {
             Case{{}, 0, "Contents", {"Contents"}},
             Case{{"Controls", "Hunting", "Shop"}, 1, "Hunting", {"Contents", "Controls", "Hunting"}},
             Case{{"Controls", "Hunting", "Shop"}, 3, "Contents", {"Contents"}},
             // The same page entered twice in a row is remembered once.
             Case{{"Hunting", "Hunting"}, 0, "Hunting", {"Contents", "Hunting"}},
             // A name no page has, and an empty one, change nothing.
             Case{{"Controls", "Nowhere", ""}, 0, "Controls", {"Contents", "Controls"}},
             // With nothing left to go back to, Back stays where it is.
             Case{{}, 2, "Contents", {"Contents"}},
         }) {
        HelpScreen help;
        for (const std::string& page : c.visits) help.menu().SetState(page);
        for (int i = 0; i < c.backs; ++i) help.menu().OnBack();
        help.h.Step();
        const std::string visits = ::testing::PrintToString(c.visits) + " back x" + std::to_string(c.backs);
        EXPECT_EQ(help.Current(), c.current) << visits;
        EXPECT_EQ(help.History(), c.history) << visits;
        EXPECT_EQ(help.Shown(), Names{c.current}) << visits;
    }
}

// A page that is not remembered (opened over another) goes back to the page it was opened from, which
// stays remembered, rather than skipping past it.
TEST(CustomMenuController, BackFromAPageNotRememberedReturnsToTheOneBelow) {
    HelpScreen help;
    CustomMenuController::MenuItems note{.Name = "Note", .last = false};
    help.menu().menuItems.push_back(std::move(note));
    help.menu().SetState("Hunting");
    help.menu().SetState("Note");
    EXPECT_EQ(help.History(), (Names{"Contents", "Hunting"}));
    EXPECT_TRUE(help.menu().OnBack());
    EXPECT_EQ(help.Current(), "Hunting");
    EXPECT_EQ(help.History(), (Names{"Contents", "Hunting"}));
    EXPECT_TRUE(help.menu().OnBack());
    EXPECT_EQ(help.Current(), "Contents");
}

// Escape is Back; on the first page, where Back has nowhere to go, it leaves the help for the title.
TEST(CustomMenuController, EscapeGoesBackAndLeavesFromTheFirstPage) {
    HelpScreen help;
    ASSERT_TRUE(help.h.Click("HuntingButton"));
    help.h.Step(2);
    EXPECT_EQ(help.Current(), "Hunting");
    help.h.PressKey(pe::Key::Escape);
    help.h.Step(2);
    EXPECT_EQ(help.Current(), "Contents");
    EXPECT_EQ(help.h.world().activeScene().name(), content::kHelpScene);
    help.h.PressKey(pe::Key::Escape);
    EXPECT_TRUE(help.h.StepUntil([&] { return help.h.world().activeScene().name() == "menu"; }, 300));
}

}  // namespace
