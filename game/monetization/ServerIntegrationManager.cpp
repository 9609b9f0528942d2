#include "game/monetization/ServerIntegrationManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/net/HttpFetch.h"
#include "engine/platform/Product.h"
#include "engine/time/Time.h"
#include "game/core/MonetizationData.h"
#include "game/monetization/MonetizationManager.h"
#include "game/support/Required.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace {

using Member = std::optional<std::string>;

// The strings the rules know; every comparison is exact.
constexpr const char* kVireo = "Vireo";
constexpr const char* kHigh = "High";
constexpr const char* kMed = "Med";
constexpr const char* kLow = "Low";
constexpr const char* kOn = "true";
constexpr int kFallbackCode = MonetizationData::kHighCode;

bool is(const Member& value, const char* text) {
    return value && *value == text;
}

} // namespace

void ServerIntegrationManager::reflect(engine::TypeBuilder<ServerIntegrationManager>& t) {
    t.extends<engine::Component>()
        .field("URL", &ServerIntegrationManager::URL)
        .field("MData", &ServerIntegrationManager::MData)
        .field("TimeoutSeconds", &ServerIntegrationManager::TimeoutSeconds);
}

void ServerIntegrationManager::ServerDataAds::reflect(engine::TypeBuilder<ServerDataAds>& t) {
    using S = ServerDataAds;
    t.field("FirstPriorityInterstitial", &S::FirstPriorityInterstitial)
        .field("SecondPriorityInterstitial", &S::SecondPriorityInterstitial)
        .field("ThirdPriorityInterstitial", &S::ThirdPriorityInterstitial)
        .field("FourthPriorityInterstitial", &S::FourthPriorityInterstitial)
        .field("FirstPriorityBanner", &S::FirstPriorityBanner)
        .field("SecondPriorityBanner", &S::SecondPriorityBanner)
        .field("FirstPriorityRewarded", &S::FirstPriorityRewarded)
        .field("SecondPriorityRewarded", &S::SecondPriorityRewarded)
        .field("ThirdPriorityRewarded", &S::ThirdPriorityRewarded)
        .field("FourthPriorityRewarded", &S::FourthPriorityRewarded)
        .field("PlayButtonInterstitial", &S::PlayButtonInterstitial)
        .field("LevelButtonInterstitial", &S::LevelButtonInterstitial)
        .field("PauseButtonInterstitial", &S::PauseButtonInterstitial)
        .field("LevelCompleteInterstitial", &S::LevelCompleteInterstitial)
        .field("LevelFailInterstitial", &S::LevelFailInterstitial)
        .field("MainMenuInterstitial", &S::MainMenuInterstitial)
        .field("Rewarded", &S::Rewarded)
        .field("GamePlayBanner", &S::GamePlayBanner)
        .field("OtherBanner", &S::OtherBanner)
        .field("FirstLoadingSceneBB", &S::FirstLoadingSceneBB)
        .field("MainMenuSceneBB", &S::MainMenuSceneBB)
        .field("OtherSceneBB", &S::OtherSceneBB)
        .field("LoadingSceneBB", &S::LoadingSceneBB)
        .field("PausePanelBB", &S::PausePanelBB)
        .field("LevelCompletePanelBB", &S::LevelCompletePanelBB)
        .field("LevelFailPanelBB", &S::LevelFailPanelBB)
        .field("ExitPanelBB", &S::ExitPanelBB)
        .field("InterstitialMinSeconds", &S::InterstitialMinSeconds);
}

int ServerIntegrationManager::PrioritySetFromServer(const Member& value) {
    if (is(value, kVireo))
        return MonetizationData::kVireoCode;
    if (is(value, kHigh))
        return MonetizationData::kHighCode;
    if (is(value, kMed))
        return MonetizationData::kMedCode;
    if (is(value, kLow))
        return MonetizationData::kLowCode;
    return kFallbackCode;
}

int ServerIntegrationManager::BannerPrioritySetFromServer(const Member& value) {
    return is(value, kVireo) ? MonetizationData::kVireoBannerCode
                             : MonetizationData::kAdmobBannerCode;
}

bool ServerIntegrationManager::ChecksSetFromServer(const Member& value) {
    return is(value, kOn);
}

float ServerIntegrationManager::SecondsSetFromServer(const Member& value) {
    float seconds = 0;
    if (!value)
        return 0;
    const char* end = value->data() + value->size();
    auto [stop, ec] = std::from_chars(value->data(), end, seconds);
    bool usable = ec == std::errc() && stop == end && std::isfinite(seconds) && seconds > 0;
    return usable ? seconds : 0;
}

bool ServerIntegrationManager::parse(const std::string& text, ServerDataAds& record,
                                     std::string& error) {
    // Unknown members are ignored; a value that is no string counts as none.
    constexpr engine::JsonReadOptions kLenient{.anyCase = true, .skipWrongTypes = true};
    ServerDataAds parsed;
    engine::JsonReadResult result = engine::fromJson(text, parsed, kLenient);
    if (result.status == engine::JsonReadResult::Status::NoRecord) {
        error = "the response is empty or the JSON value null";
        return false;
    }
    if (!result.ok()) {
        error = result.error;
        return false;
    }
    record = std::move(parsed);
    return true;
}

void ServerIntegrationManager::apply(const ServerDataAds& s, MonetizationData& d) {
    d.FirstPriorityInterstitial = PrioritySetFromServer(s.FirstPriorityInterstitial);
    d.SecondPriorityInterstitial = PrioritySetFromServer(s.SecondPriorityInterstitial);
    d.ThirdPriorityInterstitial = PrioritySetFromServer(s.ThirdPriorityInterstitial);
    d.FourthPriorityInterstitial = PrioritySetFromServer(s.FourthPriorityInterstitial);
    d.FirstPriorityBanner = BannerPrioritySetFromServer(s.FirstPriorityBanner);
    d.SecondPriorityBanner = BannerPrioritySetFromServer(s.SecondPriorityBanner);
    d.FirstPriorityRewarded = PrioritySetFromServer(s.FirstPriorityRewarded);
    d.SecondPriorityRewarded = PrioritySetFromServer(s.SecondPriorityRewarded);
    d.ThirdPriorityRewarded = PrioritySetFromServer(s.ThirdPriorityRewarded);
    d.FourthPriorityRewarded = PrioritySetFromServer(s.FourthPriorityRewarded);
    d.PlayButtonInterstitial = ChecksSetFromServer(s.PlayButtonInterstitial);
    d.LevelButtonInterstitial = ChecksSetFromServer(s.LevelButtonInterstitial);
    d.PauseButtonInterstitial = ChecksSetFromServer(s.PauseButtonInterstitial);
    d.LevelCompleteInterstitial = ChecksSetFromServer(s.LevelCompleteInterstitial);
    d.LevelFailInterstitial = ChecksSetFromServer(s.LevelFailInterstitial);
    d.MenuButtonInterstitial = ChecksSetFromServer(s.MainMenuInterstitial);
    d.RewardedVideo = ChecksSetFromServer(s.Rewarded);
    d.GamePlayBanner = ChecksSetFromServer(s.GamePlayBanner);
    d.OtherBanner = ChecksSetFromServer(s.OtherBanner);
    d.FirstLoadingSceneBB = ChecksSetFromServer(s.FirstLoadingSceneBB);
    d.MainMenuSceneBB = ChecksSetFromServer(s.MainMenuSceneBB);
    d.OtherSceneBB = ChecksSetFromServer(s.OtherSceneBB);
    d.LoadingSceneBB = ChecksSetFromServer(s.LoadingSceneBB);
    d.PausePanelBB = ChecksSetFromServer(s.PausePanelBB);
    d.LevelCompletePanelBB = ChecksSetFromServer(s.LevelCompletePanelBB);
    d.LevelFailPanelBB = ChecksSetFromServer(s.LevelFailPanelBB);
    d.InterstitialMinSeconds = SecondsSetFromServer(s.InterstitialMinSeconds);
}

ServerIntegrationManager::ServerIntegrationManager() = default;
ServerIntegrationManager::~ServerIntegrationManager() = default;

engine::HttpOptions ServerIntegrationManager::requestOptions() const {
    using std::chrono::milliseconds;
    auto total = milliseconds(static_cast<long long>(std::max(0.0f, TimeoutSeconds) * 1000));
    engine::HttpOptions options;
    options.userAgent = engine::currentProduct().name;
    options.totalTimeout = total;
    options.connectTimeout =
        std::min(total, milliseconds(static_cast<long long>(kConnectTimeoutSeconds * 1000)));
    options.maxBytes = kMaxDocumentBytes;
    return options;
}

void ServerIntegrationManager::Start() {
    MData = TamarindMonetization::MonetizationManager::instance->MData;
    required(MData);
    if (URL.empty()) {
        switchOff("no configuration URL is set");
        return;
    }
    // The request runs beside the frames; what needs its answer waits for waiting() to end.
    fetch_ = std::make_unique<engine::HttpFetch>(URL, requestOptions());
    deadline_ = engine::Time::realtimeSinceStartup() + std::max(0.0f, TimeoutSeconds);
    poll();
}

void ServerIntegrationManager::Update() {
    poll();
}

void ServerIntegrationManager::OnDestroy() {
    fetch_.reset(); // quitting or leaving the scene never waits on the network
}

void ServerIntegrationManager::poll() {
    if (!fetch_)
        return;
    std::optional<engine::HttpResponse> response = fetch_->poll();
    if (!response && engine::Time::realtimeSinceStartup() < deadline_)
        return;
    if (!response) {
        response = fetch_->abandon();
        response->error =
            "no answer within " + engine::toText(static_cast<double>(TimeoutSeconds)) + " s";
    }
    fetch_.reset();
    settle(*response);
}

void ServerIntegrationManager::settle(const engine::HttpResponse& response) {
    if (!response.ok) {
        switchOff(response.error);
        return;
    }
    ServerDataAds record;
    std::string error;
    if (!parse(response.body, record, error)) {
        switchOff(error);
        return;
    }
    apply(record, *MData);
    engine::Log::info("Remote ad configuration applied");
}

void ServerIntegrationManager::switchOff(const std::string& reason) {
    // Whatever went wrong, no document means no ads rather than the built-in record's.
    apply(ServerDataAds{}, *MData);
    engine::Log::error("Remote ad configuration not used, ", reason, "; every placement is off");
}
