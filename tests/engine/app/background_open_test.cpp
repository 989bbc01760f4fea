// A window opened in the background: the world runs before it is there and draws once it is.
#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "tests/engine/app/window_fixture.h"

namespace {

class Counter : public pe::Component {
  public:
    int* updates = nullptr;
    void OnUpdate() override { ++*updates; }
};

class BackgroundWindow : public apptest::WindowTest {
  protected:
    void Start() {
        platform = pe::SdlPlatform::OpenInBackground(
            {.width = 320, .height = 240, .vsync = false, .highDpi = false, .hidden = true});
        ASSERT_NE(platform, nullptr);
        EXPECT_TRUE(platform->HasWindow()) << "a window is on its way";
        world = std::make_unique<pe::World>(*platform);
        input = &world->AddService(std::make_unique<pe::Input>());
        auto r = platform->CreateRenderer();
        ASSERT_NE(r, nullptr);
        renderer = &world->AddService<pe::Renderer>(std::move(r));
        renderer->settings.sky = false;  // settings made before the window reach the renderer drawing on it
        world->LoadSceneNow("t", [&](pe::Scene& s) {
            s.Create("counter").AddComponent<Counter>().updates = &updates;
            s.Create("camera").AddComponent<pe::Camera>().backgroundColor = pe::Color(1, 0, 0, 1);
        });
    }
    // Runs frames (as the game loop does, a little apart) until the renderer draws; false after 10 s.
    bool StepUntilDrawn() {
        for (int i = 0; i < 10000 && !renderer->HasOutput(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return renderer->HasOutput();
    }
    int updates = 0;
};

TEST_F(BackgroundWindow, TheWorldRunsWhileItOpensAndDrawsOnceItIsThere) {
    Start();
    // Asked for before the window exists (no SDL call yet); applied when it comes.
    platform->SetSleepTimeout(pe::SdlPlatform::kNeverSleep);
    platform->SetCursorVisible(false);
    platform->SetQualityLevel(0);
    EXPECT_EQ(platform->screenWidth(), 320);
    pe::LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "early.png").string())) << "no picture before the window";
    ASSERT_TRUE(StepUntilDrawn());
    EXPECT_GT(updates, 0);
    ASSERT_NE(platform->window(), nullptr);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the hidden cursor is hidden on the window too";
    EXPECT_EQ(platform->screenWidth(), 320);
    EXPECT_EQ(platform->screenHeight(), 240);
    EXPECT_EQ(platform->qualityLevel(), 0);
    EXPECT_FALSE(platform->vsync());

    const apptest::Picture shot = Shot();
    ASSERT_EQ(shot.width, 320);
    EXPECT_GT(shot.At(160, 120).x, 0.9f);
    EXPECT_LT(shot.At(160, 120).y, 0.1f);

    // Events reach the world through the attached window.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.windowID = SDL_GetWindowID(platform->window());
    SDL_PushEvent(&e);
    Step();
    EXPECT_TRUE(input->GetKeyDown(pe::Key::Escape));
}

TEST_F(BackgroundWindow, ClosedWhileStillOpening) {
    Start();
    Step();  // the opening starts with the first frame
    world.reset();
    platform.reset();  // waits for the opener and releases what it made
    SUCCEED();
}

TEST_F(BackgroundWindow, NoDisplayLeavesAWindowlessRunThatDrawsNothing) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    pe::LogCapture log;
    Start();
    Step();
    EXPECT_FALSE(platform->WaitForWindow());
    EXPECT_FALSE(platform->HasWindow());
    EXPECT_TRUE(log.Contains("running without a window"));
    Step(3);
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(renderer->HasOutput());
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "none.png").string()));
}

}  // namespace
