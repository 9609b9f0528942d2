#pragma once

#include "engine/ads/FullScreenAd.h"

#include <memory>
#include <string>

namespace engine::ads {

/// The first network's rewarded video for one ad unit. A video watched to its end raises the
/// earned reward before it closes; like every event of the SDK it is raised on the SDK thread,
/// so a handler that touches the game must hand its work to the main thread
/// (MobileAds::EventExecutor).
class RewardedAd : public FullScreenAd {
    struct Key {};

public:
    /// Main thread. An ad object lives no longer than the engine it was made in.
    static std::shared_ptr<RewardedAd> create(std::string adUnitId);
    RewardedAd(Key, std::string adUnitId);

    AdEvent<AdError> OnAdFailedToShow;
    AdEvent<Reward> OnUserEarnedReward;

    /// Plays the loaded video; without one, raises OnAdFailedToShow.
    void Show();

    static constexpr const char* kRewardType = "reward";
    static constexpr double kRewardAmount = 1;

private:
    void failToShow(std::string why);
    void beforeClosed(AdEnding ending) override;
};

} // namespace engine::ads
