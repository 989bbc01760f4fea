// The harness and the script runner click buttons the way a player's pointer would.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

// Both clicks run in one scene and only the cover's active state differs between them, so the
// second refusal comes from what is drawn on top.
TEST(Click, ThroughThePointerOnlyWhenTheButtonCanBeReached) {
    support::Harness h({.installContent = false});
    int clicks = 0;
    pe::Object* cover = nullptr;
    h.Build("menu", [&](pe::Scene& s) {
        auto& root = s.Create("UI");
        root.AddComponent<pe::UIRoot>();
        auto& play = s.Create("Play", &root);
        play.AddComponent<pe::Image>();
        play.AddComponent<pe::Button>().onClick.Add([&] { ++clicks; });
        cover = &s.Create("Cover", &root);
        cover->AddComponent<pe::Image>().sizeDelta = {400, 400};
        cover->SetActive(false);
    });
    // Layout is done at the end of a frame, so one frame runs before the first click.
    h.Step();
    std::ostringstream out, err;
    support::ScriptRunner runner(h, out, err);
    EXPECT_EQ(runner.RunText("click Play\n"), 0) << err.str();
    EXPECT_EQ(clicks, 1);

    cover->SetActive(true);  // drawn over the button now
    h.Step();
    EXPECT_EQ(runner.RunText("click Play\n"), 1);
    // The count stays at 1: a refused click must not reach onClick.
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(err.str().find("click Play: "), std::string::npos);
    // A missing object gives 1 as well; 2 is kept for lines that are malformed.
    EXPECT_EQ(runner.RunText("click Nowhere\n"), 1);
}

}  // namespace
