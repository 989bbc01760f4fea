// The readability check behind the script's expect-readable, on a screen of labels built for each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "tests/support/harness.h"
#include "tests/support/readability.h"

namespace {

using pe::Vec2;

// The defaults describe a plainly readable label, so a case spells out only what it changes.
struct Text {
    const char* text;
    Vec2 position;  // design units from the screen's centre (720 units high)
    int fontSize = 24;
    float alpha = 1;
};

// Lays the texts out as labels in an otherwise empty scene and returns what the check reports. The
// screen is 720 pixels high, so one design unit is one pixel here. The size given to the check
// must match the one set on the platform.
std::vector<std::string> Problems(const std::vector<Text>& texts) {
    support::Harness h({.installContent = false});
    h.platform().SetScreenSize(1280, 720);
    h.Build("labels", [&](pe::Scene& s) {
        pe::Object& root = s.Create("root");
        root.AddComponent<pe::UIRoot>();
        for (const Text& t : texts) {
            auto& label = s.Create(t.text, &root).AddComponent<pe::Label>();
            label.text = t.text;
            label.fontSize = t.fontSize;
            label.wrap = false;
            label.color.w = t.alpha;
            label.Place(Vec2(0.5f), t.position, Vec2(200, 40));
        }
    });
    // The labels go through one step before they are checked.
    h.Step();
    return support::ReadabilityProblems(h.world(), 1280, 720);
}

TEST(Readability, FindsTextOffTheScreenTooSmallOrRunningIntoOtherText) {
    struct Case {
        const char* what;
        std::vector<Text> texts;
        std::string problem;  // a piece of the one problem expected; empty: none
    };
    // The screen's edges lie 640 units right of the centre and 360 below it. "Gold 1200" at 630
    // starts from a point just inside the edge but spills over it, while "Next" at -370 is already
    // past the bottom. Overlap counts between different texts; the same text 2 units away passes
    // as a shadow. Zero alpha exempts a label even at 900.
    const std::vector<Case> cases = {
        {"a clear screen", {{"Play", {0, 0}}, {"Exit", {0, -80}}}, ""},
        {"past the right edge", {{"Gold 1200", {630, 0}}}, "runs off the screen"},
        {"below the bottom", {{"Next", {0, -370}}}, "runs off the screen"},
        {"too small", {{"Mission 1", {0, 0}, 9}}, "px high"},
        {"two texts in one place", {{"Play", {0, 0}}, {"Shop", {10, 4}}}, "runs into"},
        {"a shadow under its own text", {{"Win", {0, 0}}, {"Win", {2, -2}}}, ""},
        {"faded out, off the screen", {{"Hidden", {900, 0}, 24, 0}}, ""},
    };
    for (const Case& c : cases) {
        const auto problems = Problems(c.texts);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
        } else {
            // Exactly one, so a case cannot trip a second rule unnoticed. It must be an ASSERT,
            // because front() on an empty list is undefined.
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_NE(problems.front().find(c.problem), std::string::npos)
                << c.what << ": " << problems.front();
        }
    }
}

// An open panel keeps its own widgets inside its frame and nothing else on top: a caption hanging over
// its edge, or an icon of the playing screen drawn over it, is reported; a backdrop under it is not.
TEST(Readability, FindsWidgetsOutsideTheirPanelAndAnythingDrawnOverAnOpenPanel) {
    struct Case {
        const char* what;
        Vec2 captionAt;    // the panel's caption, from the panel's centre (the panel is 400 x 300)
        bool iconOver;     // an icon of another layer, drawn after the panel, on its corner
        float panelAlpha;  // a faded-out panel is not open
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"a caption inside, nothing over it", {0, 100}, false, 1, ""},
        {"the caption below the panel's foot", {0, -170}, false, 1, "reaches outside its panel WinPanel"},
        {"an icon drawn over it",
         {0, 100},
         true,
         1,
         "Paw (580, 170)-(640, 230) is drawn over the open panel"},
        {"the panel faded out", {0, -170}, true, 0, ""},
    };
    for (const Case& c : cases) {
        support::Harness h({.installContent = false});
        h.platform().SetScreenSize(1280, 720);
        h.Build("panels", [&](pe::Scene& s) {
            pe::Object& root = s.Create("root");
            root.AddComponent<pe::UIRoot>();
            auto& under = s.Create("Backdrop", &root).AddComponent<pe::Image>();
            under.Place(Vec2(0.5f), Vec2(0), Vec2(1280, 720));
            auto& panel = s.Create("WinPanel", &root).AddComponent<pe::Image>();
            panel.Place(Vec2(0.5f), Vec2(0), Vec2(400, 300));
            panel.color.w = c.panelAlpha;
            auto& caption = s.Create("Caption", &panel.object()).AddComponent<pe::Label>();
            caption.text = "Mission complete";
            caption.color.w = c.panelAlpha;
            caption.Place(Vec2(0.5f), c.captionAt, Vec2(300, 40));
            if (c.iconOver)
                s.Create("Paw", &root).AddComponent<pe::Image>().Place(Vec2(0.5f), Vec2(-30, 160), Vec2(60));
        });
        h.Step();
        const auto problems = support::ReadabilityProblems(h.world(), 1280, 720);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.what << ": " << (problems.empty() ? "" : problems.front());
            EXPECT_NE(problems.front().find(c.problem), std::string::npos)
                << c.what << ": " << problems.front();
        }
    }
}

}  // namespace
