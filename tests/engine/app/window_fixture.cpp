/*
 * Renders into a hidden window on SDL's offscreen driver and reads the picture back through a PNG
 * on disk. SetUp picks the driver and makes a scratch directory. Open then builds the platform,
 * world, input and renderer, and Step and Shot work through the pointers it leaves, so a test
 * calls Open first.
 */
#include "tests/engine/app/window_fixture.h"

#include <stb/stb_image.h>

namespace apptest {

pe::Color Picture::At(int x, int y) const {
    // Rows are packed without padding, four bytes a pixel: in a picture 320 wide, (2, 1) starts at
    // byte (320 + 2) * 4 = 1288. Nothing checks the range.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return pe::Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

Picture ReadPng(const std::string& path) {
    Picture p;
    int channels = 0;
    // The 4 forces RGBA output; channels gets the file's own count, so it must not be used to size
    // the copy.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return Picture{};
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

void WindowTest::SetUp() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    dir = std::filesystem::temp_directory_path() /
          ("pe_app_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
}

void WindowTest::TearDown() {
    // The world was built on *platform, so it has to go first.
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
