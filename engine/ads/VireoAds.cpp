/*
 * Forwards the static calls to the current engine's instance, which keeps one readiness flag per
 * placement. Initialising loads every listed placement; a load clears the flag, and its timer
 * either sets it or starts another load. Showing needs the flag and clears it, and the closing ad
 * reports its result and loads the placement again.
 */
#include "engine/ads/VireoAds.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/log/Log.h"

namespace engine::ads {

VireoAds::VireoAds() : system_(AdSystem::current()) {}

VireoAds& VireoAds::current() {
    return currentSystem<VireoAds>();
}

void VireoAds::Initialize(const std::string& gameId, bool testMode) {
    current().initialize(gameId, testMode);
}

bool VireoAds::isInitialized() {
    return current().initialized_;
}

bool VireoAds::isTestMode() {
    return current().testMode_;
}

bool VireoAds::IsReady() {
    return current().isReady(kDefaultPlacement);
}

bool VireoAds::IsReady(const std::string& placementId) {
    return current().isReady(placementId);
}

void VireoAds::Show() {
    current().show(kDefaultPlacement, {});
}

void VireoAds::Show(const std::string& placementId, ShowOptions options) {
    current().show(placementId, std::move(options));
}

void VireoAds::initialize(const std::string& gameId, bool testMode) {
    if (initialized_)
        return;
    if (gameId.empty()) {
        Log::error("Vireo: cannot initialise without a game id");
        // Nothing has been set yet, so a later call with a game id can still initialise.
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    Log::info("Vireo: initialised", testMode ? " in test mode" : "");
    for (const auto& placement : system_.vireo.placements)
        load(placement);
}

void VireoAds::load(const std::string& placementId) {
    // This entry also makes the placement known: isReady then answers from the map and does not
    // warn.
    ready_[placementId] = false;
    // The fill is decided when the load starts and applied when the timer fires. Two unfilled
    // loads followed by a filled one make the placement ready after three delays.
    bool filled = system_.fills(system_.vireo, placementId);
    system_.schedule(
        system_.vireo.loadDelay, life_,
        [this, placementId, filled] {
            if (filled)
                ready_[placementId] = true;
            else
                load(placementId); // the SDK keeps trying
        },
        AdSystem::Deliver::MainThread);
}

bool VireoAds::isReady(const std::string& placementId) {
    auto it = ready_.find(placementId);
    if (it != ready_.end())
        return it->second;
    // insert reports true only for a new id, so each unknown placement is warned about once, and
    // none before initialising.
    if (initialized_ && unknownReported_.insert(placementId).second)
        Log::warning("Vireo: placement '", placementId, "' is not set up for this game");
    return false;
}

void VireoAds::deliver(const ShowOptions& options, ShowResult result) {
    if (!options.resultCallback)
        return;
    // The queued action holds its own copy of the callback, because `options` may be gone by the
    // time the executor runs it.
    auto callback = options.resultCallback;
    system_.executor().ExecuteInUpdate(std::make_shared<const MainThreadExecutor::Action>(
        [callback, result] { callback(result); }));
}

void VireoAds::show(const std::string& placementId, ShowOptions options) {
    if (!isReady(placementId)) {
        Log::warning("Vireo: placement '", placementId, "' is not ready");
        deliver(options, ShowResult::Failed);
        return;
    }
    // The default placement plays as an interstitial; any other id plays as a rewarded video with
    // that length.
    bool rewarded = placementId != kDefaultPlacement;
    AdOverlay overlay;
    overlay.kind = rewarded ? AdKind::RewardedVideo : AdKind::Interstitial;
    overlay.network = kNetworkName;
    overlay.duration = rewarded ? system_.vireo.videoSeconds : system_.vireo.interstitialSeconds;
    overlay.test = testMode_;
    std::weak_ptr<const int> life = life_;
    bool opened = system_.openFullScreen(overlay, [this, life, placementId,
                                                   options](AdEnding ending) {
        // The overlay can close after this object has gone, so the token is checked before any
        // member is touched.
        if (life.expired())
            return;
        deliver(options, ending == AdEnding::Finished ? ShowResult::Finished : ShowResult::Skipped);
        load(placementId);
    });
    if (!opened) {
        Log::warning("Vireo: another ad is on screen; '", placementId, "' is not shown");
        deliver(options, ShowResult::Failed);
        return;
    }
    // Cleared only once the ad is open, so a placement refused because of another ad stays ready.
    ready_[placementId] = false;
}

} // namespace engine::ads
