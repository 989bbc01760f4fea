// The README's screenshots: content/scripts/screens_tour.txt played in an offscreen window, the way a
// player gets to each screen, and what each picture must show.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    float r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    static Picture Load(const fs::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
        if (!data) return p;
        p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
        stbi_image_free(data);
        return p;
    }
    Rgb At(int x, int y) const {
        const unsigned char* q = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f};
    }
    // The share of the pixels in [x0, x1) x [y0, y1) (from the top left) that pass `test`.
    double Share(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return static_cast<double>(n) / ((x1 - x0) * (y1 - y0));
    }
};

// The colours of the game's interface kit.
bool ButtonBrown(Rgb c) { return c.r > 0.3f && c.r > c.g + 0.05f && c.g > c.b + 0.05f && c.r < 0.75f; }
bool TitleYellow(Rgb c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.55f; }
bool PanelDark(Rgb c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }
bool Sky(Rgb c) { return c.b > 0.6f && c.b > c.r + 0.15f; }
bool Grass(Rgb c) { return c.g > c.r && c.g > c.b + 0.1f; }
// The Triceratops's orange frill and feet: nothing else in the valley is that colour.
bool Orange(Rgb c) { return c.r > 0.5f && c.r > 1.5f * c.g && c.b < 0.35f; }

struct Tour {
    support::TempDir temp{"primeval-screens"};
    fs::path dir = temp.path();
    int exitCode = -1;
    std::string output;
    bool windowed = false;

    explicit Tour(const std::string& script = "screens_tour.txt") {
        fs::create_directories(dir / "docs");
        const std::string cmd = "cd '" + dir.string() +
                                "' && SDL_VIDEODRIVER=offscreen " PRIMEVAL_BINARY
                                " --size 1280x720 --fixed-step --data-dir data --script " PRIMEVAL_SOURCE_DIR
                                "/content/scripts/" +
                                script + " 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return;
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), buf.size(), pipe)) output += buf.data();
        const int status = pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        windowed = output.find("renderer: ") != std::string::npos &&
                   output.find("drawing nothing") == std::string::npos &&
                   output.find("no window could be opened") == std::string::npos;
    }
    ~Tour() { fs::remove_all(dir); }
    Picture Shot(const char* name) const { return Picture::Load(dir / "docs" / name); }
};

#define REQUIRE_SHOT(tour, picture, name)                    \
    const Picture picture = (tour).Shot(name);               \
    ASSERT_EQ(picture.width, 1280) << name << " is missing"; \
    ASSERT_EQ(picture.height, 720) << name

// One run of the tour takes all the pictures; each screen's checks follow.
TEST(Screens, TheTourShowsTheMenuTheBriefingTheHuntAndTheWin) {
    const Tour tour;
    if (!tour.windowed)
        GTEST_SKIP() << "no OpenGL context could be made in an offscreen window; the run said:\n"
                     << tour.output;
    ASSERT_EQ(tour.exitCode, 0) << tour.output;
    {
        SCOPED_TRACE("the main menu");
        REQUIRE_SHOT(tour, p, "menu.png");
        EXPECT_GT(p.Share(480, 290, 800, 350, ButtonBrown), 0.5) << "the play button";
        EXPECT_GT(p.Share(480, 390, 800, 440, ButtonBrown), 0.5) << "the settings button";
        EXPECT_GT(p.Share(390, 100, 890, 155, TitleYellow), 0.15) << "the title's letters";
        // Behind the buttons lies the living valley: green ground under the veil, no flat dark field.
        EXPECT_GT(p.Share(0, 610, 1280, 720, [](Rgb c) { return c.g > c.r && c.g > c.b && c.g > 0.2f; }), 0.8)
            << "the valley's ground below the buttons";
    }
    for (const char* panel : {"selection_location.png", "selection_mission.png", "selection_weapon.png"}) {
        SCOPED_TRACE(panel);
        REQUIRE_SHOT(tour, p, panel);
        const bool weapons = std::string(panel) == "selection_weapon.png";
        // The weapon panel's heading stands left of its weapon and backpack tabs.
        EXPECT_GT(
            weapons ? p.Share(280, 130, 520, 160, TitleYellow) : p.Share(510, 130, 770, 160, TitleYellow),
            0.08)
            << "the panel's heading";
        if (weapons) {
            EXPECT_GT(p.Share(930, 130, 1080, 160, ButtonBrown), 0.5) << "the backpacks tab";
        }
        EXPECT_GT(p.Share(680, 535, 1000, 585, ButtonBrown), 0.5) << "the way on (or the start of the hunt)";
        EXPECT_GT(p.Share(30, 640, 240, 690, ButtonBrown), 0.5) << "the way back";
        if (weapons)
            EXPECT_GT(p.Share(530, 268, 595, 285, ButtonBrown), 0.4)
                << "the rifle's stock on the centred card";
        else
            EXPECT_GT(p.Share(520, 200, 760, 240, Sky), 0.8) << "the sky of the centred card's picture";
    }
    {
        SCOPED_TRACE("the rifle hunts' shop");
        REQUIRE_SHOT(tour, p, "store.png");
        EXPECT_GT(p.Share(540, 25, 740, 65, TitleYellow), 0.08) << "the heading";
        EXPECT_GT(p.Share(440, 160, 580, 185, ButtonBrown), 0.08) << "the rifle on the centred weapon card";
        EXPECT_GT(p.Share(440, 320, 580, 360, Sky), 0.6) << "the sky of the centred location's picture";
        EXPECT_GT(p.Share(220, 510, 320, 560, Sky), 0.5) << "the first level's icon";
        EXPECT_GT(p.Share(1030, 640, 1240, 690, ButtonBrown), 0.5) << "the start of the hunt";
        EXPECT_GT(p.Share(30, 640, 240, 690, ButtonBrown), 0.5) << "the way back";
    }
    {
        SCOPED_TRACE("the briefing");
        REQUIRE_SHOT(tour, p, "briefing.png");
        EXPECT_GT(p.Share(540, 75, 740, 115, TitleYellow), 0.15) << "the mission's title";
        EXPECT_GT(p.Share(320, 250, 960, 480, PanelDark), 0.95) << "the panel behind the goals";
        // The goal rows: light text on the panel.
        EXPECT_GT(p.Share(355, 175, 540, 245, [](Rgb c) { return c.r > 0.7f && c.g > 0.7f; }), 0.05)
            << "the goals' text";
        EXPECT_GT(p.Share(370, 568, 910, 612, ButtonBrown), 0.5) << "the start button";
    }
    {
        SCOPED_TRACE("the hunt");
        REQUIRE_SHOT(tour, p, "hunt.png");
        EXPECT_GT(p.Share(340, 120, 940, 200, Sky), 0.9) << "sky above the trees";
        // A view turned up to the sky (the pointer parked at the start of the hunt used to do that) has
        // no meadow here.
        EXPECT_GT(p.Share(0, 400, 500, 430, Grass), 0.6) << "the meadow left of the rifle";
        // Its orange feet, half of them in the body's own shadow: a few hundred pixels where none were.
        EXPECT_GT(p.Share(400, 300, 720, 420, Orange), 0.004) << "the Triceratops in front of the hunter";
        EXPECT_GT(p.Share(1205, 22, 1260, 75, ButtonBrown), 0.4) << "the pause button";
        // A desktop window plays with keys and mouse: no touch buttons over the view (the shot button was a
        // light disc right of the rifle), and the key help along the foot instead.
        auto light = [](Rgb c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.7f; };
        EXPECT_LT(p.Share(1070, 460, 1190, 580, light), 0.1) << "no shot button";
        EXPECT_GT(p.Share(250, 618, 650, 656, light), 0.03) << "the key help";
    }
    {
        SCOPED_TRACE("the win panel");
        REQUIRE_SHOT(tour, p, "win.png");
        EXPECT_GT(p.Share(470, 160, 810, 200, TitleYellow), 0.1) << "\"Mission complete\"";
        // Each number beside its caption: the reward counted down into the gold.
        auto light = [](Rgb c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.7f; };
        EXPECT_GT(p.Share(600, 222, 700, 248, light), 0.05) << "the caption \"Reward\"";
        EXPECT_GT(p.Share(705, 222, 735, 250, TitleYellow), 0.05) << "the counted-down reward";
        EXPECT_GT(p.Share(600, 335, 680, 362, light), 0.05) << "the caption \"Stars\"";
        EXPECT_GT(p.Share(395, 150, 460, 450, [](Rgb c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; }),
                  0.9)
            << "the panel";
        // Four stars of five: three for the time left, one for not missing.
        auto gold = [](Rgb c) { return c.r > 0.85f && c.g > 0.55f && c.b < 0.3f; };
        EXPECT_GT(p.Share(505, 378, 720, 414, gold), 0.15) << "four lit stars";
        EXPECT_LT(p.Share(735, 378, 770, 414, gold), 0.02) << "the fifth star unlit";
        EXPECT_GT(p.Share(395, 490, 615, 530, ButtonBrown), 0.5) << "the next button, inside the panel";
        EXPECT_GT(p.Share(665, 490, 885, 530, ButtonBrown), 0.5) << "the menu button, inside the panel";
    }
}

// The route the tour takes, headless: the briefing's start button, clicked, leaves the hunt at full speed
// (the briefing's last update used to take it back to 1 %).
TEST(Screens, TheBriefingsStartButtonStartsTheHuntAtFullSpeed) {
    const support::TempDir temp("primeval-route");
    const fs::path& dir = temp.path();
    const fs::path script = dir / "route.txt";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "seconds 2\nclick PlayButton\nseconds 2\nclick ToMissionsButton\nframes 30\nclick ToWeaponsButton\n"
        "frames 30\nclick PlayHuntButton\n"
        "seconds 2\nexpect-timescale 0.01\nclick NextButton\nframes 2\nexpect-active Briefing false\n"
        "expect-timescale 1\nseconds 2\nexpect-text TimeLabel 03:57\n",
        f);
    std::fclose(f);
    const std::string cmd = std::string(PRIMEVAL_BINARY) + " --headless --fixed-step --data-dir '" +
                            (dir / "route-data").string() + "' --script '" + script.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), buf.size(), pipe)) output += buf.data();
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    fs::remove_all(dir);
}

// One hunt frame at the lowest and the highest quality level: the lowest is drawn at half the window's
// size and scaled up (soft edges), in closer fog and without shadows; the highest has the sun's shadows on
// the ground. The interface over both is the same, drawn at full size.
TEST(Screens, TheLowestAndHighestQualityDrawOneHuntFrameDifferently) {
    const Tour tour("quality_screens.txt");
    if (!tour.windowed) GTEST_SKIP() << "no offscreen GL window here";
    ASSERT_EQ(tour.exitCode, 0) << tour.output;
    REQUIRE_SHOT(tour, low, "hunt_quality_lowest.png");
    REQUIRE_SHOT(tour, high, "hunt_quality_highest.png");
    auto differing = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb a = low.At(x, y), b = high.At(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f ? 1 : 0;
            }
        return static_cast<double>(n) / ((x1 - x0) * (y1 - y0));
    };
    EXPECT_GT(differing(0, 150, 1280, 560), 0.2) << "the view itself";
    EXPECT_LT(differing(1205, 22, 1260, 75), 0.05) << "the pause button";
    EXPECT_LT(differing(590, 20, 690, 55), 0.05) << "the clock";
    // The truck's shadow on the grass in front of its wheels, only at the highest level.
    auto shade = [](Rgb c) { return c.g > c.b && c.g < 0.45f && c.r < 0.3f; };
    EXPECT_GT(high.Share(860, 440, 940, 470, shade), 0.3) << "the truck's shadow";
    EXPECT_LT(low.Share(860, 440, 940, 470, shade), 0.05) << "no shadows at the lowest level";
}

}  // namespace
