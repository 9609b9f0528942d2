#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{5000};
    std::size_t maxBytes = 64 * 1024; // a larger response is refused, not cut short
    std::string userAgent;            // none is sent when empty
};

struct HttpResponse {
    bool ok = false;   // the whole body arrived with a 2xx status (or a file was read)
    long status = 0;   // the final HTTP status; 0 for file:// and when no response came
    std::string body;  // kept for any status; empty after a transfer error
    std::string error; // why ok is false; empty when ok
};

/// One GET that another thread may cut short. `run` does the transfer, at most once, and reports
/// nothing, so that a worker can run it and the thread that takes the answer report it.
class HttpTransfer {
public:
    HttpTransfer(std::string url, HttpOptions options);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpResponse run();
    /// Safe from any thread: a transfer under way ends within moments, failing as cancelled.
    void cancel();

private:
    std::string url_;
    HttpOptions options_;
    void* multi_ = nullptr; // libcurl's multi handle, which a cancel can wake
    std::atomic<bool> cancelled_ = false;
};

/// `url` with any user name and password taken out, for printing.
std::string withoutCredentials(const std::string& url);

/// Journals `http GET "URL" STATUS BYTES` (the URL without credentials) and logs a failure as a
/// warning.
void reportHttpGet(const std::string& url, const HttpResponse& response);

/// A blocking GET of an http, https (certificates always verified) or file:// URL. At most three
/// redirects are followed, and only to http or https. Each call is journaled as
/// `http GET "URL" STATUS BYTES`, and a failure is logged as a warning. Safe from any thread.
HttpResponse httpGet(const std::string& url, const HttpOptions& options = {});

} // namespace engine
