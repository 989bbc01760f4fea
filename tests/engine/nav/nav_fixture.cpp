/*
 * Sets up the world, scratch directory and simple geometry for the navigation tests, and drives
 * simulated time. NavWorld puts the given directory into the navigation options and hands the
 * service to the world, keeping only a reference. The Add functions place an object, attach one
 * component and return a reference to one of the two, so a test can still adjust it inside the
 * build callback. Step advances time in frames of 1/60 s, the same length as the world's fixed
 * step.
 */
#include "tests/engine/nav/nav_fixture.h"

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace navtest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, and the counter separates
    // directories within one process.
    path_ = (fs::temp_directory_path() /
             ("pe-nav-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    // Process ids get reused, so a killed run may have left a directory of this name.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code does not throw on a filesystem error; an exception leaving a
    // destructor would end the process.
    fs::remove_all(path_, ec);
}

namespace {
pe::NavigationOptions WithCacheDir(pe::NavigationOptions o, const std::string& dir) {
    o.cacheDirectory = dir;
    return o;
}
}  // namespace

NavWorld::NavWorld(const std::string& cacheDir, pe::NavigationOptions options)
    : world(platform, {.fixedDeltaTime = 1.0f / 60}),
      nav(world.AddService(
          std::make_unique<pe::NavigationWorld>(WithCacheDir(std::move(options), cacheDir)))) {
    pe::Log::SetQuiet(true);
}

pe::Scene& NavWorld::Load(const std::function<void(pe::Scene&)>& build, std::string name) {
    return world.LoadSceneNow(std::move(name), build);
}

void NavWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
}

bool NavWorld::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        // Checked before each step and once more after the last, so a condition that already holds
        // costs no frame and one met by the final frame still counts.
        if (done()) return true;
        Step();
    }
    return done();
}

pe::NavMeshSource& AddGround(pe::Scene& s, float sizeM, float spacingM,
                             const std::function<float(float, float)>& heightAt) {
    pe::Object& o = s.Create("ground");
    o.SetPosition(pe::Vec3(-sizeM / 2, 0, -sizeM / 2));
    // Samples sit on both edges: 40 m at 2 m spacing needs 21 a side. The field spans (n - 1) *
    // spacingM, which equals sizeM only when that is a multiple of the spacing.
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
