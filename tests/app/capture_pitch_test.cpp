// A windowed hunt started the way a player starts it begins with the view level, however the pointer
// capture moves the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/first_person_controller.h"
#include "engine/ui/widget.h"
#include "tests/support/harness.h"

namespace {

// The pointer as SDL's window keeps it: it stays where the player left it; locking (relative mode by
// warping) jumps it to the window's middle, and the jump is reported as relative motion; unlocking puts it
// back where the application last saw it, reported as a move.
class PointerLikeSdl final : public pe::Platform {
  public:
    pe::Input* input = nullptr;
    pe::Vec2 pointer{0};

    void MovePointer(pe::Vec2 to) {
        if (!input) return;
        if (cursorLocked_)
            input->InjectMouseMotion(to - pointer);
        else
            input->InjectMouseMove(to);
        pointer = to;
    }
    void SetCursorLocked(bool locked) override {
        const bool was = cursorLocked_;
        Platform::SetCursorLocked(locked);
        if (!input || locked == was) return;
        const pe::Vec2 middle(static_cast<float>(screenWidth_) / 2, static_cast<float>(screenHeight_) / 2);
        if (locked) {
            beforeLock_ = pointer;
            input->InjectMouseMotion(middle - pointer);
            pointer = middle;
        } else {
            pointer = beforeLock_;
            input->InjectMouseMove(pointer);
        }
    }

  private:
    pe::Vec2 beforeLock_{0};
};

pe::Vec2 CentreOf(support::Harness& h, const char* name) {
    pe::Object* o = h.Find(name);
    if (!o) return pe::Vec2(0);
    const auto& rect = o->GetComponent<pe::Widget>()->layout().screenRect;
    return pe::Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

TEST(PointerCapture, AHuntStartedWithClicksBeginsLevel) {
    PointerLikeSdl platform;
    support::Harness h({.startScene = content::kStartScene, .platform = &platform});
    platform.input = &h.input();
    ASSERT_TRUE(h.StepUntil([&] { return h.world().activeScene().name() == "menu"; }, 600));
    // Each click where the player's pointer is: it moves there first, then presses.
    auto click = [&](const char* name) {
        platform.MovePointer(CentreOf(h, name));
        h.Step();
        ASSERT_TRUE(h.Click(name)) << name;
    };
    click("PlayButton");
    ASSERT_TRUE(h.StepUntil([&] { return h.world().activeScene().name() == "Selection"; }, 600));
    h.Step(30);
    click("ToMissionsButton");
    h.Step(30);
    click("ToWeaponsButton");
    h.Step(30);
    click("PlayHuntButton");
    ASSERT_TRUE(h.StepUntil([&] { return h.Find("NextButton") != nullptr; }, 1200));
    h.Step(30);
    click("NextButton");  // low on the screen: a pointer parked there sits far below the view's middle
    ASSERT_TRUE(
        h.StepUntil([&] { return h.world().activeScene().name() == content::kMissionSceneNames[0]; }, 600));
    h.StepSeconds(2);

    pe::Object* player = h.Find(content::names::kPlayer);
    ASSERT_NE(player, nullptr);
    auto* look = player->GetComponentInChildren<pe::FirstPersonController>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(platform.cursorLocked()) << "the hunt captures the pointer";
    EXPECT_LT(std::abs(look->pitchDegrees()), 5.0f) << "the capture turned the view";

    // The player's own motion still turns it.
    platform.MovePointer(platform.pointer + pe::Vec2(0, 40));
    h.Step(3);
    EXPECT_GT(std::abs(look->pitchDegrees()), 0.5f) << "mouse look after the capture";
}

}  // namespace
