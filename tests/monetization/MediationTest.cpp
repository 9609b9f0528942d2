/*
 * Drives the ad manager against a simulated ad SDK and checks which network is asked, which one
 * shows and where a reward lands. Calls, readiness answers and SDK events land as text in one
 * journal, so comparing it whole proves both the order and that nothing else was asked. A typical
 * test puts network codes in the shared record, calls loadAll() to fill the networks and empty the
 * journal, then shows, closes and steps frames. The reward tests add a listening component and
 * follow a reward from the SDK's event to the main thread.
 */
#include "AdsTestSupport.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/application/Application.h"
#include "game/monetization/AdmobMonetization.h"
#include "game/monetization/VideoReward.h"
#include "game/monetization/VireoMonetization.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using engine::ads::AdKind;
using engine::ads::AdOverlay;
using engine::ads::AdPosition;
using Entries = std::vector<std::string>;

/// Listens for rewards as the level controller does, so a reward can be followed to where it
/// lands.
class LevelControllerStandIn : public engine::Component, public VideoReward {
public:
    static constexpr const char* kTypeName = "LevelControllerStandIn";
    static void reflect(engine::TypeBuilder<LevelControllerStandIn>& t) {
        t.extends<engine::Component>();
    }
    void Awake() override { VideoReward::listen(*this, *this); }
    // Notes the calling thread and the frame number together, so threads[i] and frames[i] describe
    // the same reward and the size of either is the number of rewards delivered.
    void OnWatchVideoReward() override {
        threads.push_back(std::this_thread::get_id());
        frames.push_back(engine::Time::frameCount());
    }
    std::vector<std::thread::id> threads;
    std::vector<std::uint64_t> frames;
};

// Shared steps for the tests below. The codes in the order setters are 0 for vireo, 1 for High, 2
// for Med and 3 for Low; a network is asked when its code comes up in the order.
class MediationTest : public ads_test::MonetizationTest {
protected:
    // Requests all formats, then steps just past the load delay so the requests have been
    // answered. Clearing the journal last means a test's expected entries start with its own first
    // show call. A fill setting has to be changed before this call to affect these loads.
    void loadAll() {
        manager().LoadInterstitialMediation();
        manager().LoadBanner();
        manager().LoadBigBanner();
        manager().LoadRewardedVideoMediation();
        advance(kLoadDelay + 0.1);
        engine::Journal::clear();
    }
    // Sets the four codes from first to last choice. For example (2, 1, 3, 0) asks Med, High, Low
    // and then vireo, stopping at the first one that is ready.
    void interstitialOrder(int a, int b, int c, int d) {
        data().FirstPriorityInterstitial = a;
        data().SecondPriorityInterstitial = b;
        data().ThirdPriorityInterstitial = c;
        data().FourthPriorityInterstitial = d;
    }
    // The order is read when a video is shown, not when it is loaded: the reward tests call this
    // after loadAll() and still get the order they set.
    void rewardedOrder(int a, int b, int c, int d) {
        data().FirstPriorityRewarded = a;
        data().SecondPriorityRewarded = b;
        data().ThirdPriorityRewarded = c;
        data().FourthPriorityRewarded = d;
    }
    // Copies the banner overlays on screen now, leaving out full-screen ads. As it is a snapshot,
    // it has to be called again after each show, hide or move.
    std::vector<AdOverlay> banners() {
        std::vector<AdOverlay> out;
        for (const AdOverlay& overlay : ads().overlays())
            if (overlay.kind == AdKind::Banner)
                out.push_back(overlay);
        return out;
    }
};

TEST_F(MediationTest, LoadingAsksEveryWrapperInOrderAndTheSdkReportsBack) {
    manager().LoadInterstitialMediation();
    manager().LoadBanner();
    manager().LoadBigBanner();
    manager().LoadRewardedVideoMediation();
    EXPECT_EQ(journal(),
              (Entries{"ads vireo LoadInterstitial", "ads High LoadInterstitial",
                       "ads Med LoadInterstitial", "ads Low LoadInterstitial",
                       "ads Banners AssignBannerPoition TopLeft", "ads vireo AssignBannerPoition",
                       "ads Banners AssignBigBannerPoition TopLeft", "ads High LoadRewarded",
                       "ads Med LoadRewarded", "ads Low LoadRewarded"}));
    // Splits the calls from the answers: what follows holds just the SDK's own events, first the
    // three interstitials and then the three rewarded videos. vireo adds no loaded entry here.
    engine::Journal::clear();
    advance(kLoadDelay + 0.1);
    EXPECT_EQ(journal(),
              (Entries{"ads High event loaded", "ads Med event loaded", "ads Low event loaded",
                       "ads High event loaded", "ads Med event loaded", "ads Low event loaded"}));
}

TEST_F(MediationTest, FirstReadyNetworkInTheConfiguredOrderShows) {
    // Med's interstitial request gets no ad, though Med is the first choice. The order 2, 1, 3, 0
    // then gives Med false, High true, and the search ends there: Low and vireo are not even
    // asked.
    ads().mobileAds.unitFill["med-interstitial"] = 0;
    interstitialOrder(2, 1, 3, 0);
    loadAll();
    manager().ShowInterstitial(true);
    EXPECT_EQ(journal(),
              (Entries{"ads Med IsInterstitialLoaded false", "ads High IsInterstitialLoaded true",
                       "ads High ShowInterstitial"}));
    ASSERT_TRUE(ads().fullScreen());
    EXPECT_EQ(ads().fullScreen()->network, "MobileAds");
    EXPECT_EQ(ads().fullScreen()->kind, AdKind::Interstitial);
}

TEST_F(MediationTest, CodesOutsideTheTableAreSkipped) {
    // 7, -1 and 4 stand for no network. They leave no journal entry and do not end the search, so
    // code 3 in third place still gets Low its turn.
    interstitialOrder(7, -1, 3, 4);
    loadAll();
    manager().ShowInterstitial(true);
    EXPECT_EQ(journal(),
              (Entries{"ads Low IsInterstitialLoaded true", "ads Low ShowInterstitial"}));
}

TEST_F(MediationTest, SecondNetworkShowsWhenItComesFirst) {
    interstitialOrder(0, 1, 2, 3);
    loadAll();
    manager().ShowInterstitial(true);
    EXPECT_EQ(journal(),
              (Entries{"ads vireo IsInterstitialLoaded true", "ads vireo ShowInterstitial"}));
    ASSERT_TRUE(ads().fullScreen());
    EXPECT_EQ(ads().fullScreen()->network, "Vireo");
}

TEST_F(MediationTest, NothingReadyShowsNothing) {
    // With no network filled, both searches run through all four codes and stop after one pass.
    // The eight answers follow the two configured orders, which start at different networks, so a
    // mixed-up order would show.
    ads().mobileAds.fill = 0;
    ads().vireo.fill = 0;
    interstitialOrder(0, 1, 2, 3);
    rewardedOrder(1, 2, 3, 0);
    loadAll();
    manager().ShowInterstitial(true);
    manager().ShowRewardedVideoMediation();
    EXPECT_EQ(
        journal(),
        (Entries{"ads vireo IsInterstitialLoaded false", "ads High IsInterstitialLoaded false",
                 "ads Med IsInterstitialLoaded false", "ads Low IsInterstitialLoaded false",
                 "ads High IsRewardedLoaded false", "ads Med IsRewardedLoaded false",
                 "ads Low IsRewardedLoaded false", "ads vireo IsRewardedLoaded false"}));
    EXPECT_FALSE(ads().fullScreen());
}

TEST_F(MediationTest, SwitchesOffAskNoNetwork) {
    loadAll();
    // Interstitials are switched by the call's argument and rewarded videos by the record, and
    // both are turned off after ads have loaded. The empty journal therefore means that nobody was
    // asked, not that nothing was ready.
    data().RewardedVideo = false;
    manager().ShowInterstitial(false);
    manager().ShowRewardedVideoMediation();
    EXPECT_TRUE(journal().empty());
}

TEST_F(MediationTest, ShownAdIsNeverLoadedAgainAndTheCheckRequestsANewObject) {
    interstitialOrder(1, 2, 3, 0);
    loadAll();
    // Holding a reference keeps the used ad alive. Without it the object could be freed and its
    // address given to the new one, and the comparison of the two pointers further down would mean
    // nothing.
    std::shared_ptr<engine::ads::InterstitialAd> first = manager().High->interstitialAd;
    manager().ShowInterstitial(true);
    ads().close();
    frames(2);
    EXPECT_FALSE(first->IsLoaded());
    engine::Journal::clear();
    // High's used ad answers false, so Med shows instead. The same check also makes High request a
    // new ad object, which is why the pointer differs straight after this call.
    manager().ShowInterstitial(true);
    EXPECT_EQ(journal(),
              (Entries{"ads High IsInterstitialLoaded false", "ads Med IsInterstitialLoaded true",
                       "ads Med ShowInterstitial"}));
    EXPECT_NE(manager().High->interstitialAd, first);
    // The new request loads like the first one did.
    ads().close();
    advance(kLoadDelay + 0.1);
    EXPECT_TRUE(manager().High->interstitialAd->IsLoaded());
}

TEST_F(MediationTest, LeastTimeBetweenInterstitialsHoldsFromTheLastOneShown) {
    interstitialOrder(1, 2, 3, 0);
    data().InterstitialMinSeconds = 60;
    loadAll();
    // Tries one interstitial and tells whether a show call was the last entry. The result is taken
    // before close() and the frame, because the SDK's events would follow it in the journal. High,
    // Med and Low each start with a loaded ad, enough for the three shows, so a false comes from
    // the time limit and not from a lack of ads.
    auto shows = [this] {
        engine::Journal::clear();
        manager().ShowInterstitial(true);
        bool shown = !journal().empty() && journal().back().ends_with("ShowInterstitial");
        ads().close();
        frames(1);
        return shown;
    };
    EXPECT_TRUE(shows()) << "the first one is never held back";
    advance(30);
    engine::LogCapture log;
    EXPECT_FALSE(shows());
    EXPECT_TRUE(log.contains("Interstitial skipped"));
    EXPECT_TRUE(journal().empty()) << "no network is even asked";
    // About 60.5 s have now passed since the interstitial that was shown, but just 30.5 s since
    // the refused attempt. If a refusal restarted the wait, this show would fail.
    advance(30.5);
    EXPECT_TRUE(shows()) << "60 s after the last one shown, not after the one held back";
    advance(1);
    // One second after the last show a 60 s limit would refuse. Changing the record now has effect
    // at once, as the limit is read at each attempt.
    data().InterstitialMinSeconds = 0; // no limit
    EXPECT_TRUE(shows());
}

TEST_F(MediationTest, FullScreenAdTakesTheFocusUntilItClosesByItself) {
    interstitialOrder(1, 2, 3, 0);
    loadAll();
    manager().ShowInterstitial(true);
    EXPECT_FALSE(engine::Application::isFocused());
    // Nobody calls close(): the simulated ad ends after its own length, and the extra 0.1 s lets
    // the closing event and the return of focus be handled.
    advance(ads().mobileAds.interstitialSeconds + 0.1);
    EXPECT_TRUE(engine::Application::isFocused());
    EXPECT_FALSE(ads().fullScreen());
    // Keeps the SDK's events and drops the readiness check and the show call, so the list proves
    // that the ad opened once and closed once.
    Entries events;
    for (const auto& entry : journal())
        if (entry.find(" event ") != std::string::npos)
            events.push_back(entry);
    EXPECT_EQ(events, (Entries{"ads High event opened", "ads High event closed"}));
}

TEST_F(MediationTest, SmallBannerIsMadeOnceThenOnlyMovedShownAndHidden) {
    data().FirstPriorityBanner = 1;
    loadAll();
    manager().ShowBanner(true, 2);
    EXPECT_EQ(journal(), (Entries{"ads Banners ShowBanner TopRight",
                                  "ads Banners ChangePositionBanner TopRight"}));
    // A new banner has to load before it is on screen. After the hide below there is no such wait,
    // because the same banner is brought back.
    advance(kLoadDelay + 0.1);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners()[0].position, AdPosition::TopRight);
    EXPECT_EQ(banners()[0].width, 320);
    EXPECT_EQ(banners()[0].height, 50);

    engine::Journal::clear();
    manager().ShowBanner(false, 2);
    EXPECT_TRUE(banners().empty());
    // Position 2 is TopRight and 5 is BottomRight. The journal has a position change but no second
    // ShowBanner, which shows that the banner made earlier was kept while hidden.
    manager().ShowBanner(true, 5);
    EXPECT_EQ(journal(),
              (Entries{"ads Banners HideBanner", "ads Banners ChangePositionBanner BottomRight"}));
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners()[0].position, AdPosition::BottomRight);
}

TEST_F(MediationTest, BannerCodeSwitchedToTheSecondNetworkAfterTheFirstBannerOnlyMovesIt) {
    data().FirstPriorityBanner = 1;
    loadAll();
    manager().ShowBanner(true, 2);
    // The banner was made under code 1. Under code 0 the manager still counts it as made, so vireo
    // gets a position change and no ShowBannerWhenReady: the made-once state is not kept per
    // network. HideBanner() also follows the current code and so goes to vireo.
    data().FirstPriorityBanner = 0;
    engine::Journal::clear();
    manager().ShowBanner(true, 2);
    manager().HideBanner();
    EXPECT_EQ(journal(), (Entries{"ads vireo ChangePositionBanner", "ads vireo HideBanner"}));
    EXPECT_EQ(manager().vireo->BannerPositionIndex, 2);
    // The second network hides nothing, so the first network's banner stays up.
    advance(kLoadDelay + 0.1);
    EXPECT_EQ(banners().size(), 1u);
}

TEST_F(MediationTest, SecondNetworkBannerWaitsForItsPlacementAndOtherCodesShowNone) {
    data().FirstPriorityBanner = 5;
    loadAll();
    manager().ShowBanner(true, 2);
    manager().HideBanner();
    EXPECT_TRUE(journal().empty());
    // A code without a network must not mark the banner as made. Otherwise the switch to code 0
    // below would just move a banner that was never requested.
    EXPECT_FALSE(manager().bannerAlreadyShown);

    data().FirstPriorityBanner = 0;
    manager().ShowBanner(true, 2);
    EXPECT_EQ(journal(),
              (Entries{"ads vireo ShowBannerWhenReady", "ads vireo ChangePositionBanner"}));
    // The flag is set by the request itself, while no overlay is up yet. It means that a banner
    // was asked for, not that one is visible.
    EXPECT_TRUE(manager().bannerAlreadyShown);
    EXPECT_TRUE(banners().empty());
}

TEST_F(MediationTest, BigBannerIsMadeOnceAndFollowsItsOwnPositionTable) {
    loadAll();
    manager().ShowBigBanner(true, 0);
    EXPECT_EQ(journal(), (Entries{"ads Banners ShowBigBanner TopLeft",
                                  "ads Banners ChangePositionBigBanner TopLeft"}));
    advance(kLoadDelay + 0.1);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners()[0].width, 300);
    EXPECT_EQ(banners()[0].height, 250);
    EXPECT_EQ(banners()[0].position, AdPosition::TopLeft);

    manager().ShowBigBanner(false, 0);
    EXPECT_TRUE(banners().empty());
    // The big banner's indexes differ from the small one's: 2 is BottomLeft here, but TopRight for
    // ShowBanner().
    manager().ShowBigBanner(true, 2);
    EXPECT_EQ(banners()[0].position, AdPosition::BottomLeft);
    manager().ShowBigBanner(true, 4); // no entry for 4: it stays where it is
    EXPECT_EQ(banners()[0].position, AdPosition::BottomLeft);
    manager().HideBigBanner();
    EXPECT_TRUE(banners().empty());
    // Still true after hiding, so a later show reuses the banner instead of making another.
    EXPECT_TRUE(manager().bigbannerbannerAlreadyShown);
}

/// A level controller stand-in, for following rewards.
class RewardTest : public MediationTest {
protected:
    // The listener is added and given a frame before any ad loads, so it is in place for the first
    // reward. loadAll() comes last and leaves the journal empty for the test.
    RewardTest() {
        controller_ = world().create("UIManager").AddComponent<LevelControllerStandIn>();
        frames(1);
        loadAll();
    }
    // Taken while the fixture is built, on the thread that also runs the test body and steps the
    // frames.
    std::thread::id mainThread_ = std::this_thread::get_id();
    LevelControllerStandIn* controller_;
};

TEST_F(RewardTest, RewardFromTheSdkThreadReachesTheLevelControllerOnTheMainThreadNextFrame) {
    rewardedOrder(1, 2, 3, 0);
    std::mutex mutex;
    std::thread::id eventThread;
    std::uint64_t eventFrame = 0;
    // This handler runs on the SDK's thread, so the mutex guards the two values it hands to the
    // test. The frame number it notes is the base for the check that delivery comes exactly one
    // frame later.
    manager().High->rewardedAd->OnUserEarnedReward += [&](const engine::ads::Reward&) {
        std::lock_guard lock(mutex);
        eventThread = std::this_thread::get_id();
        eventFrame = engine::Time::frameCount();
    };
    manager().ShowRewardedVideoMediation();
    ASSERT_TRUE(ads().fullScreen());
    EXPECT_EQ(ads().fullScreen()->kind, AdKind::RewardedVideo);
    ads().finish();
    frames(1);
    EXPECT_TRUE(controller_->threads.empty()); // not in the frame the SDK raised it
    frames(1);

    std::lock_guard lock(mutex);
    // A default thread id belongs to no thread, so this proves that the handler ran at all.
    // Without it the next check would also pass if no event had come.
    EXPECT_NE(eventThread, std::thread::id{});
    EXPECT_NE(eventThread, mainThread_);
    // ASSERT stops the test when no reward arrived, so that the [0] below does not read an empty
    // vector.
    ASSERT_EQ(controller_->threads.size(), 1u);
    EXPECT_EQ(controller_->threads[0], mainThread_);
    EXPECT_EQ(controller_->frames[0], eventFrame + 1);
    EXPECT_EQ(journal(),
              (Entries{"ads High IsRewardedLoaded true", "ads High ShowRewarded",
                       "ads High event opened", "ads High event reward", "ads High event closed"}));
}

TEST_F(RewardTest, VideoPlaysToItsEndByItselfAndTheOneActionIsReused) {
    rewardedOrder(1, 2, 3, 0);
    // The count must be 1 after the first video and 2 after the second. If each show added another
    // reward action, the second video would grant more than one and the total would pass 2.
    for (int video = 1; video <= 2; ++video) {
        manager().ShowRewardedVideoMediation();
        advance(ads().mobileAds.videoSeconds + 0.1);
        EXPECT_EQ(controller_->threads.size(), static_cast<std::size_t>(video));
        advance(kLoadDelay + 0.1); // the check after the show requested the next one
    }
}

TEST_F(RewardTest, SkippedVideoGrantsNothing) {
    rewardedOrder(1, 2, 3, 0);
    manager().ShowRewardedVideoMediation();
    ads().skip();
    // A reward needs two frames to arrive from this network, as the test above shows. Three frames
    // leave room for a wrong one to turn up before the check.
    frames(3);
    EXPECT_TRUE(controller_->threads.empty());
    EXPECT_TRUE(journaled("ads High event closed"));
    EXPECT_FALSE(journaled("ads High event reward"));

    // The same rule for vireo. The journal is not cleared in between, which does no harm as the
    // text looked for names vireo.
    rewardedOrder(0, 1, 2, 3);
    manager().ShowRewardedVideoMediation();
    ads().skip();
    frames(2);
    EXPECT_TRUE(controller_->threads.empty());
    EXPECT_TRUE(journaled("ads vireo event skipped"));
}

TEST_F(RewardTest, SecondNetworkRewardsAWatchedVideoOnTheMainThread) {
    rewardedOrder(0, 1, 2, 3);
    manager().ShowRewardedVideoMediation();
    EXPECT_EQ(ads().fullScreen()->network, "Vireo");
    ads().close(); // its countdown has not run out: closing is skipping
    frames(2);
    EXPECT_TRUE(controller_->threads.empty());

    advance(kLoadDelay + 0.1); // the placement loads again after it was shown
    manager().ShowRewardedVideoMediation();
    ads().finish();
    // One frame is enough here, where the first network's reward takes two.
    frames(1);
    ASSERT_EQ(controller_->threads.size(), 1u);
    EXPECT_EQ(controller_->threads[0], mainThread_);
    EXPECT_TRUE(journaled("ads vireo event finished"));
}

} // namespace
