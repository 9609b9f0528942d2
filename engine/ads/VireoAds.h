#pragma once

#include "engine/core/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine::ads {

class AdSystem;

/// How a shown placement ended.
enum class ShowResult { Finished, Skipped, Failed };

struct ShowOptions {
    /// Runs on the main thread once the ad has closed (or could not be shown).
    std::function<void(ShowResult)> resultCallback;
};

/// The second ad network's SDK: initialised with a game id and a test mode, it loads every
/// placement its account lists (AdSystem::vireo.placements), reports each one's readiness and
/// shows it full-screen. Everything happens on the main thread; a shown placement loads again.
class VireoAds : public EngineSystem {
public:
    static constexpr const char* kNetworkName = "Vireo";
    static constexpr const char* kDefaultPlacement = "video";

    VireoAds();

    static void Initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static bool isTestMode();
    static bool IsReady();
    static bool IsReady(const std::string& placementId);
    static void Show();
    static void Show(const std::string& placementId, ShowOptions options = {});

private:
    static VireoAds& current();
    void initialize(const std::string& gameId, bool testMode);
    bool isReady(const std::string& placementId);
    void show(const std::string& placementId, ShowOptions options);
    void load(const std::string& placementId);
    void deliver(const ShowOptions& options, ShowResult result);

    AdSystem& system_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0); // timer owner token
    bool initialized_ = false;
    bool testMode_ = false;
    std::map<std::string, bool> ready_;
    std::set<std::string> unknownReported_;
};

} // namespace engine::ads
