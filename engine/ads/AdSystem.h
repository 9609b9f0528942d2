#pragma once

#include "engine/ads/AdEventThread.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MainThreadExecutor.h"
#include "engine/core/EngineSystem.h"
#include "engine/ui/LayoutCheck.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class ApplicationState;
class UiSystem;
struct TimeState;
} // namespace engine

namespace engine::ads {

/// How one simulated ad network behaves. Times are seconds of the engine's real time, so runs
/// on the virtual clock repeat exactly.
struct AdNetworkSettings {
    double loadDelay = 1.0;                 // from a request to its loaded or failed event
    double fill = 1.0;                      // chance that a request is filled
    std::map<std::string, double> unitFill; // per ad unit or placement, instead of `fill`
    double interstitialSeconds = 5.0;       // countdown of an interstitial
    double videoSeconds = 15.0;             // length of a rewarded video
    std::vector<std::string> placements;    // placements the network's account lists
};

/// The engine's side of both ad SDK simulators: what is on screen, the SDK thread that raises
/// their events, the main-thread executor, and timers on the real-time clock. The first ad
/// object made creates it (on the main thread); the frame drives it before Update.
class AdSystem : public EngineSystem {
public:
    using EndHandler = std::function<void(AdEnding)>;
    enum class Deliver { SdkThread, MainThread };

    AdSystem();
    ~AdSystem() override;

    /// The running engine's ad system, made on first use. Main thread only.
    static AdSystem& current();

    AdNetworkSettings mobileAds;
    AdNetworkSettings vireo;
    /// Full-screen ads end by themselves when their countdown runs out. A window that lets the
    /// player close them may turn this off.
    bool autoClose = true;
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    /// What is on screen now: the full-screen ad if any, and the banners that are showing.
    std::vector<AdOverlay> overlays() const;
    std::optional<AdOverlay> fullScreen() const;
    /// The banners showing, where they lie on a canvas with this safe area; the layout check
    /// sees them through the UI system.
    std::vector<LayoutCheck::Overlay> bannerOverlays(const Rect& safeArea) const;

    /// The player's actions on the full-screen ad; false when none is showing.
    /// close: ends it as watched when its countdown has run out, else as skipped.
    bool close();
    bool skip();
    bool finish();
    /// The player taps a banner that is showing: it opens and closes again.
    bool clickBanner(int id);

    // For the SDKs (main thread unless said).
    MainThreadExecutor& executor() { return executor_; }
    /// Whether a request for `unit` is filled, by the network's settings.
    bool fills(const AdNetworkSettings& settings, const std::string& unit);
    /// Runs `event` after `delay` on the SDK thread or the main thread, unless `owner` has gone.
    void schedule(double delay, std::weak_ptr<const void> owner, std::function<void()> event,
                  Deliver deliver);
    /// Puts a full-screen ad up and takes the application's focus; false when one is showing.
    bool openFullScreen(AdOverlay overlay, EndHandler onEnd);
    int addBanner(AdOverlay overlay, std::function<void()> onClick);
    void setBannerLoaded(int id);
    void setBannerVisible(int id, bool visible);
    void setBannerPosition(int id, AdPosition position);
    void removeBanner(int id);

    void preUpdate(float) override;

private:
    struct Timer {
        double due;
        std::uint64_t order;
        std::weak_ptr<const void> owner;
        std::function<void()> event;
        Deliver deliver;
    };
    struct Banner {
        AdOverlay overlay;
        std::function<void()> onClick;
        bool loaded = false;
        bool visible = true;
    };
    struct FullScreen {
        AdOverlay overlay;
        EndHandler onEnd;
    };

    bool end(AdEnding ending);
    void countDown(double seconds);
    void runDueTimers();
    static void runOnMainThread(const std::function<void()>& event);
    double now() const;

    UiSystem& ui_;
    const TimeState& time_;
    ApplicationState& application_;
    mutable std::mutex mutex_; // overlays: the SDK thread marks banners loaded
    std::optional<FullScreen> fullScreen_;
    std::map<int, Banner> banners_;
    int nextId_ = 1;
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    std::mt19937 random_;
    MainThreadExecutor executor_;
    AdEventThread sdkThread_;
};

} // namespace engine::ads
