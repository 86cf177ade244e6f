#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tess {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // The exchange fails when connecting, or any silence after that, takes longer.
    int timeoutSeconds = 15;
};

struct HttpResponse {
    // 0 when no complete answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status <= 206; }
};

// Exchanges with web servers that run beside the frames.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    // Returns at once. The completion runs exactly once, from a later poll.
    virtual void send(HttpRequest request, Completion completion) = 0;
    virtual void poll() = 0;
};

// The client for real networks: "http" and "https" addresses.
std::unique_ptr<HttpClient> makeNetworkHttpClient();

}  // namespace tess
