/*
 * Runs web requests through one curl multi handle, so that a frame does not wait for them. `send`
 * files an exchange under its curl handle and returns; `poll` lets curl move data, takes out the
 * exchanges that have ended and then runs their completions on the polling thread.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include "base/log.h"

namespace tess {
namespace {

constexpr size_t kLargestBody = 256 << 20;

class CurlClient : public HttpClient {
public:
    // Each handle must leave the multi handle before that is cleaned up. `take` also erases the
    // entry, which ends the loop.
    ~CurlClient() override {
        while (!exchanges_.empty()) take(exchanges_.begin()->first);
        curl_multi_cleanup(multi_);
    }

    void send(HttpRequest request, Completion completion) override {
        CURL* handle = curl_easy_init();
        // A map entry keeps its address while others come and go, so curl can hold a pointer to
        // this body until the exchange is taken.
        Exchange& exchange = exchanges_[handle] = {.completion = std::move(completion)};
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.timeoutSeconds});
        // Less than 1 byte a second over the whole timeout fails the exchange. A slow but steady
        // download may last longer than that.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.timeoutSeconds});
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &append);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange.response.body);
        if (isOnThisMachine(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (request.method == HttpRequest::Method::Post) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
        curl_multi_add_handle(multi_, handle);
    }

    void poll() override {
        if (exchanges_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        // Completions wait until curl's messages are read, since one of them may call `send` and
        // so change the map and the multi handle.
        std::vector<Exchange> ended;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
            if (message->msg == CURLMSG_DONE) ended.push_back(conclude(message->easy_handle, message->data.result));
        for (const Exchange& exchange : ended) shielded(exchange.completion, exchange.response);
    }

private:
    struct Exchange {
        Completion completion;
        HttpResponse response;
    };

    static bool isOnThisMachine(const std::string& url) {
        return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
    }

    static size_t append(const char* bytes, size_t, size_t count, std::string* body) {
        // Taking fewer bytes than were offered makes curl fail the exchange.
        if (body->size() + count > kLargestBody) return 0;
        body->append(bytes, count);
        return count;
    }

    // A failed exchange gets a fresh response, so its status is 0 and a partial body is dropped.
    // The status is read before `take` frees the handle.
    Exchange conclude(CURL* handle, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        Exchange exchange = take(handle);
        if (result == CURLE_OK)
            exchange.response.status = static_cast<int>(status);
        else
            exchange.response = {.error = curl_easy_strerror(result)};
        return exchange;
    }

    Exchange take(CURL* handle) {
        curl_multi_remove_handle(multi_, handle);
        Exchange exchange = std::move(exchanges_.extract(handle).mapped());
        curl_easy_cleanup(handle);
        return exchange;
    }

    CURLM* multi_ = curl_multi_init();
    std::map<CURL*, Exchange> exchanges_;
};

}  // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlClient>();
}

}  // namespace tess
