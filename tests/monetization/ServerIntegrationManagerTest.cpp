/*
 * Checks how a remote JSON document becomes the record that governs the ads, and what is left when
 * no usable document comes. A loopback HTTP server runs on its own thread and either serves a
 * chosen body and status or holds the request open. Most tests serve a document, run the
 * configuration component for one frame and compare the whole record, as JSON, with an expected
 * one built from fallback(). The last fixture runs the real start-up scene against the silent
 * server, to show that frames, ad loading and quitting do not hang on the request.
 */
#include "game/monetization/ServerIntegrationManager.h"

#include "AdsTestSupport.h"
#include "engine/application/Application.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "scenes/MonetizationSetup.h"
#include "scenes/SceneCatalog.h"
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
// The case that gets no answer waits this whole time out, so it is kept short. Loopback replies
// come well within it.
constexpr float kShortTimeout = 0.5f;

/// Every code 1, every switch off and no least time: what an empty document gives.
MonetizationData fallback() {
    MonetizationData d;
    // Walks the production field table instead of naming members, so a field added there is
    // covered here too. std::get throws if an entry's kind does not fit the member type it holds.
    for (const AdField& field : kMonetizationDataFields) {
        switch (field.kind) {
        case AdFieldKind::Priority:
        case AdFieldKind::BannerPriority:
            d.*std::get<int MonetizationData::*>(field.member) = 1;
            break;
        case AdFieldKind::Switch:
            d.*std::get<bool MonetizationData::*>(field.member) = false;
            break;
        case AdFieldKind::Seconds:
            d.*std::get<float MonetizationData::*>(field.member) = 0;
            break;
        // Left at the value MonetizationData gives it, since a document does not set it.
        case AdFieldKind::Unused:
            break;
        }
    }
    return d;
}

/// A loopback configuration server: /config serves a set body and status, /never holds every
/// request until the server goes.
class ConfigServer {
public:
    // The port is bound before the thread starts, so url() is right from the first call. The
    // constructor returns once the server is running; a destructor that called stop() before that
    // could be left waiting in join().
    ConfigServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so set() and /config still work while a request is held
            // here. The 30 s limit ends the wait if nobody releases it.
            released_.wait_for(lock, 30s, [this] { return release_; });
            // Becomes true if the wait ran out with the server still in use, and stays false when
            // the destructor released it. A test can so tell a client that gave up from one that
            // got a reply.
            answered_ = !release_;
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port(kLoopback);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    // Held requests are released first, because the server's thread ends after its running
    // handlers do; without that, join() could take up to 30 s. The flag changes under the mutex so
    // that a handler about to wait cannot miss the notification.
    ~ConfigServer() {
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
    void set(std::string body, int status) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    // Read without the mutex: the body is written through set(), on the test's own thread, and the
    // server's thread just reads it.
    const std::string& body() const { return body_; }
    /// Whether /never ever answered a request (it must not while the test runs).
    bool answered() {
        std::lock_guard lock(mutex_);
        return answered_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string body_;
    int status_ = 200;
    // Guards body_, status_, release_ and answered_, which the test and the handlers share. port_
    // needs no lock, as it is set before the thread starts and does not change.
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    bool answered_ = false;
};

class ServerIntegrationTest : public ads_test::MonetizationTest {
protected:
    ServerIntegrationTest() {
        // A record unlike the fallback, so both "replaced" and "kept" show.
        data().FirstPriorityInterstitial = 3;
        data().FirstPriorityBanner = 0;
        data().OtherSceneBB = true;
    }

    std::string url(const std::string& path) const { return server_.url(path); }

    /// Starts a configuration component on `address` and runs its first frame.
    void fetch(const std::string& address) {
        auto* server =
            world().create("ServerIntegrationManager").AddComponent<ServerIntegrationManager>();
        // Address and timeout are set before the component's first frame, which sends the request.
        // On the virtual clock that frame also takes in the result, so callers can read the record
        // right after fetch().
        server->URL = address;
        server->TimeoutSeconds = kShortTimeout;
        frames(1);
    }
    // Sets the reply before the request goes out. Each call adds a new component, so a test can
    // serve several documents in a row against the same record.
    void serve(std::string body, int status = 200) {
        server_.set(std::move(body), status);
        fetch(url("/config"));
    }

    // Compares all written fields at once, so a document that changes a field it should leave
    // alone fails the test as well.
    std::string record() { return engine::toJson(data()); }

    ConfigServer server_;
};

TEST_F(ServerIntegrationTest, InterstitialOrderFromFourMembersAndFallbackForTheRest) {
    serve(R"({"FirstPriorityInterstitial":"Vireo","SecondPriorityInterstitial":"Low",)"
          R"("ThirdPriorityInterstitial":"Med","FourthPriorityInterstitial":"High"})");
    // Vireo is 0, High 1, Med 2 and Low 3. The constructor's banner code 0 and OtherSceneBB true
    // must be gone too: members missing from the document get the fallback, not their earlier
    // value.
    MonetizationData expected = fallback();
    expected.FirstPriorityInterstitial = 0;
    expected.SecondPriorityInterstitial = 3;
    expected.ThirdPriorityInterstitial = 2;
    expected.FourthPriorityInterstitial = 1;
    EXPECT_EQ(record(), engine::toJson(expected));
    // The journal entry ends with the HTTP status and the number of bytes in the body.
    EXPECT_TRUE(journaled("http GET \"" + url("/config") + "\" 200 " +
                          std::to_string(server_.body().size())));
}

TEST_F(ServerIntegrationTest, EachRuleMatchesExactlyAndFallsBackOtherwise) {
    // Mixes near misses with exact matches. "True", a bare true and "yes" all leave their switches
    // off, and the bare number 2 gives code 1 just as an unknown name does.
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

TEST_F(ServerIntegrationTest, TwoSwitchesAreSentUnderTheirDocumentNamesOnly) {
    // These are the record's own field names, and the document knows the two switches by other
    // names. Nothing matches, so the record is the plain fallback, and the two switches found on
    // below can come from the second document alone.
    serve(R"({"MenuButtonInterstitial":"true","RewardedVideo":"true"})");
    EXPECT_EQ(record(), engine::toJson(fallback()));

    serve(R"({"MainMenuInterstitial":"true","Rewarded":"true"})");
    MonetizationData expected = fallback();
    expected.MenuButtonInterstitial = true;
    expected.RewardedVideo = true;
    EXPECT_EQ(record(), engine::toJson(expected));
}

TEST_F(ServerIntegrationTest, ExitPanelMemberChangesNothing) {
    serve(R"({"ExitPanelBB":"true"})");
    EXPECT_EQ(record(), engine::toJson(fallback()));
}

TEST_F(ServerIntegrationTest, EveryReplyThatIsNoUsableDocumentSwitchesEveryPlacementOff) {
    // The padding alone is as long as the limit, so the text around it takes the body over.
    const std::string padding(ServerIntegrationManager::kMaxDocumentBytes, ' ');
    struct Case {
        const char* name;
        std::function<void()> run;
        // Parts such as "onnect" and "imed out" leave off the first letter, so the match does not
        // depend on its case.
        const char* reason; // a part of the logged reason
    };
    const Case cases[] = {
        {"an HTML page", [this] { serve("<html><body>Sign in to the Wi-Fi</body></html>"); },
         "not valid JSON"},
        {"whitespace", [this] { serve(" \n\t "); }, "empty"},
        {"empty body", [this] { serve(""); }, "empty"},
        {"null", [this] { serve("null"); }, "null"},
        {"an array", [this] { serve(R"(["Rewarded", "true"])"); }, "not an object"},
        {"a string", [this] { serve(R"("true")"); }, "not an object"},
        {"cut short", [this] { serve(R"({"Rewarded": tru)"); }, "not valid JSON"},
        {"404", [this] { serve(R"({"Rewarded":"true"})", 404); }, "HTTP status 404"},
        {"refused",
         [this] {
             fetch("http://" + std::string(kLoopback) + ":" +
                   std::to_string(testing_support::closedPort()) + "/config");
         },
         "onnect"},
        {"no answer", [this] { fetch(url("/never")); }, "imed out"},
        {"oversized", [&] { serve("{\"Rewarded\":\"true\"," + padding + "}"); },
         "larger than the limit"},
        {"no address", [this] { fetch(""); }, "no configuration URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *data_ = MonetizationData{}; // the built-in record, nearly every placement on
        // Made anew for each case, so a message logged for an earlier case cannot satisfy the
        // checks for this one.
        engine::LogCapture log;
        c.run();
        EXPECT_EQ(record(), engine::toJson(fallback()));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Remote ad configuration not used"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reason));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "every placement is off"));
    }
    // /never would reply with an empty object, which also gives the fallback record. This makes
    // sure that the "no answer" case really ended by the client's timeout.
    EXPECT_FALSE(server_.answered());
}

TEST_F(ServerIntegrationTest, LeastTimeBetweenInterstitialsIsANumberOfSecondsInAString) {
    // Differs from 0 and from each accepted value in the table, so a kept value cannot be taken
    // for a parsed or a default one.
    constexpr float kKept = 45; // the record's value before the document
    constexpr float kNever = std::numeric_limits<float>::infinity();
    struct Case {
        const char* value;
        float seconds;
        bool warned;
    };
    // The values are raw JSON, quotes included. Plain decimals, surrounding spaces and "inf" are
    // accepted; signs, exponents, hex, units and "infinity" are refused with a warning, and 1e39
    // is also beyond what a float holds. The last row is a number and not a string: it counts as
    // missing, so it gives 0 without a warning instead of keeping 45.
    const Case cases[] = {
        {R"("120")", 120, false},   {R"("2.5")", 2.5f, false},   {R"("0")", 0, false},
        {R"(" 120 ")", 120, false}, {R"("inf")", kNever, false}, {R"("120s")", kKept, true},
        {R"("-120")", kKept, true}, {R"("1e39")", kKept, true},  {R"("0x78")", kKept, true},
        {R"("soon")", kKept, true}, {R"("nan")", kKept, true},   {R"("infinity")", kKept, true},
        {R"("")", kKept, true},     {R"("1e2")", kKept, true},   {"120", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        data().InterstitialMinSeconds = kKept;
        engine::LogCapture log;
        serve(std::string(R"({"LevelCompleteInterstitial":"true","InterstitialMinSeconds":)") +
              c.value + "}");
        EXPECT_EQ(data().InterstitialMinSeconds, c.seconds);
        EXPECT_EQ(log.contains(engine::LogLevel::Warning,
                               "InterstitialMinSeconds " + std::string(c.value) +
                                   " is not a number of seconds; keeping 45"),
                  c.warned);
        // A refused number does not spoil the rest of the document: the switch beside it is still
        // applied.
        EXPECT_TRUE(data().LevelCompleteInterstitial);
    }
}

TEST_F(ServerIntegrationTest, BundledDocumentShowsInterstitialsOnlyAtLevelResults) {
    fetch(scenes::bundledConfigUrl());
    MonetizationData& d = data();
    EXPECT_EQ(d.FirstPriorityInterstitial, 0);
    EXPECT_EQ(d.SecondPriorityInterstitial, 1);
    EXPECT_EQ(d.FirstPriorityRewarded, 1);
    EXPECT_EQ(d.FirstPriorityBanner, 1);
    EXPECT_TRUE(d.LevelCompleteInterstitial);
    EXPECT_TRUE(d.LevelFailInterstitial);
    // Interstitials are off at the buttons and on at the two level results checked above, while
    // the banners and the rewarded video stay on.
    for (bool on : {d.PlayButtonInterstitial, d.LevelButtonInterstitial, d.PauseButtonInterstitial,
                    d.MenuButtonInterstitial})
        EXPECT_FALSE(on);
    for (bool on : {d.GamePlayBanner, d.OtherBanner, d.RewardedVideo, d.FirstLoadingSceneBB,
                    d.MainMenuSceneBB, d.LoadingSceneBB, d.PausePanelBB, d.LevelCompletePanelBB,
                    d.LevelFailPanelBB})
        EXPECT_TRUE(on);
    EXPECT_EQ(d.InterstitialMinSeconds, 0.0f);
}

/// The start-up scene as the window runs it, its configuration served by a server that never
/// answers.
class SilentServerStartupTest : public testing_support::EngineTest {
protected:
    SilentServerStartupTest() {
        // The journal is shared by the whole process, and journalTime() takes the first match, so
        // entries from an earlier test would give wrong times.
        engine::Journal::clear();
        scenes::registerScenes(engine().scenes().registry);
        // Has to come before the scene is loaded, so that the scene's own request goes to the
        // silent server.
        scenes::setConfigUrl(server_.url("/never"));
        engine().time().wallClock = true; // answers are taken when they come, as in the window
        engine().scenes().loadNow(scenes::kStartupScene);
    }
    // The address outlives the fixture, so it is put back for the tests that run later in the same
    // process.
    ~SilentServerStartupTest() override { scenes::setConfigUrl(scenes::bundledConfigUrl()); }

    // Gives the time of the first entry containing the text, or -1 if there is none, which the
    // tests use to check that something has not happened yet.
    static double journalTime(std::string_view text) {
        for (const auto& e : engine::Journal::entries())
            if (e.text.find(text) != std::string::npos)
                return e.time;
        return -1;
    }

    // As a member of the derived class it is destroyed before the base's engine, so a request
    // still held is released before the engine goes.
    ConfigServer server_;
};

TEST_F(SilentServerStartupTest, ScreenDrawsWhileTheRequestIsOutAndTheAdsFollowTheBound) {
    auto* request = world().FindObjectOfType<ServerIntegrationManager>();
    ASSERT_NE(request, nullptr);
    const float bound = request->TimeoutSeconds;

    // The first second: every frame is drawn while the request is still out.
    int drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    // The limit here is real time. If a frame blocked on the request, the second would run out
    // during it and fewer than 60 frames would be drawn.
    while (drawn < 60 && std::chrono::steady_clock::now() - start < 1s)
        engine().step(kFrame, [&] { ++drawn; });
    EXPECT_EQ(drawn, 60);
    EXPECT_TRUE(request->waiting());

    // The ad preparation is due at 2 s; it waits for the configuration.
    advance(2.5);
    EXPECT_TRUE(request->waiting());
    EXPECT_EQ(journalTime("ads vireo LoadInterstitial"), -1);
    EXPECT_EQ(journalTime("analytics design \"First Loading\""), -1);

    // At the bound the request is given up, every placement is off, and the ads follow.
    engine::LogCapture log;
    // The engine stands at about 3.5 s: 60 frames make 1 s, and 2.5 s were added. With a bound of
    // 5 this steps 1.6 s, to just past the timeout.
    advance(bound - 3.5 + 0.1);
    EXPECT_FALSE(request->waiting());
    EXPECT_FALSE(server_.answered());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no answer within 5 s"));
    EXPECT_EQ(engine::toJson(*scenes::advertisingRecord()), engine::toJson(fallback()));
    // Status 0 and 0 bytes mark a request that ended without a reply.
    double gaveUp = journalTime("http GET \"" + server_.url("/never") + "\" 0 0");
    double prepared = journalTime("ads vireo LoadInterstitial");
    double banners = journalTime("analytics design \"First Loading\"");
    EXPECT_NEAR(gaveUp, bound, 2 * kFrame);
    // Equal times mean the same frame: the preparation, overdue since 2 s, starts as soon as the
    // request is given up.
    EXPECT_EQ(prepared, gaveUp);
    EXPECT_GE(banners, prepared);
}

TEST_F(SilentServerStartupTest, QuittingDoesNotWaitOnThePendingRequest) {
    frames(10);
    // Without a request still out, quitting would be quick anyway and the time measured below
    // would prove nothing.
    ASSERT_TRUE(world().FindObjectOfType<ServerIntegrationManager>()->waiting());
    const auto start = std::chrono::steady_clock::now();
    engine().application().quit();
    // Destroys the engine inside the measured time instead of in the fixture's teardown. engine()
    // and world() must not be used after this; the server belongs to the fixture and can still be
    // asked.
    engine_.reset();
    // A bound on a hang only: waiting out the request would take its whole 5 s timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(server_.answered());
}

} // namespace
