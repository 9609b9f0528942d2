/*
 * Sets up an engine with a mediation manager ready for use, so the ad tests can begin with
 * requests. The constructor clears the journal, configures both simulated networks, gives the
 * manager its settings and ids, and then runs the one frame that makes the wrappers. Tests then
 * act through manager() and data(), move the virtual clock, and read the results from ads() or the
 * journal.
 */
#pragma once

#include "engine/ads/AdSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Journal.h"
#include "game/core/MonetizationData.h"
#include "game/monetization/MonetizationManager.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ads_test {

/// An engine with the mediation manager on a long-lived object, its wrappers made, and both
/// simulated networks loading in one second of the virtual clock.
class MonetizationTest : public testing_support::EngineTest {
protected:
    static constexpr double kLoadDelay = 1.0;

    MonetizationTest() {
        engine::Journal::clear();
        ads().mobileAds.loadDelay = kLoadDelay;
        ads().vireo.loadDelay = kLoadDelay;
        // A placement missing from this list counts as not set up and never becomes ready.
        ads().vireo.placements.push_back("bannerPlacement");
        engine::GameObject& object = world().create("MonetizationManager");
        manager_ = object.AddComponent<TamarindMonetization::MonetizationManager>();
        manager_->MData = data_;
        manager_->VireoId = "1234567";
        manager_->AdmobHighInterstitialId = "high-interstitial";
        manager_->AdmobMedInterstitialId = "med-interstitial";
        manager_->AdmobLowInterstitialId = "low-interstitial";
        manager_->AdmobHighRewardedId = "high-rewarded";
        manager_->AdmobMedRewardedId = "med-rewarded";
        manager_->AdmobLowRewardedId = "low-rewarded";
        manager_->AdmobBannerId = "banner";
        manager_->AdmobBigBannerAdId = "big-banner";
        frames(1); // the manager's first frame makes the wrappers
    }

    engine::ads::AdSystem& ads() { return engine().system<engine::ads::AdSystem>(); }
    TamarindMonetization::MonetizationManager& manager() { return *manager_; }
    MonetizationData& data() { return *data_; }

    /// Journal entries that start with "ads " or "http ", in order.
    static std::vector<std::string> journal(const std::string& prefix = "ads ") {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so a prefix found later
        // in the text doesn't count.
        for (const auto& entry : engine::Journal::entries())
            if (entry.text.rfind(prefix, 0) == 0)
                out.push_back(entry.text);
        return out;
    }
    // Needs an entry equal to the whole text; part of an entry isn't enough.
    static bool journaled(const std::string& text) {
        auto entries = journal("");
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    }

    // The manager shares this object, so changes a test makes through data() reach it without
    // another assignment. The initialiser runs before the constructor body, which already hands
    // the pointer over.
    std::shared_ptr<MonetizationData> data_ = std::make_shared<MonetizationData>();
    TamarindMonetization::MonetizationManager* manager_ = nullptr;
};

} // namespace ads_test
