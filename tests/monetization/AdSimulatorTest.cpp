/*
 * Drives the simulated ad networks through the monetization components and checks the events they
 * journal, the ads on screen and the banner positions. Nothing arrives at once: a request needs
 * simulated time to pass kLoadDelay, which advance() supplies, and the events of a show or a tap
 * are looked for after a frame. Both networks share one simulator, reached through ads().
 */
#include "AdsTestSupport.h"
#include "engine/ads/AdScriptCommands.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/VireoAds.h"
#include "engine/log/Log.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptOutput.h"
#include "engine/ui/UiSystem.h"
#include "game/monetization/AdmobMonetization.h"
#include "game/monetization/VireoMonetization.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using engine::ads::AdKind;
using engine::ads::AdPosition;
using engine::ads::VireoAds;

class AdSimulatorTest : public ads_test::MonetizationTest {
protected:
    // Compares whole entries, so the text must be the complete journal line and not a part of it.
    long count(const std::string& text) {
        auto entries = journal("");
        return std::count(entries.begin(), entries.end(), text);
    }
};

// Asking whether the ad is loaded issues a second request in place of the first. After the delay
// there must be one loaded event, not two.
TEST_F(AdSimulatorTest, DroppedRequestRaisesNothing) {
    manager().High->LoadInterstitial();
    EXPECT_FALSE(manager().High->IsInterstitialLoaded()); // not yet: it requests again
    advance(kLoadDelay + 0.1);
    EXPECT_EQ(count("ads High event loaded"), 1);
    EXPECT_TRUE(manager().High->IsInterstitialLoaded());
}

TEST_F(AdSimulatorTest, OneFullScreenAdAtATime) {
    manager().High->LoadInterstitial();
    manager().High->LoadRewarded();
    advance(kLoadDelay + 0.1);
    // Both ads are loaded, so the second show is refused just because the first holds the screen.
    manager().High->ShowInterstitial();
    manager().High->ShowRewarded();
    frames(1);
    EXPECT_EQ(ads().fullScreen()->kind, AdKind::Interstitial);
    EXPECT_TRUE(journaled("ads High event failed"));
    EXPECT_TRUE(manager().High->IsRewardedLoaded()); // the refused video is still there to show
}

TEST_F(AdSimulatorTest, UnfilledBannerNeverComesOnScreenAndAShownOneCanBeTapped) {
    // A fill of 0 makes requests for this unit fail, while the big banner's unit is left alone.
    // The one overlay that remains is therefore the 300 wide one.
    ads().mobileAds.unitFill["banner"] = 0;
    manager().Banners->ShowBanner();
    manager().Banners->ShowBigBanner();
    advance(kLoadDelay + 0.1);
    EXPECT_EQ(count("ads Banners event failed"), 1);
    ASSERT_EQ(ads().overlays().size(), 1u);
    EXPECT_EQ(ads().overlays()[0].width, 300);

    // A tap reports whether it hit a banner on screen: true for the big one, false for the
    // unfilled one. The single opened and closed events below belong to the tap that hit.
    EXPECT_TRUE(ads().clickBanner(manager().Banners->bigbannerAd->overlayId()));
    EXPECT_FALSE(ads().clickBanner(manager().Banners->bannerAd->overlayId()));
    frames(1);
    EXPECT_EQ(count("ads Banners event opened"), 1);
    EXPECT_EQ(count("ads Banners event closed"), 1);
}

// A phone with a 132 px notch on the left: the canvas is 1560x720 and 88 units of it unsafe.
TEST_F(AdSimulatorTest, BannersSitInsideTheSafeAreaWhereTheLayoutCheckSeesThem) {
    // 132 px over 88 units is 1.5 px per unit. The rectangle is given by its corners, so the safe
    // width is 1560 - 88 = 1472.
    const engine::Rect safe{{88, 0}, {1560, 720}};
    struct Case {
        AdPosition position;
        engine::Vec2 at;
    };
    // Banners keep 12 units from the safe edges they touch. TopLeft starts at 88 + 12 = 100;
    // centred ones at 88 + (1472 - 300) / 2 = 674; BottomRight at 1560 - 12 - 300 = 1248 and 720 -
    // 12 - 250 = 458. Center is halfway down, (720 - 250) / 2 = 235.
    for (Case c :
         {Case{AdPosition::TopLeft, {100, 12}}, Case{AdPosition::Top, {674, 12}},
          Case{AdPosition::BottomRight, {1248, 458}}, Case{AdPosition::Center, {674, 235}}}) {
        engine::ads::AdOverlay banner;
        banner.kind = AdKind::Banner;
        banner.width = 300;
        banner.height = 250;
        banner.position = c.position;
        engine::Rect frame = engine::ads::bannerFrame(banner, safe);
        SCOPED_TRACE(engine::ads::positionName(c.position));
        EXPECT_EQ(frame.min, c.at);
        EXPECT_EQ(frame.size(), (engine::Vec2{300, 250}));
    }

    manager().Banners->ShowBigBanner();
    // The layout check gets its banners through this hook, so it must be set before it is called.
    // It lists a banner after loading and until it is hidden.
    ASSERT_TRUE(engine().ui().overlays);
    EXPECT_TRUE(engine().ui().overlays(safe).empty()) << "not loaded yet";
    advance(kLoadDelay + 0.1);
    std::vector<engine::LayoutCheck::Overlay> shown = engine().ui().overlays(safe);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "ad banner MobileAds 300x250 Bottom");
    EXPECT_EQ(shown[0].rect.min, (engine::Vec2{674, 458}));
    manager().Banners->HideBigBanner();
    EXPECT_TRUE(engine().ui().overlays(safe).empty());
}

TEST_F(AdSimulatorTest, FirstNetworkStartsWithoutBeingAwaited) {
    // Returns before the network is ready; the flag turns true once simulated time has passed.
    engine::ads::MobileAds::Initialize();
    EXPECT_FALSE(engine::ads::MobileAds::isInitialized());
    advance(0.2);
    EXPECT_TRUE(engine::ads::MobileAds::isInitialized());
}

TEST_F(AdSimulatorTest, SecondNetworkNeedsItsGameIdAndLoadsTheListedPlacements) {
    engine::LogCapture log;
    // An empty game id is refused with an error and leaves the network uninitialised, so the load
    // below has to initialise it with the manager's own id.
    VireoAds::Initialize("", false);
    EXPECT_FALSE(VireoAds::isInitialized());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "without a game id"));

    manager().vireo->LoadInterstitial();
    EXPECT_TRUE(VireoAds::isInitialized());
    EXPECT_FALSE(VireoAds::IsReady());
    advance(kLoadDelay + 0.1);
    EXPECT_TRUE(VireoAds::IsReady());
    EXPECT_TRUE(VireoAds::IsReady("rewardedVideo"));
    EXPECT_TRUE(VireoAds::IsReady("bannerPlacement"));
    EXPECT_FALSE(VireoAds::IsReady("elsewhere"));
    // Asked twice on purpose: the count below expects the unknown placement to be logged a single
    // time.
    EXPECT_FALSE(VireoAds::IsReady("elsewhere"));
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const engine::LogLine& l) {
                                return l.text.find("'elsewhere' is not set up") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_FALSE(log.contains("1234567")); // the game id is never logged
}

TEST_F(AdSimulatorTest, SecondNetworkReportsAFailedShowOnTheMainThread) {
    manager().vireo->ShowRewarded(); // not initialised, so nothing is ready
    EXPECT_FALSE(journaled("ads vireo event failed"));
    // The failure is raised on the next frame and not inside ShowRewarded(), so the journal lacks
    // it until then.
    frames(1);
    EXPECT_TRUE(journaled("ads vireo event failed"));
    EXPECT_FALSE(ads().fullScreen());
}

TEST_F(AdSimulatorTest, ScriptCommandsActOnTheShowingAd) {
    manager().vireo->LoadInterstitial();
    advance(kLoadDelay + 0.1);
    std::ostringstream text;
    engine::ScriptOutput output(text);
    engine::ScriptDriver driver(stepper(), 60, output);
    engine::ads::registerAdCommands(driver);

    manager().vireo->ShowRewarded();
    // The frames command runs within the same script so that the skipped event has been delivered
    // by the time the journal is read.
    EXPECT_EQ(driver.run("ad skip\nframes 1\n").failed, 0);
    EXPECT_TRUE(journaled("ads vireo event skipped"));
    EXPECT_FALSE(ads().fullScreen());

    // With the screen empty, a command that acts on an ad counts as one failed command and says
    // why in the output.
    EXPECT_EQ(driver.run("ad close\n").failed, 1); // nothing is showing
    EXPECT_EQ(driver.run("ad dismiss\n").failed, 1);
    EXPECT_NE(text.str().find("no full-screen ad is showing"), std::string::npos);
}

TEST_F(AdSimulatorTest, TestingBuildUsesTheSampleUnitsAndTheSecondNetworksTestMode) {
    engine::GameObject& object = world().create("TestingManager");
    // Cleared before the component is added, so that the new manager does not meet another one
    // already registered.
    TamarindMonetization::MonetizationManager::instance = nullptr;
    auto* testing = object.AddComponent<TamarindMonetization::MonetizationManager>();
    // These fields are set before the first frame, since that frame is when the manager passes the
    // unit ids on to its tiers.
    testing->MData = data_;
    testing->VireoId = "7654321";
    testing->IsTesting = true;
    frames(1);
    // The three tiers must share the same sample units, whatever ids their own data holds.
    for (AdmobMonetization* tier : {testing->High.get(), testing->Med.get(), testing->Low.get()}) {
        EXPECT_EQ(tier->InterstitialAdID, testing->InterstitialTestID);
        EXPECT_EQ(tier->RewardedAdID, testing->RewardedTestID);
    }
    EXPECT_EQ(testing->Banners->BannerAdId, testing->BannerTestID);
    EXPECT_EQ(testing->BannerTestID, testing->BigBannerTestID);
    EXPECT_EQ(testing->InterstitialTestID.size(), 38u);

    testing->vireo->LoadInterstitial();
    advance(kLoadDelay + 0.1);
    EXPECT_TRUE(VireoAds::isTestMode());
    testing->vireo->ShowInterstitial();
    // Stops the test if no ad is showing, because the next line reads through the result. Test
    // mode has to reach the ad itself as well as the network.
    ASSERT_TRUE(ads().fullScreen());
    EXPECT_TRUE(ads().fullScreen()->test);
}

} // namespace
