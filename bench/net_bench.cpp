// A frame while a download runs in the background, against the same frame without one: the download's
// waiting happens on its worker thread, so the two should cost the same within noise. The server is a
// loopback socket that takes the connection and never answers, so the download stays in flight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/net/http_fetch.h"

namespace {

struct Spinner : pe::Component {
    float angle = 0;
    void OnUpdate() override { angle += time().deltaTime; }
};

// Polls its download once a frame, as the remote settings page's routine does.
struct PagePoller : pe::Component {
    std::unique_ptr<pe::HttpFetch> page;
    bool done = false;
    void OnUpdate() override { done = page && page->done(); }
};

// A listening socket nobody reads: the connection completes in the kernel and no answer ever comes.
struct SilentServer {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentServer() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd); }
};

void Frame(benchmark::State& state) {
    const bool downloading = state.range(0) != 0;
    SilentServer server;
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    PagePoller* poller = nullptr;
    world.LoadSceneNow("menu", [&](pe::Scene& s) {
        for (int i = 0; i < 1000; ++i) s.Create("o").AddComponent<Spinner>();
        poller = &s.Create("page").AddComponent<PagePoller>();
    });
    if (downloading)
        poller->page =
            std::make_unique<pe::HttpFetch>("http://127.0.0.1:" + std::to_string(server.port) + "/",
                                            pe::HttpFetchOptions{.timeLimit = std::chrono::hours(1)});
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    if (poller->done) state.SkipWithError("the download ended during the run");
}
BENCHMARK(Frame)->ArgName("downloading")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
