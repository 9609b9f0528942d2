/*
 * Runs a remote ad configuration component against an HTTP server inside the test process and
 * compares the resulting record, serialised to JSON, with an expected one. A test hands a body and
 * status to serve, which stores them for the server thread, creates the component and steps one
 * frame; the record is read back straight afterwards. Expected records start from fallback and
 * change just the fields the document should set. The outcomes kept apart are a usable object, a
 * failed download, which gives the fallback, and a response that is no object, which leaves the
 * record as it was.
 */
#include "game/monetization/ServerIntegrationManager.h"

#include "AdsTestSupport.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "scenes/MonetizationSetup.h"
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
// In seconds. It must stay far below the 30 s that the "/never" handler holds a request, or the
// timeout test could get an answer.
constexpr float kShortTimeout = 0.5f;

/// Every code 1 and every switch off: what an empty document gives.
MonetizationData fallback() {
    MonetizationData d;
    // A new priority code has to be added to this list, or it keeps its default from
    // MonetizationData instead of 1; the same goes for the switches below.
    for (int* code :
         {&d.FirstPriorityInterstitial, &d.SecondPriorityInterstitial, &d.ThirdPriorityInterstitial,
          &d.FourthPriorityInterstitial, &d.FirstPriorityBanner, &d.SecondPriorityBanner,
          &d.FirstPriorityRewarded, &d.SecondPriorityRewarded, &d.ThirdPriorityRewarded,
          &d.FourthPriorityRewarded})
        *code = 1;
    for (bool* on :
         {&d.PlayButtonInterstitial, &d.LevelButtonInterstitial, &d.LevelCompleteInterstitial,
          &d.LevelFailInterstitial, &d.PauseButtonInterstitial, &d.MenuButtonInterstitial,
          &d.GamePlayBanner, &d.OtherBanner, &d.RewardedVideo, &d.FirstLoadingSceneBB,
          &d.MainMenuSceneBB, &d.LoadingSceneBB, &d.PausePanelBB, &d.LevelCompletePanelBB,
          &d.LevelFailPanelBB, &d.OtherSceneBB})
        *on = false;
    return d;
}

class ServerIntegrationTest : public ads_test::MonetizationTest {
protected:
    ServerIntegrationTest() {
        // Runs on the server thread and reads status_ and body_ without a lock. That works because
        // serve writes both before it creates the component that sends the request.
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting gives up mutex_, so the test and the destructor can take it meanwhile. The
            // predicate covers spurious wakeups and a release that came before the wait began.
            released_.wait_for(lock, 30s, [this] { return release_; });
            answered_ = true;
            res.set_content("{}", "application/json");
        });
        // Binding comes before the thread starts, so port_ is already known when a test builds a
        // URL.
        port_ = server_.bind_to_any_port(kLoopback);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Both the first request and the stop() in the destructor need the accept loop to be
        // running.
        while (!server_.is_running())
            std::this_thread::yield();
        // A record unlike the fallback, so both "replaced" and "kept" show.
        data().FirstPriorityInterstitial = 3;
        data().FirstPriorityBanner = 0;
        data().OtherSceneBB = true;
    }
    // The order matters: a handler still held in "/never" is released first, otherwise join could
    // block until its 30 s run out. Setting release_ under the lock keeps the waiter from missing
    // the notification.
    ~ServerIntegrationTest() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + path;
    }

    /// Starts a configuration component on `address` and runs its first frame.
    void fetch(const std::string& address) {
        auto* server =
            world().create("ServerIntegrationManager").AddComponent<ServerIntegrationManager>();
        // Both settings must be in place before the frame below, which has to cover the whole
        // request or its timeout, since callers check the record right after.
        server->URL = address;
        server->TimeoutSeconds = kShortTimeout;
        frames(1);
    }
    void serve(std::string body, int status = 200) {
        body_ = std::move(body);
        status_ = status;
        fetch(url("/config"));
    }

    // Comparing the whole record as text also catches a change to a field the test did not mean to
    // touch.
    std::string record() { return engine::toJson(data()); }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string body_;
    int status_ = 200;
    // Guards release_ and answered_, which the test thread and the server thread share.
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    bool answered_ = false;
};

TEST_F(ServerIntegrationTest, InterstitialOrderFromFourMembersAndFallbackForTheRest) {
    serve(R"({"FirstPriorityInterstitial":"Vireo","SecondPriorityInterstitial":"Low",)"
          R"("ThirdPriorityInterstitial":"Med","FourthPriorityInterstitial":"High"})");
    MonetizationData expected = fallback();
    // The names map as Vireo 0, High 1, Med 2 and Low 3. Members absent from the document do not
    // keep their old values: FirstPriorityBanner goes from 0 back to 1.
    expected.FirstPriorityInterstitial = 0;
    expected.SecondPriorityInterstitial = 3;
    expected.ThirdPriorityInterstitial = 2;
    expected.FourthPriorityInterstitial = 1;
    EXPECT_EQ(record(), engine::toJson(expected));
    EXPECT_TRUE(
        journaled("http GET \"" + url("/config") + "\" 200 " + std::to_string(body_.size())));
}

TEST_F(ServerIntegrationTest, EachRuleMatchesExactlyAndFallsBackOtherwise) {
    // "True" and a bare true both leave their switches off, and the number 2 for
    // FirstPriorityInterstitial gives 1.
    serve(R"({"PlayButtonInterstitial":"true","LevelButtonInterstitial":"True",)"
          R"("PauseButtonInterstitial":true,"Rewarded":"true","MainMenuInterstitial":"yes",)"
          R"("FirstPriorityRewarded":"high","SecondPriorityRewarded":"low",)"
          R"("ThirdPriorityRewarded":"Low","FourthPriorityRewarded":"Med",)"
          R"("FirstPriorityBanner":"Vireo","SecondPriorityBanner":"vireo",)"
          R"("FirstPriorityInterstitial":2})");
    MonetizationData expected = fallback();
    expected.PlayButtonInterstitial = true; // only the exact "true"
    expected.RewardedVideo = true;          // the member "Rewarded" fills RewardedVideo
    expected.FirstPriorityRewarded = 1;     // "high" falls back to 1, like "High"
    expected.SecondPriorityRewarded = 1;    // "low" falls back to 1, not 3
    expected.ThirdPriorityRewarded = 3;
    expected.FourthPriorityRewarded = 2;
    expected.FirstPriorityBanner = 0;
    expected.SecondPriorityBanner = 1; // a number or a lower-case name is no value
    EXPECT_EQ(record(), engine::toJson(expected));
}

TEST_F(ServerIntegrationTest, MemberNamesMatchWithoutRegardToCase) {
    serve(R"({"levelcompleteinterstitial":"true","OTHERBANNER":"true","unknown":"true"})");
    MonetizationData expected = fallback();
    expected.LevelCompleteInterstitial = true;
    expected.OtherBanner = true;
    EXPECT_EQ(record(), engine::toJson(expected));
}

TEST_F(ServerIntegrationTest, ExitPanelMemberChangesNothing) {
    // The document is still a valid object, so the starting values 3, 0 and true are replaced by
    // 1, 1 and false.
    serve(R"({"ExitPanelBB":"true"})");
    EXPECT_EQ(record(), engine::toJson(fallback()));
}

TEST_F(ServerIntegrationTest, DownloadFailuresGiveTheFallbackRecord) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // The 404 body would turn RewardedVideo on if it were parsed, so this case shows that the
    // status decides.
    const Case cases[] = {
        {"empty body", [this] { serve(""); }},
        {"404", [this] { serve(R"({"Rewarded":"true"})", 404); }},
        {"refused",
         [this] {
             fetch("http://" + std::string(kLoopback) + ":" +
                   std::to_string(testing_support::closedPort()) + "/config");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *data_ = MonetizationData{};
        c.run();
        EXPECT_EQ(record(), engine::toJson(fallback()));
    }
}

TEST_F(ServerIntegrationTest, ServerThatNeverAnswersTimesOutToTheFallback) {
    engine::LogCapture log;
    fetch(url("/never"));
    EXPECT_EQ(record(), engine::toJson(fallback()));
    // The client gave up while the server was still holding the request.
    std::lock_guard lock(mutex_);
    // Read under the lock because the handler writes it on the server thread. The guard ends with
    // the test body, before the destructor locks the same mutex.
    EXPECT_FALSE(answered_);
    // Status 0 and size 0 are journaled when no response arrived.
    EXPECT_TRUE(journaled("http GET \"" + url("/never") + "\" 0 0"));
}

TEST_F(ServerIntegrationTest, ResponseThatIsNoObjectKeepsTheRecordAndLogsAnError) {
    // A truncated object, an array and a null, each sent with status 200.
    for (const char* body : {"{\"Rewarded\": tru", "[\"Rewarded\", \"true\"]", "null"}) {
        SCOPED_TRACE(body);
        std::string before = record();
        engine::LogCapture log;
        serve(body);
        EXPECT_EQ(record(), before);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Remote ad configuration not used"));
    }
}

TEST_F(ServerIntegrationTest, OversizedResponseIsRefused) {
    // The padding alone reaches the limit, so the members around it push the body over. Spaces are
    // legal between JSON members, so size is the sole reason to refuse it.
    std::string padding(ServerIntegrationManager::kMaxDocumentBytes, ' ');
    engine::LogCapture log;
    serve("{\"Rewarded\":\"true\"," + padding + "\"OtherBanner\":\"true\"}");
    EXPECT_EQ(record(), engine::toJson(fallback()));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "larger than the limit"));
}

TEST_F(ServerIntegrationTest, BundledDocumentTurnsEveryPlacementOnWithBothNetworks) {
    fetch(scenes::bundledConfigUrl());
    MonetizationData& d = data();
    // Code 1 is also the fallback, so the 0 here and the switches below are what show that the
    // document was read.
    EXPECT_EQ(d.FirstPriorityInterstitial, 0);
    EXPECT_EQ(d.SecondPriorityInterstitial, 1);
    EXPECT_EQ(d.FirstPriorityRewarded, 1);
    EXPECT_EQ(d.FirstPriorityBanner, 1);
    for (bool on : {d.PlayButtonInterstitial, d.LevelButtonInterstitial,
                    d.LevelCompleteInterstitial, d.LevelFailInterstitial, d.PauseButtonInterstitial,
                    d.MenuButtonInterstitial, d.GamePlayBanner, d.OtherBanner, d.RewardedVideo,
                    d.FirstLoadingSceneBB, d.MainMenuSceneBB, d.LoadingSceneBB, d.PausePanelBB,
                    d.LevelCompletePanelBB, d.LevelFailPanelBB})
        EXPECT_TRUE(on);
}

} // namespace
