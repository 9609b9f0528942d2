#pragma once

#include <string>

namespace engine::ads {

/// A request for an ad; this build's requests carry no targeting options.
struct AdRequest {};

/// A banner's custom size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

struct AdError {
    std::string message;
};

/// What a watched rewarded video earns, as the ad unit is set up.
struct Reward {
    std::string type;
    double amount = 0;
};

} // namespace engine::ads
