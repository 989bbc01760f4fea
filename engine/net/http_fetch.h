#pragma once
// One HTTP(S) download in the background. The frame only polls it: `done()` never blocks, and the worker
// thread is the only one that waits on the network. A download stops at its time limit and at its size
// limit, follows no redirect to another scheme, and reads only http and https addresses.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace pe {

struct HttpFetchOptions {
    std::chrono::milliseconds timeLimit{5000};
    std::size_t sizeLimit = 64 * 1024;
};

struct HttpResult {
    bool ok = false;    // finished with a 2xx answer within both limits
    long status = 0;    // the HTTP status, 0 when no answer came
    std::string body;   // the body when ok
    std::string error;  // why not, when not ok
};

class HttpFetch {
  public:
    // Starts the download at once on a worker thread.
    HttpFetch(std::string url, HttpFetchOptions options = {});
    // Stops a download still running (within a fraction of a second) and waits for the worker.
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // The outcome; valid once done() is true.
    const HttpResult& result() const { return result_; }

  private:
    void Run(std::string url, HttpFetchOptions options);

    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    HttpResult result_;
    std::thread worker_;
};

}  // namespace pe
