#pragma once

#include "engine/net/HttpGet.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// A GET on a worker thread, so that the frames go on while the network takes its time. The
/// thread that takes the answer reports it (`http GET` in the journal, a failure in the log).
/// Dropping a fetch that is still under way cancels it and never waits for the network.
class HttpFetch {
public:
    HttpFetch(std::string url, HttpOptions options);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    /// The answer once the transfer is over, else nothing; it is handed out once. On a virtual
    /// clock this waits for the transfer (its own timeouts bound the wait), so that a run takes
    /// the answer at the same frame every time; on the wall clock it never waits.
    std::optional<HttpResponse> poll();
    /// Gives up on a transfer still under way; its answer is the failure "cancelled".
    HttpResponse abandon();

    const std::string& url() const { return url_; }

private:
    HttpResponse take();
    void wait();

    std::string url_;
    HttpTransfer transfer_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::optional<HttpResponse> answer_; // set by the worker
    bool taken_ = false;
    std::thread worker_;
};

} // namespace engine
