// The window's events reach components and the input state.
#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "tests/engine/app/window_fixture.h"

namespace {

// Writes each application callback as a word into a vector owned by the fixture, so the tests can
// compare both which callbacks ran and in what order.
class Journal : public pe::Component {
  public:
    std::vector<std::string>* log = nullptr;
    void OnAppPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnAppFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnAppQuit() override { log->push_back("quit"); }
};

class Events : public apptest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Opening comes before the scene, because it makes the world that the scene is loaded
        // into.
        Open();
        world->LoadSceneNow("t", [&](pe::Scene& s) { s.Create("j").AddComponent<Journal>().log = &log; });
    }
    // Only queues the event; nothing reaches the world until the next Step. The window id ties the
    // event to the platform's own window.
    void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(platform->window());
        SDL_PushEvent(&e);
    }
    // Fills in the scancode and leaves the key symbol at zero, so keys have to be recognised by
    // scancode.
    void PushKey(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.windowID = SDL_GetWindowID(platform->window());
        SDL_PushEvent(&e);
    }
    std::vector<std::string> log;
};

TEST_F(Events, WindowEventsBecomeApplicationEvents) {
    struct Case {
        Uint8 event;
        std::vector<std::string> expect;
    };
    // The cases run in this order on one window and build on each other: the repeated minimise and
    // restore expect nothing because the case before has already changed the state. Reordering
    // them changes what each should log.
    for (const Case& c :
         {Case{SDL_WINDOWEVENT_FOCUS_LOST, {"blur"}}, Case{SDL_WINDOWEVENT_FOCUS_GAINED, {"focus"}},
          Case{SDL_WINDOWEVENT_MINIMIZED, {"pause"}},
          Case{SDL_WINDOWEVENT_MINIMIZED, {}},  // already paused: said once
          Case{SDL_WINDOWEVENT_RESTORED, {"resume"}}, Case{SDL_WINDOWEVENT_RESTORED, {}}}) {
        log.clear();
        PushWindow(c.event);
        Step();
        EXPECT_EQ(log, c.expect) << "window event " << static_cast<int>(c.event);
    }
    EXPECT_FALSE(platform->quitRequested());
}

TEST_F(Events, ClosingTheWindowRunsTheQuitPath) {
    // The first pass uses the window from SetUp. The second needs new objects, since a platform
    // that has been asked to quit stays that way and would pass the check below without any event.
    for (bool viaWindow : {false, true}) {
        SCOPED_TRACE(viaWindow ? "window close" : "quit event");
        log.clear();
        if (viaWindow) {
            // A fresh platform and world: quitting is for good.
            world.reset();
            // The world goes first, while the platform it runs on still exists.
            platform.reset();
            Open();
            world->LoadSceneNow("t", [&](pe::Scene& s) { s.Create("j").AddComponent<Journal>().log = &log; });
            PushWindow(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        Step();
        EXPECT_TRUE(platform->quitRequested());
        // The frame loop sees the request and ends the run the way every quit ends: OnAppQuit, once.
        world->DeliverQuit();
        // The repeated call must add nothing, or the log would hold two entries.
        world->DeliverQuit();
        EXPECT_EQ(log, std::vector<std::string>{"quit"});
    }
}

TEST_F(Events, KeysArriveAndFocusLossLetsThemGo) {
    PushKey(SDL_SCANCODE_W, true);
    Step();
    EXPECT_TRUE(input->GetKeyDown(pe::Key::W));
    PushKey(SDL_SCANCODE_1, true);
    // SDL numbers the digit scancodes 1 to 9 and then 0, so a mapping that counts up from 0 would
    // get these two wrong.
    PushKey(SDL_SCANCODE_0, true);
    Step();
    // W was pressed a step earlier and has had no event since, so it counts as held, while the two
    // digits are newly down in this step.
    EXPECT_TRUE(input->GetKey(pe::Key::W));
    EXPECT_TRUE(input->GetKeyDown(pe::Key::Alpha1));
    EXPECT_TRUE(input->GetKeyDown(pe::Key::Alpha0));
    // No key-up event is pushed for W, so its release has to come from the focus loss itself.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Step(2);
    EXPECT_FALSE(input->GetKey(pe::Key::W)) << "a key held while focus went elsewhere must not stay down";
}

TEST_F(Events, MousePositionsArriveInPixelsFromTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(platform->window());
    // SDL measures y from the top of the window, while the input state measures from the bottom:
    // 40 down in a window 240 high becomes 200 up.
    e.motion.x = 30;
    e.motion.y = 40;
    SDL_PushEvent(&e);
    Step();
    EXPECT_NEAR(input->mousePosition().x, 30, 1e-3f);
    EXPECT_NEAR(input->mousePosition().y, 240 - 40, 1e-3f);
}

TEST_F(Events, ScreenAndDisplaySettings) {
    EXPECT_TRUE(platform->HasWindow());
    EXPECT_EQ(platform->screenWidth(), 320);
    EXPECT_EQ(platform->screenHeight(), 240);
    EXPECT_FALSE(platform->resolutions().empty());
    const auto current = platform->currentResolution();
    EXPECT_GT(current.width, 0);
    // Levels out of range are clamped: 99 becomes the last named level and -3 becomes 0.
    platform->SetQualityLevel(99);
    EXPECT_EQ(platform->qualityLevel(), static_cast<int>(pe::SdlPlatform::QualityNames().size()) - 1);
    platform->SetQualityLevel(-3);
    EXPECT_EQ(platform->qualityLevel(), 0);
    platform->SetSleepTimeout(pe::SdlPlatform::kNeverSleep);
    EXPECT_EQ(platform->sleepTimeout(), pe::SdlPlatform::kNeverSleep);
    platform->SetCursorVisible(false);
    EXPECT_FALSE(platform->cursorVisible());
}

TEST(WindowPlatform, HeadlessRendererWhenThereIsNoWindow) {
    pe::HeadlessPlatform headless;
    // A platform without a window still gets a renderer, not null, so callers need no special
    // case. It has no output, and a screenshot returns false and leaves a message in the log.
    auto r = pe::CreateRenderer(headless);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->HasOutput());
    pe::LogCapture log;
    EXPECT_FALSE(r->SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("screenshot"));
}

}  // namespace
