/*
 * Starts the SDK once per engine: the first call schedules a short timer, which sets the shared
 * flag and then runs the caller's callback on the SDK thread.
 */
#include "engine/ads/MobileAds.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/log/Log.h"

#include <atomic>
#include <memory>

namespace engine::ads {

namespace {

constexpr double kInitializeSeconds = 0.1;

/// Per engine: whether the SDK has started.
struct MobileAdsState : EngineSystem {
    // Atomic because the SDK thread stores it while another thread may read it. It turns true when
    // the timer fires, whereas `started` is set at the call.
    std::shared_ptr<std::atomic<bool>> initialized = std::make_shared<std::atomic<bool>>(false);
    bool started = false;
};

} // namespace

void MobileAds::Initialize(std::function<void()> onInitialized) {
    auto& state = currentSystem<MobileAdsState>();
    if (state.started) {
        Log::info("MobileAds: already initialising");
        return;
    }
    state.started = true;
    Log::info("MobileAds: initialising");
    std::weak_ptr<std::atomic<bool>> flag = state.initialized;
    AdSystem::current().schedule(
        kInitializeSeconds, state.initialized,
        [flag, onInitialized = std::move(onInitialized)] {
            // Set before the callback runs, so code the callback wakes already sees the SDK as
            // initialised.
            if (auto initialized = flag.lock())
                initialized->store(true);
            if (onInitialized)
                onInitialized();
        },
        AdSystem::Deliver::SdkThread);
}

bool MobileAds::isInitialized() {
    return currentSystem<MobileAdsState>().initialized->load();
}

MainThreadExecutor& MobileAds::EventExecutor() {
    return AdSystem::current().executor();
}

} // namespace engine::ads
