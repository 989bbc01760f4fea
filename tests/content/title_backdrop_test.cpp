// The title screen's living backdrop: the menu comes up alone, the valley is built behind it on the next
// frame, its dinosaurs walk, and the menu's dark image thins to a veil.
#include <gtest/gtest.h>

#include "content/art/title_backdrop.h"
#include "content/art/waypoint_walker.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tests/support/harness.h"

namespace {

TEST(TitleBackdrop, TheValleyComesAliveBehindTheTitleMenu) {
    support::Harness h;
    ASSERT_TRUE(h.LoadScene("menu"));
    h.Step();
    auto* backdrop = h.world().FindObjectOfType<content::TitleBackdrop>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FALSE(backdrop->built()) << "the first frame shows the menu alone";
    ASSERT_NE(backdrop->veil.Get(), nullptr) << "the menu's backdrop image was not found";
    h.Step();
    ASSERT_TRUE(backdrop->built());
    EXPECT_NE(pe::Camera::Main(h.world()), nullptr);
    auto walkers = h.world().FindObjectsOfType<content::WaypointWalker>();
    ASSERT_FALSE(walkers.empty());
    const pe::Vec3 before = walkers.front()->object().position();
    h.StepSeconds(2);
    EXPECT_GT(glm::length(walkers.front()->object().position() - before), 0.5f)
        << "the dinosaurs stand still";
    EXPECT_NEAR(backdrop->veil->color.w, backdrop->veilAlpha, 1e-3f);
}

}  // namespace
