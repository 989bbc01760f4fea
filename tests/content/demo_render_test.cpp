// The demo scene in a real (offscreen) window: what a player would see in its first second.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "content/art/demo_scene.h"
#include "engine/anim/anim.h"
#include "engine/app/sdl_platform.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    pe::Color At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return pe::Color(p[0], p[1], p[2], 255) / 255.0f;
    }
    // The share of pixels in [x0, x1) x [y0, y1) (from the top left) that pass `test`.
    template <typename F>
    int Count(int x0, int y0, int x1, int y1, F test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

TEST(DemoScene, ShowsSkyTerrainDinosaursAndThePanel) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto platform = pe::SdlPlatform::Open(
        {.width = 1280, .height = 720, .vsync = false, .highDpi = false, .hidden = true});
    ASSERT_NE(platform, nullptr);
    pe::World world(*platform);
    world.AddService(std::make_unique<pe::Input>());
    world.AddService(std::make_unique<pe::UISystem>());
    world.AddService(std::make_unique<pe::AnimatorSystem>());
    auto& renderer = world.AddService<pe::Renderer>(platform->CreateRenderer());
    world.LoadSceneNow(content::kDemoScene, content::BuildDemoScene);
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
    EXPECT_LT(renderer.stats().drawCalls, 200);

    const auto path =
        std::filesystem::temp_directory_path() / ("pe_demo_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer.SaveScreenshot(path.string()));
    Shot s;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &s.width, &s.height, &channels, 4);
    ASSERT_NE(data, nullptr);
    s.rgba.assign(data, data + static_cast<std::size_t>(s.width) * s.height * 4);
    stbi_image_free(data);
    std::filesystem::remove(path);
    ASSERT_EQ(s.width, 1280);
    ASSERT_EQ(s.height, 720);

    // The top tenth, right of the panel, is mostly sky: blue above red.
    const int skyArea = (1280 - 420) * 72;
    int sky = s.Count(420, 0, 1280, 72, [](pe::Color c) { return c.z > c.x + 0.1f && c.z > 0.5f; });
    EXPECT_GT(sky, skyArea * 8 / 10) << "sky pixels in the top band";

    // The bottom tenth is ground: greens and browns, never sky blue.
    const int groundArea = 1280 * 72;
    int ground = s.Count(0, 648, 1280, 720, [](pe::Color c) { return c.y > c.z && c.x > c.z * 0.9f; });
    EXPECT_GT(ground, groundArea * 9 / 10) << "terrain pixels in the bottom band";

    // The Concavenator's red-orange hide stands out from every colour of the landscape.
    int dinosaur = s.Count(0, 216, 1280, 504,
                           [](pe::Color c) { return c.x > 0.3f && c.x > 1.7f * c.y && c.x > 2.2f * c.z; });
    EXPECT_GT(dinosaur, 150) << "dinosaur pixels in the middle band";

    // The title's warm yellow letters on the dark panel.
    int title =
        s.Count(50, 42, 360, 92, [](pe::Color c) { return c.x > 0.85f && c.y > 0.7f && c.z < 0.55f; });
    EXPECT_GT(title, 300) << "title text pixels";
    int panel = s.Count(40, 40, 370, 160, [](pe::Color c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.3f; });
    EXPECT_GT(panel, 10000) << "the dark panel behind the text";
}

}  // namespace
