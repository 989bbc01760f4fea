/*
 * Gives tests a hidden window with a world and a renderer, steps it by a fixed 1/60 s a frame and
 * reads its picture back through a PNG on disk. SetUp chooses the driver and makes the directory
 * before Open and Shot need them. TearDown drops the world first, because it was built on the
 * platform.
 */
#include "tests/engine/app/window_fixture.h"

#include <stb/stb_image.h>

namespace apptest {

pe::Color Picture::At(int x, int y) const {
    // Four bytes a pixel, row after row: at width 320, (2, 1) starts at byte (320 + 2) * 4 = 1288.
    // x and y must lie inside the picture.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return pe::Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

std::shared_ptr<pe::Mesh> Cube() {
    auto m = std::make_shared<pe::Mesh>();
    const pe::Vec3 n[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const pe::Vec3& f : n) {
        // u must not be parallel to f, or the cross product would be zero; so the two y faces take
        // x and the others y.
        pe::Vec3 u = std::abs(f.y) > 0.5f ? pe::Vec3(1, 0, 0) : pe::Vec3(0, 1, 0);
        pe::Vec3 v = glm::cross(f, u);
        auto base = static_cast<uint32_t>(m->vertices.size());
        for (pe::Vec3 p : {f - u - v, f + u - v, f + u + v, f - u + v}) m->vertices.push_back({p * 0.5f, f});
        m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    m->Changed();
    return m;
}

Picture ReadPng(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument forces four channels whatever the file holds, so the copy below can count
    // on width * height * 4 bytes.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return Picture{};
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

void WindowTest::SetUp() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process id and test name keep test processes running side by side out of each other's
    // files.
    dir = std::filesystem::temp_directory_path() /
          ("pe_app_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
}

void WindowTest::TearDown() {
    world.reset();
    platform.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void WindowTest::Open(int width, int height, bool gles) {
    platform = pe::SdlPlatform::Open(
        {.width = width, .height = height, .vsync = false, .highDpi = false, .hidden = true, .gles = gles});
    ASSERT_NE(platform, nullptr) << "the offscreen driver should always give a window";
    world = std::make_unique<pe::World>(*platform);
    input = &world->AddService(std::make_unique<pe::Input>());
    auto r = platform->CreateRenderer();
    ASSERT_NE(r, nullptr);
    renderer = &world->AddService<pe::Renderer>(std::move(r));
}

void WindowTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(1.0 / 60);
}

Picture WindowTest::Shot() {
    const std::string path = (dir / "shot.png").string();
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    return ReadPng(path);
}

}  // namespace apptest
