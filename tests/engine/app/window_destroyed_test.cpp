// A window destroyed by another X client: the run quits the way the close button makes it quit, instead
// of being ended by Xlib on the next request that names the window.
#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/camera/camera.h"
#include "tests/engine/app/window_fixture.h"

// Last: Xlib (also under SDL_syswm.h) defines macros (None, Bool ...) that clash with names above.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// A private X server for the test, on the display number it picks itself. It is not started with
// -terminate: a client that connects and leaves early (a library probing the display) would reset the
// server and end it under the window. It ends with the test instead, also when the test dies (the
// parent's death signals it).
class Xvfb {
  public:
    // Servers started at the same moment (test runs side by side) can race for one display number, and the
    // loser dies without reporting one; it is started again after a pause that differs per process.
    Xvfb() {
        for (int attempt = 0; attempt < 8 && display_.empty(); ++attempt) {
            if (attempt > 0)
                usleep(20000 +
                       (static_cast<unsigned>(getpid()) * 7919u + static_cast<unsigned>(attempt) * 104729u) %
                           180000u);
            Start();
            if (!display_.empty() && !Answers()) Stop();
        }
    }
    ~Xvfb() { Stop(); }
    const std::string& display() const { return display_; }

  private:
    void Start() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(fds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) pid_ = 0;
        close(fds[1]);
        char buf[16] = {};
        const ssize_t n = pid_ ? read(fds[0], buf, sizeof buf - 1) : 0;
        close(fds[0]);
        std::string number = n > 0 ? std::string(buf) : std::string();
        while (!number.empty() && number.back() == '\n') number.pop_back();
        if (!number.empty())
            display_ = ":" + number;
        else
            Stop();
    }

    // A server that reported its number can still have lost the race for it: it must take a client.
    bool Answers() const {
        Display* probe = XOpenDisplay(display_.c_str());
        if (!probe) return false;
        XCloseDisplay(probe);
        return true;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
        display_.clear();
    }

    pid_t pid_ = 0;
    std::string display_;
};

class WindowDestroyed : public apptest::WindowTest {};

TEST_F(WindowDestroyed, FromOutsideQuitsLikeTheCloseButton) {
    Xvfb server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to put a real X window on";
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform = pe::SdlPlatform::Open({.width = 320, .height = 240, .vsync = false, .highDpi = false});
    ASSERT_NE(platform, nullptr);
    world = std::make_unique<pe::World>(*platform);
    input = &world->AddService(std::make_unique<pe::Input>());
    renderer = &world->AddService<pe::Renderer>(platform->CreateRenderer());
    world->LoadSceneNow("t", [&](pe::Scene& s) { s.Create("camera").AddComponent<pe::Camera>(); });
    Step(5);
    ASSERT_FALSE(platform->quitRequested());

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(platform->window(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    Display* other = XOpenDisplay(server.display().c_str());
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, info.info.x11.window);
    XSync(other, False);
    XCloseDisplay(other);

    // Drawing and pumping go on against the dead window until the quit is seen; the process lives.
    for (int i = 0; i < 120 && !platform->quitRequested(); ++i) {
        Step();
        SDL_Delay(5);
    }
    EXPECT_TRUE(platform->quitRequested());
    world.reset();
    platform.reset();  // closing what is left makes further errors about the window; they are taken too
    SDL_Delay(50);
}

}  // namespace
