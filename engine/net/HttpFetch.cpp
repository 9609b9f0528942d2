#include "engine/net/HttpFetch.h"

#include "engine/time/Time.h"

namespace engine {

HttpFetch::HttpFetch(std::string url, HttpOptions options)
    : url_(std::move(url)), transfer_(url_, options) {
    worker_ = std::thread([this] {
        HttpResponse response = transfer_.run();
        std::lock_guard lock(mutex_);
        answer_ = std::move(response);
        done_.notify_all();
    });
}

HttpFetch::~HttpFetch() {
    transfer_.cancel();
    worker_.join(); // prompt: a cancelled transfer stops waiting on the network at once
}

std::optional<HttpResponse> HttpFetch::poll() {
    if (taken_)
        return std::nullopt;
    if (!Time::wallClock())
        wait();
    {
        std::lock_guard lock(mutex_);
        if (!answer_)
            return std::nullopt;
    }
    return take();
}

HttpResponse HttpFetch::abandon() {
    transfer_.cancel();
    wait();
    return take();
}

void HttpFetch::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return answer_.has_value(); });
}

HttpResponse HttpFetch::take() {
    taken_ = true;
    HttpResponse response;
    {
        std::lock_guard lock(mutex_);
        response = std::move(*answer_);
    }
    reportHttpGet(url_, response);
    return response;
}

} // namespace engine
