#include "engine/net/HttpFetch.h"

#include "engine/time/Time.h"

namespace engine {

namespace {
/// How long a cancelled transfer is given to notice before its worker is left behind.
constexpr std::chrono::milliseconds kCancelGrace{500};
} // namespace

HttpFetch::HttpFetch(std::string url, HttpOptions options)
    : url_(std::move(url)), bound_(options.connectTimeout + options.totalTimeout + kGrace),
      shared_(std::make_shared<Shared>(url_, options)) {
    worker_ = std::thread([shared = shared_] {
        HttpResponse response = shared->transfer.run();
        std::lock_guard lock(shared->mutex);
        shared->answer = std::move(response);
        shared->done.notify_all();
    });
}

HttpFetch::~HttpFetch() {
    shared_->transfer.cancel();
    // A worker still inside a read the system does not end holds its own share of the state;
    // one already given up on is not waited for again.
    if (wait(late_ ? std::chrono::milliseconds{0} : kCancelGrace, "the request was cancelled"))
        worker_.join();
    else
        worker_.detach();
}

std::optional<HttpResponse> HttpFetch::poll() {
    if (taken_)
        return std::nullopt;
    if (!Time::wallClock())
        wait(bound_, "no answer within " + std::to_string(bound_.count()) + " ms");
    if (!late_) {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->answer)
            return std::nullopt;
    }
    return take();
}

HttpResponse HttpFetch::abandon() {
    shared_->transfer.cancel();
    wait(kCancelGrace, "the request was cancelled");
    return take();
}

bool HttpFetch::wait(std::chrono::milliseconds limit, const std::string& why) {
    std::unique_lock lock(shared_->mutex);
    if (shared_->done.wait_for(lock, limit, [this] { return shared_->answer.has_value(); }))
        return true;
    if (!late_) {
        late_.emplace();
        late_->error = why;
    }
    return false;
}

HttpResponse HttpFetch::take() {
    taken_ = true;
    HttpResponse response;
    {
        std::lock_guard lock(shared_->mutex);
        response = shared_->answer ? std::move(*shared_->answer) : std::move(*late_);
    }
    reportHttpGet(url_, response);
    return response;
}

} // namespace engine
