// The first mission on a desktop window: the touch controls step aside for keys, mouse and pad, and a
// line of key help in the player's language stands in for them until the first shot.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/prefs_helper.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"
#include "game/weapons/fps_input_mobile_controller.h"
#include "game/weapons/touch_overlay.h"
#include "tests/support/harness.h"

namespace {

// A platform that claims to have a window and to be whatever runtime platform the test picks, so
// that one machine can play both desktop and phone.
class Window final : public pe::Platform {
  public:
    explicit Window(pe::RuntimePlatform p) { platform_ = p; }
    bool HasWindow() const override { return true; }
};

// The window is declared before the harness because members are built in order and destroyed in
// reverse: the harness takes the window's address and must not outlive it. Language, touch setting
// and mission are all in place before the scene loads.
struct DesktopHunt {
    Window window;
    support::Harness h;
    explicit DesktopHunt(pe::RuntimePlatform p = pe::RuntimePlatform::LinuxPlayer, bool touchSetting = false)
        : window(p), h({.platform = &window}) {
        window.SetSystemLanguage("German");
        if (touchSetting) PrefsHelper::SetBool(TouchOverlay::kSettingKey, true);
        TextTable::instance->Load();  // as the loading scene does before any hunt
        VnGameSetting::SetMap(0);
        VnGameSetting::SetThisLevel(0);
        EXPECT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
        h.StepSeconds(1);
    }
    // Judged by the layer's opacity, not only by whether it exists: a missing layer or an alpha of
    // 0.5 or less counts as hidden.
    bool TouchShown() {
        pe::Object* layer = h.Find("TouchLayer");
        return layer && layer->GetComponent<pe::CanvasGroup>()->alpha > 0.5f;
    }
    std::string Hints() {
        pe::Object* o = h.Find("KeyHints");
        return o ? o->GetComponent<pe::Label>()->text : "(hidden)";
    }
};

TEST(DesktopControls, TheWindowHidesTheTouchControlsAndHelpsWithTheKeysUntilTheFirstShot) {
    DesktopHunt hunt;
    EXPECT_FALSE(hunt.TouchShown());
    EXPECT_NE(hunt.h.Find("AmmoLabel"), nullptr) << "the ammunition stays in view";
    // With position 0, rfind matches only at the start of the text, so the result is 0 when the
    // line begins with these words; the rest of the line is left open.
    EXPECT_EQ(hunt.Hints().rfind("WASD gehen", 0), 0u) << hunt.Hints();

    // A gamepad: the same line names its buttons.
    hunt.h.input().InjectGamepadConnected(0, "pad");
    hunt.h.Step(2);
    EXPECT_EQ(hunt.Hints().rfind("Linker Stick gehen", 0), 0u) << hunt.Hints();

    // Reports a shot directly, without firing a weapon.
    FPSInputMobileController::OnShot();
    hunt.h.Step(2);
    EXPECT_EQ(hunt.Hints(), "(hidden)") << "the first shot ends the help";

    // A finger on the screen brings the touch controls back.
    hunt.h.input().InjectTouchDown(1, pe::Vec2(400, 300));
    hunt.h.Step(2);
    EXPECT_TRUE(hunt.TouchShown());
}

TEST(DesktopControls, TheTouchControlsShowOnAPhoneOrWhenTheSettingAsks) {
    struct Case {
        const char* what;
        pe::RuntimePlatform platform;
        bool setting;
    };
    // Either reason is enough alone: Android without the setting, or the setting on a Linux
    // desktop.
    for (Case c : {Case{"a phone", pe::RuntimePlatform::Android, false},
                   Case{"the setting on", pe::RuntimePlatform::LinuxPlayer, true}}) {
        DesktopHunt hunt(c.platform, c.setting);
        EXPECT_TRUE(hunt.TouchShown()) << c.what;
        EXPECT_EQ(hunt.Hints(), "(hidden)") << c.what << ": no key help over the touch controls";
    }
}

// At the smallest window we support and on a wide phone no two touch controls overlap.
TEST(DesktopControls, TheTouchControlsDoNotOverlapFrom800x600To2340x1080) {
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
        DesktopHunt hunt(pe::RuntimePlatform::Android);
        // The size changes after the scene is up, so two frames are run to let the layout follow
        // before the rectangles are read.
        hunt.window.SetScreenSize(w, hgt);
        hunt.h.Step(2);
        std::vector<std::pair<std::string, pe::Rect>> boxes;
        for (const char* name : {"MoveStick", "LookStick", "ShotButton", "ZoomButton", "RunButton",
                                 "AmmoBack", "Magnification", "PauseButton"}) {
            pe::Object* o = hunt.h.Find(name);
            ASSERT_NE(o, nullptr) << name;
            boxes.emplace_back(name, o->GetComponent<pe::Widget>()->layout().screenRect);
        }
        // Starting j after i takes each pair once and never a box with itself: eight boxes give 28
        // pairs.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const pe::Rect &a = boxes[i].second, &b = boxes[j].second;
                // Two boxes are apart as soon as one ends before the other starts on either axis.
                // Equal edges pass: a box ending at x 100 and one starting at 100 only touch.
                const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() ||
                                   b.yMax() <= a.yMin();
                EXPECT_TRUE(apart) << boxes[i].first << " and " << boxes[j].first << " at " << w << "x"
                                   << hgt;
            }
    }
}

}  // namespace
