#include "engine/ads/MobileAds.h"

#include "engine/ads/AdSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineSystem.h"

#include <atomic>
#include <memory>

namespace engine::ads {

namespace {

constexpr double kInitializeSeconds = 0.1;

/// Per engine: whether the SDK has started.
struct MobileAdsState : EngineSystem {
    explicit MobileAdsState(Engine&) {}
    std::shared_ptr<std::atomic<bool>> initialized = std::make_shared<std::atomic<bool>>(false);
    bool started = false;
};

} // namespace

void MobileAds::Initialize(std::function<void()> onInitialized) {
    auto& state = Engine::current().system<MobileAdsState>();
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
            if (auto initialized = flag.lock())
                initialized->store(true);
            if (onInitialized)
                onInitialized();
        },
        AdSystem::Deliver::SdkThread);
}

bool MobileAds::isInitialized() {
    return Engine::current().system<MobileAdsState>().initialized->load();
}

MainThreadExecutor& MobileAds::EventExecutor() {
    return AdSystem::current().executor();
}

} // namespace engine::ads
