#include "engine/ads/AdSystem.h"

#include "engine/application/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace engine::ads {

namespace {
constexpr const char* kDefaultPlacement = "video";
constexpr const char* kDefaultRewardedPlacement = "rewardedVideo";
} // namespace

AdSystem::AdSystem() : ui_(currentUi()), time_(currentTime()), application_(currentApplication()) {
    // A new account of the second network lists these two placements.
    vireo.placements = {kDefaultPlacement, kDefaultRewardedPlacement};
    ui_.overlays = [this](const Rect& safeArea) { return bannerOverlays(safeArea); };
}

AdSystem::~AdSystem() {
    ui_.overlays = nullptr;
    executor_.clear();
}

std::vector<LayoutCheck::Overlay> AdSystem::bannerOverlays(const Rect& safeArea) const {
    std::vector<LayoutCheck::Overlay> out;
    for (const AdOverlay& ad : overlays())
        if (!ad.fullScreen())
            out.push_back({"ad banner " + ad.network + " " + std::to_string(ad.width) + "x" +
                               std::to_string(ad.height) + " " + positionName(ad.position),
                           bannerFrame(ad, safeArea)});
    return out;
}

AdSystem& AdSystem::current() {
    return currentSystem<AdSystem>();
}

double AdSystem::now() const {
    return time_.realtime;
}

std::vector<AdOverlay> AdSystem::overlays() const {
    std::lock_guard lock(mutex_);
    std::vector<AdOverlay> out;
    for (const auto& [id, banner] : banners_)
        if (banner.loaded && banner.visible)
            out.push_back(banner.overlay);
    if (fullScreen_)
        out.push_back(fullScreen_->overlay); // drawn last, over the banners
    return out;
}

std::optional<AdOverlay> AdSystem::fullScreen() const {
    std::lock_guard lock(mutex_);
    if (!fullScreen_)
        return std::nullopt;
    return fullScreen_->overlay;
}

bool AdSystem::close() {
    // Works on a copy, because end takes the same non-recursive mutex and would deadlock if it
    // were still held here.
    std::optional<AdOverlay> shown = fullScreen();
    if (!shown)
        return false;
    return end(shown->remaining <= 0 ? AdEnding::Finished : AdEnding::Skipped);
}

bool AdSystem::skip() {
    return end(AdEnding::Skipped);
}

bool AdSystem::finish() {
    return end(AdEnding::Finished);
}

bool AdSystem::clickBanner(int id) {
    std::function<void()> onClick;
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(id);
        if (it == banners_.end() || !it->second.loaded || !it->second.visible)
            return false;
        // The handler is copied so that it runs unlocked; it may call back into this system or
        // remove the banner.
        onClick = it->second.onClick;
    }
    if (onClick)
        onClick();
    return true;
}

bool AdSystem::fills(const AdNetworkSettings& settings, const std::string& unit) {
    auto it = settings.unitFill.find(unit);
    // A unit's own entry replaces the network's chance outright: with fill 1.0 and an entry of
    // 0.0, that unit is never filled.
    double chance = it != settings.unitFill.end() ? it->second : settings.fill;
    if (chance >= 1.0)
        return true;
    if (chance <= 0.0)
        return false;
    // A random number is drawn only for chances strictly between 0 and 1, so certain outcomes do
    // not advance the seeded sequence.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

void AdSystem::schedule(double delay, std::weak_ptr<const void> owner, std::function<void()> event,
                        Deliver deliver) {
    // A negative delay counts as zero. The order number breaks ties between equal due times. The
    // list is not covered by the mutex, so calls belong on the main thread.
    timers_.push_back(
        {now() + std::max(0.0, delay), nextOrder_++, std::move(owner), std::move(event), deliver});
}

bool AdSystem::openFullScreen(AdOverlay overlay, EndHandler onEnd) {
    {
        std::lock_guard lock(mutex_);
        if (fullScreen_)
            return false;
        overlay.id = nextId_++;
        overlay.remaining = overlay.duration;
        fullScreen_ = FullScreen{std::move(overlay), std::move(onEnd)};
    }
    // The ad's activity covers the game's, as on the phone.
    application_.setCovered(true);
    return true;
}

bool AdSystem::end(AdEnding ending) {
    std::optional<FullScreen> ended;
    {
        std::lock_guard lock(mutex_);
        if (!fullScreen_)
            return false;
        ended = std::move(fullScreen_);
        fullScreen_.reset();
    }
    application_.setCovered(false);
    if (ended->onEnd)
        ended->onEnd(ending);
    return true;
}

int AdSystem::addBanner(AdOverlay overlay, std::function<void()> onClick) {
    std::lock_guard lock(mutex_);
    overlay.id = nextId_++;
    overlay.kind = AdKind::Banner;
    int id = overlay.id;
    banners_[id] = Banner{std::move(overlay), std::move(onClick)};
    return id;
}

void AdSystem::setBannerLoaded(int id) {
    std::lock_guard lock(mutex_);
    if (auto it = banners_.find(id); it != banners_.end())
        it->second.loaded = true;
}

void AdSystem::setBannerVisible(int id, bool visible) {
    std::lock_guard lock(mutex_);
    if (auto it = banners_.find(id); it != banners_.end())
        it->second.visible = visible;
}

void AdSystem::setBannerPosition(int id, AdPosition position) {
    std::lock_guard lock(mutex_);
    if (auto it = banners_.find(id); it != banners_.end())
        it->second.overlay.position = position;
}

void AdSystem::removeBanner(int id) {
    std::lock_guard lock(mutex_);
    banners_.erase(id);
}

void AdSystem::countDown(double seconds) {
    bool runOut = false;
    {
        std::lock_guard lock(mutex_);
        if (!fullScreen_)
            return;
        // Clamped at zero: 0.01 seconds left minus a 0.02 second frame gives 0, not -0.01.
        fullScreen_->overlay.remaining = std::max(0.0, fullScreen_->overlay.remaining - seconds);
        runOut = fullScreen_->overlay.remaining <= 0;
    }
    // Called after the lock is released, since end locks again. With autoClose off the ad stays up
    // at zero, and a later close counts as Finished.
    if (runOut && autoClose)
        end(AdEnding::Finished);
}

void AdSystem::runOnMainThread(const std::function<void()>& event) {
    World::noteGameCall();
    try {
        event();
    } catch (const std::exception& e) {
        Log::error("ad SDK timer failed: ", e.what());
    }
}

void AdSystem::runDueTimers() {
    double t = now();
    std::vector<Timer> due;
    // Waiting timers move to the front and due ones to the back. At t = 10, a timer due at 10.0 is
    // taken and one due at 10.5 stays.
    auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                       [t](const Timer& timer) { return timer.due > t; });
    // Due timers leave the list before any event runs, so events can schedule more without
    // disturbing this loop. Those wait for the next pass, even with zero delay.
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });

    // Owners are held until their events have run, so none goes away half-way.
    std::vector<std::shared_ptr<const void>> holds;
    std::vector<AdEventThread::Event> onSdkThread;
    for (auto& timer : due) {
        std::shared_ptr<const void> owner = timer.owner.lock();
        if (!owner)
            continue;
        // Main-thread events run at once while SDK ones are collected, so a main-thread event due
        // at 1.2 runs before an SDK event due at 1.0 when both fall in one pass.
        if (timer.deliver == Deliver::MainThread) {
            runOnMainThread(timer.event);
            continue;
        }
        holds.push_back(std::move(owner));
        onSdkThread.push_back(std::move(timer.event));
    }
    sdkThread_.run(std::move(onSdkThread));
}

void AdSystem::preUpdate(float) {
    // What the SDK thread queued in earlier frames reaches the game first, then this frame's
    // countdowns and timers raise new events.
    executor_.drain();
    countDown(time_.unscaledDeltaTime);
    runDueTimers();
}

} // namespace engine::ads
