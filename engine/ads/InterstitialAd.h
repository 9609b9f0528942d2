#pragma once

#include "engine/ads/FullScreenAd.h"

#include <memory>
#include <string>

namespace engine::ads {

/// The first network's full-screen ad for one ad unit; it closes when its countdown runs out or
/// the player closes it.
class InterstitialAd : public FullScreenAd {
    struct Key {};

public:
    /// Main thread. An ad object lives no longer than the engine it was made in.
    static std::shared_ptr<InterstitialAd> create(std::string adUnitId);
    InterstitialAd(Key, std::string adUnitId);

    /// Shows the loaded ad full-screen; an ad that is not loaded is not shown.
    void Show();
};

} // namespace engine::ads
