/*
 * Sets up the navigation tests' world and fills its scenes. The constructor puts the cache
 * directory into the options before the service is created, Load hands a build function to the
 * base class, and the free functions create objects with one navigation component for that build
 * function to use. They return references to what they made, so a test can keep hold of it.
 */
#include "tests/engine/nav/nav_fixture.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace navtest {

namespace {
pe::NavigationOptions WithCacheDir(pe::NavigationOptions o, const std::string& dir) {
    o.cacheDirectory = dir;
    return o;
}
}  // namespace

NavWorld::NavWorld(const std::string& cacheDir, pe::NavigationOptions options)
    : TestWorld({.fixedDeltaTime = 1.0f / 60}),
      nav(Add<pe::NavigationWorld>(WithCacheDir(std::move(options), cacheDir))) {
    pe::Log::SetQuiet(true);
}

pe::Scene& NavWorld::Load(const std::function<void(pe::Scene&)>& build, std::string name) {
    return Build(build, std::move(name));
}

bool NavWorld::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    // The limit becomes a count of steps at the 1/60 s set in the constructor, cut down to a whole
    // number: 2.5 s gives 150 steps. Both 60s have to change together.
    return TestWorld::StepUntil(done, static_cast<int>(maxSeconds * 60));
}

pe::NavMeshSource& AddGround(pe::Scene& s, float sizeM, float spacingM,
                             const std::function<float(float, float)>& heightAt) {
    pe::Object& o = s.Create("ground");
    o.SetPosition(pe::Vec3(-sizeM / 2, 0, -sizeM / 2));
    // One sample more than there are cells, because both edges carry one: 100 m at 2 m gives 51.
    // Rounding keeps a quotient just below a whole number from losing a row.
    const int n = static_cast<int>(std::round(sizeM / spacingM)) + 1;
    std::vector<float> heights(static_cast<std::size_t>(n * n), 0.0f);
    if (heightAt)
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                heights[static_cast<std::size_t>(z * n + x)] =
                    heightAt(x * spacingM - sizeM / 2, z * spacingM - sizeM / 2);
    auto& src = o.AddComponent<pe::NavMeshSource>();
    src.SetHeightField(n, n, spacingM, spacingM, std::move(heights));
    return src;
}

pe::Object& AddBox(pe::Scene& s, const pe::Vec3& center, const pe::Vec3& size, std::string name) {
    pe::Object& o = s.Create(std::move(name));
    o.SetPosition(center);
    o.AddComponent<pe::NavMeshSource>().SetBox(size);
    return o;
}

pe::NavAgent& AddAgent(pe::Scene& s, const pe::Vec3& at, std::string name) {
    pe::Object& o = s.Create(std::move(name));
    o.SetPosition(at);
    return o.AddComponent<pe::NavAgent>();
}

pe::NavMeshObstacle& AddObstacle(pe::Scene& s, const pe::Vec3& at, const pe::Vec3& size, bool baked,
                                 std::string name) {
    pe::Object& o = s.Create(std::move(name));
    o.SetPosition(at);
    auto& ob = o.AddComponent<pe::NavMeshObstacle>();
    ob.size = size;
    ob.bakeIntoMesh = baked;
    return ob;
}

float Horizontal(const pe::Vec3& a, const pe::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace navtest
