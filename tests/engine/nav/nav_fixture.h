#pragma once
// A headless world with a navigation service whose cache lives in a directory of the test's own, and the
// small pieces of geometry the navigation tests are built from.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_world.h"

namespace navtest {

using support::TempDir;

struct NavWorld : support::TestWorld {
    explicit NavWorld(const std::string& cacheDir, pe::NavigationOptions options = {});
    pe::NavigationWorld& nav;

    pe::Scene& Load(const std::function<void(pe::Scene&)>& build, std::string name = "test");
    // Steps at 60 frames a second until `done` holds (true) or `maxSeconds` have passed (false).
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);
};

// Square ground of `sizeM` centred on the origin: a height field with `spacingM` between samples, flat
// unless `heightAt(x, z)` says otherwise.
pe::NavMeshSource& AddGround(pe::Scene& s, float sizeM = 100, float spacingM = 2,
                             const std::function<float(float, float)>& heightAt = {});
// A box of walkable geometry (a wall, a platform) centred at `center`.
pe::Object& AddBox(pe::Scene& s, const pe::Vec3& center, const pe::Vec3& size, std::string name = "wall");
pe::NavAgent& AddAgent(pe::Scene& s, const pe::Vec3& at, std::string name = "agent");
// A carving (or baked) box obstacle standing on the ground at `at`.
pe::NavMeshObstacle& AddObstacle(pe::Scene& s, const pe::Vec3& at, const pe::Vec3& size, bool baked = false,
                                 std::string name = "obstacle");

float Horizontal(const pe::Vec3& a, const pe::Vec3& b);

}  // namespace navtest
