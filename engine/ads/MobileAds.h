#pragma once

#include "engine/ads/MainThreadExecutor.h"

#include <functional>

namespace engine::ads {

/// The first ad network's SDK entry points.
class MobileAds {
public:
    static constexpr const char* kNetworkName = "MobileAds";

    /// Starts the SDK; `onInitialized` runs on the SDK thread once it is ready. Ads may be
    /// requested before that.
    static void Initialize(std::function<void()> onInitialized = {});
    static bool isInitialized();
    /// The executor whose actions run on the main thread in the next frame. Main thread only;
    /// keep the reference to queue from the SDK thread.
    static MainThreadExecutor& EventExecutor();
};

} // namespace engine::ads
