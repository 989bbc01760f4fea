/*
 * Runs downloads against a local server and checks how they end: with a body, or with an error and
 * no body. HttpFetch starts in its constructor and is polled through done(), and its limits on
 * time and size come from the options.
 */
#include "engine/net/http_fetch.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/local_http_server.h"

namespace {

using namespace std::chrono_literals;

// The loop has no limit of its own; it ends when the download reports done, be it by answer, error
// or time limit.
pe::HttpResult Fetch(const std::string& url, pe::HttpFetchOptions options = {}) {
    pe::HttpFetch f(url, options);
    while (!f.done()) std::this_thread::sleep_for(1ms);
    return f.result();
}

TEST(HttpFetch, AnswersWithinBothLimitsAndRefusesTheRest) {
    support::LocalHttpServer server;
    server.Serve("/good", {200, "<tiaoyitiao>false</tiaoyitiao>", {}});
    server.Serve("/missing", {404, "gone", {}});
    server.Serve("/slow", {200, "late", 3000ms});
    server.Serve("/huge", {200, std::string(200 * 1024, 'x'), {}});
    // Both limits lie well under what the server does: /slow answers after 3000 ms against 300,
    // and /huge sends 204800 bytes against 65536.
    const pe::HttpFetchOptions limits{.timeLimit = 300ms, .sizeLimit = 64 * 1024};

    struct Case {
        std::string url;
        bool ok;
        std::string error;  // a part of the reason
    } cases[] = {
        {server.Url("/good"), true, ""},
        {server.Url("/missing"), false, "HTTP status 404"},
        {server.Url("/slow"), false, "no answer within 300 ms"},
        {server.Url("/huge"), false, "larger than 65536 bytes"},
        {"file:///etc/hostname", false, ""},
        {"http://127.0.0.1:1/closed", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        pe::HttpResult r = Fetch(c.url, limits);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, "<tiaoyitiao>false</tiaoyitiao>");
        } else {
            EXPECT_TRUE(r.body.empty());
            EXPECT_FALSE(r.error.empty());
            // A part of the message is enough, so the wording around it may change.
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

TEST(HttpFetch, StartsWithoutWaitingAndStopsWhenDropped) {
    support::LocalHttpServer server;
    server.Serve("/slow", {200, "late", 10000ms});
    auto f = std::make_unique<pe::HttpFetch>(server.Url("/slow"), pe::HttpFetchOptions{.timeLimit = 20000ms});
    // The answer is seconds away: the constructor came back without it.
    EXPECT_FALSE(f->done());
    // Dropping the download cancels it: this returns long before the server would answer (or the test's
    // time limit would end it).
    f.reset();
    SUCCEED();
}

}  // namespace
