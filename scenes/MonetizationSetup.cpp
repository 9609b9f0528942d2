#include "scenes/MonetizationSetup.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Intent.h"
#include "game/core/MonetizationData.h"
#include "game/monetization/MonetizationManager.h"
#include "game/monetization/ServerIntegrationManager.h"
#include "game/monetization/VireoMonetization.h"
#include "scenes/SceneCatalog.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace scenes {

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigFileName = "ads_config.json";

// This build has no live ad account behind it, so it runs on the networks' test units.
constexpr bool kTesting = true;
constexpr const char* kVireoGameId = "4839261";
constexpr const char* kHighInterstitial = "ca-app-pub-6172803394415729/3178204451";
constexpr const char* kMedInterstitial = "ca-app-pub-6172803394415729/8523397102";
constexpr const char* kLowInterstitial = "ca-app-pub-6172803394415729/1947736540";
constexpr const char* kHighRewarded = "ca-app-pub-6172803394415729/6604458617";
constexpr const char* kMedRewarded = "ca-app-pub-6172803394415729/4430119276";
constexpr const char* kLowRewarded = "ca-app-pub-6172803394415729/9350572036";
constexpr const char* kBanner = "ca-app-pub-6172803394415729/2867150795";
constexpr const char* kBigBanner = "ca-app-pub-6172803394415729/7713981364";

// Returns a reference to one value kept for the whole run, so setConfigUrl writes what configUrl
// reads.
std::optional<std::string>& urlOverride() {
    static std::optional<std::string> url;
    return url;
}

bool inside(const fs::path& path, const fs::path& folder) {
    fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// The game's data folder. An installed or unpacked copy finds it from its own place, wherever
// its prefix is; a program or test run from the build tree, at whatever depth, uses the build's.
fs::path gameDataFolder() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (inside(program, ZF_BUILD_ROOT))
        return ZF_BUILD_DATA_DIR;
    return (program.parent_path() / ZF_DATA_FROM_PROGRAM).lexically_normal();
}

fs::path bundledConfigPath() {
    return gameDataFolder() / kConfigFileName;
}

void configureManager(TamarindMonetization::MonetizationManager& manager) {
    manager.MData = advertisingRecord();
    manager.IsTesting = kTesting;
    manager.VireoId = kVireoGameId;
    manager.AdmobHighInterstitialId = kHighInterstitial;
    manager.AdmobMedInterstitialId = kMedInterstitial;
    manager.AdmobLowInterstitialId = kLowInterstitial;
    manager.AdmobHighRewardedId = kHighRewarded;
    manager.AdmobMedRewardedId = kMedRewarded;
    manager.AdmobLowRewardedId = kLowRewarded;
    manager.AdmobBannerId = kBanner;
    manager.AdmobBigBannerAdId = kBigBanner;
}

// The second network's account lists the banner placement besides its two standard ones.
void listBannerPlacement() {
    auto& placements = engine::ads::AdSystem::current().vireo.placements;
    // Added only when absent, so setting up monetization again does not list it twice.
    if (std::find(placements.begin(), placements.end(), VireoMonetization::kBannerPlacement) ==
        placements.end())
        placements.push_back(VireoMonetization::kBannerPlacement);
}

} // namespace

void setConfigUrl(std::string url) {
    urlOverride() = std::move(url);
}

std::string configUrl() {
    return urlOverride() ? *urlOverride() : bundledConfigUrl();
}

std::string bundledConfigUrl() {
    return engine::fileUri(bundledConfigPath().string());
}

void addMonetization(engine::GameObject& managerObject) {
    configureManager(*managerObject.AddComponent<TamarindMonetization::MonetizationManager>());
    managerObject.AddComponent<ServerIntegrationManager>()->URL = configUrl();
    listBannerPlacement();
}

} // namespace scenes
