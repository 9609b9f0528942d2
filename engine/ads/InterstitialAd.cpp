/*
 * Adds creation and showing to the shared full-screen ad, with the countdown length read from the
 * network settings at the moment of showing.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdSystem.h"
#include "engine/log/Log.h"

namespace engine::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string adUnitId) {
    return std::make_shared<InterstitialAd>(Key{}, std::move(adUnitId));
}

InterstitialAd::InterstitialAd(Key, std::string adUnitId)
    : FullScreenAd(std::move(adUnitId), "an interstitial object") {}

void InterstitialAd::Show() {
    if (!readyToShow()) {
        Log::warning("MobileAds: interstitial is not ready to be shown");
        return;
    }
    // After this refusal the ad is still loaded, so Show can be called again once the screen is
    // free.
    if (!open(AdKind::Interstitial, system().mobileAds.interstitialSeconds))
        Log::warning("MobileAds: another ad is on screen; the interstitial is not shown");
}

} // namespace engine::ads
