#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <optional>
#include <string>

struct MonetizationData;

namespace engine {
class HttpFetch;
struct HttpOptions;
struct HttpResponse;
} // namespace engine

/// Fetches the remote ad configuration when it starts, on a worker thread, and writes it into
/// the shared advertising record: the order in which networks are tried and the switch of every
/// placement. Without a usable document every placement is off.
class ServerIntegrationManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "ServerIntegrationManager";
    static void reflect(engine::TypeBuilder<ServerIntegrationManager>& t);

    /// The configuration document: every member a string; absent or non-string counts as none.
    struct ServerDataAds {
        static constexpr const char* kTypeName = "ServerDataAds";
        static void reflect(engine::TypeBuilder<ServerDataAds>& t);

        std::optional<std::string> FirstPriorityInterstitial;
        std::optional<std::string> SecondPriorityInterstitial;
        std::optional<std::string> ThirdPriorityInterstitial;
        std::optional<std::string> FourthPriorityInterstitial;
        std::optional<std::string> FirstPriorityBanner;
        std::optional<std::string> SecondPriorityBanner;
        std::optional<std::string> FirstPriorityRewarded;
        std::optional<std::string> SecondPriorityRewarded;
        std::optional<std::string> ThirdPriorityRewarded;
        std::optional<std::string> FourthPriorityRewarded;
        std::optional<std::string> PlayButtonInterstitial;
        std::optional<std::string> LevelButtonInterstitial;
        std::optional<std::string> PauseButtonInterstitial;
        std::optional<std::string> LevelCompleteInterstitial;
        std::optional<std::string> LevelFailInterstitial;
        std::optional<std::string> MainMenuInterstitial;
        std::optional<std::string> Rewarded;
        std::optional<std::string> GamePlayBanner;
        std::optional<std::string> OtherBanner;
        std::optional<std::string> FirstLoadingSceneBB;
        std::optional<std::string> MainMenuSceneBB;
        std::optional<std::string> OtherSceneBB;
        std::optional<std::string> LoadingSceneBB;
        std::optional<std::string> PausePanelBB;
        std::optional<std::string> LevelCompletePanelBB;
        std::optional<std::string> LevelFailPanelBB;
        std::optional<std::string> ExitPanelBB;
        /// The least time between two interstitials, as a number in a string; absent: no limit.
        std::optional<std::string> InterstitialMinSeconds;
    };

    /// A document larger than this is refused rather than read.
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr float kConnectTimeoutSeconds = 3;

    std::string URL;
    std::shared_ptr<MonetizationData> MData;
    /// Bounds the whole request: past it the configuration counts as unavailable.
    float TimeoutSeconds = 5;

    ServerIntegrationManager();
    ~ServerIntegrationManager() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// True while the request is out: what needs the configuration holds until it is false.
    bool waiting() const { return fetch_ != nullptr; }

    static int PrioritySetFromServer(const std::optional<std::string>& value);
    static int BannerPrioritySetFromServer(const std::optional<std::string>& value);
    static bool ChecksSetFromServer(const std::optional<std::string>& value);
    /// A positive number of seconds; anything else, or no value, is 0 (no limit).
    static float SecondsSetFromServer(const std::optional<std::string>& value);

    /// Reads a document; false with the reason when it is not a JSON object.
    static bool parse(const std::string& text, ServerDataAds& record, std::string& error);
    /// Writes the document's members into the advertising record, each through its rule.
    static void apply(const ServerDataAds& record, MonetizationData& data);

private:
    engine::HttpOptions requestOptions() const;
    void poll();
    /// Applies a usable document; any failure switches every placement off, the reason logged.
    void settle(const engine::HttpResponse& response);
    void switchOff(const std::string& reason);

    std::unique_ptr<engine::HttpFetch> fetch_;
    double deadline_ = 0; // real time by which the answer must be in
};
