#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ads {

/// An SDK event that handlers subscribe to with +=; raised on the SDK's own thread.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    void raise(const Args&... args) const {
        for (const auto& handler : handlers_)
            handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine::ads
