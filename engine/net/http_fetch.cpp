/*
 * Runs one curl download on a worker thread and hands its outcome to the polling thread. The
 * constructor starts Run, which collects the body in a Transfer on its own stack through the Write
 * and Progress callbacks, then turns curl's code and the HTTP status into one HttpResult. Two
 * atomics link the threads: cancel_ goes to the worker, and done_ comes back once result_ is
 * complete.
 */
#include "engine/net/http_fetch.h"

#include <curl/curl.h>

#include <mutex>

namespace pe {
namespace {

struct Transfer {
    std::string body;
    std::size_t sizeLimit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Refuses a chunk before storing it, so the body never exceeds the limit; reaching it exactly is
// allowed. With a limit of 65536 and 60000 bytes held, a chunk of 8000 would make 68000 and is
// turned away whole.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->sizeLimit) {
        t->tooLarge = true;
        return 0;  // curl stops with a write error
    }
    t->body.append(data, n);
    return n;
}

// A nonzero return makes curl abort the transfer, which Run reports as cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpFetch::HttpFetch(std::string url, HttpFetchOptions options) {
    // Done before the thread starts, and once per process however many downloads are created.
    GlobalInit();
    worker_ = std::thread([this, url = std::move(url), options] { Run(url, options); });
}

HttpFetch::~HttpFetch() {
    cancel_.store(true);
    // The join is needed because Run uses this object's members until its last line.
    if (worker_.joinable()) worker_.join();
}

void HttpFetch::Run(std::string url, HttpFetchOptions options) {
    HttpResult r;
    Transfer t;
    t.sizeLimit = options.sizeLimit;
    t.cancel = &cancel_;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "the download could not be set up";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.sizeLimit));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        // Curl leaves progress reports off by default, and without them the cancel flag would
        // never be looked at.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        // Keeps curl from using signals for its timeouts, which does not suit a worker thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        // Tested first because a stop by Write reaches us as a plain write error; the flag tells
        // it from other failures. Curl's own size code covers answers whose announced length is
        // already too large.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = "the answer is larger than " + std::to_string(options.sizeLimit) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            r.error = "no answer within " + std::to_string(options.timeLimit.count()) + " ms";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            r.error = "cancelled";
        } else if (code != CURLE_OK) {
            r.error = curl_easy_strerror(code);
        } else if (r.status < 200 || r.status >= 300) {
            r.error = "HTTP status " + std::to_string(r.status);
        } else {
            r.ok = true;
            r.body = std::move(t.body);
        }
        curl_easy_cleanup(curl);
    }
    result_ = std::move(r);
    // The release store pairs with the acquire load in done(), so a thread that sees true also
    // sees the whole of result_. Nothing may write result_ after this.
    done_.store(true, std::memory_order_release);
}

}  // namespace pe
