/*
 * Builds what a run needs in a fixed order, from the data directory to the engine, and at the end
 * turns its log and journal results into an exit status. The constructor sets everything up but
 * loads no scene; callers do that with loadStartupScene once their own systems are ready. They
 * pass their result through finish last.
 */
#include "app/GameSetup.h"

#include "engine/ads/AdSystem.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/store/Store.h"
#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenPicture.h"
#include "scenes/MonetizationSetup.h"
#include "scenes/SceneCatalog.h"

#include <iostream>

namespace app {

namespace {

constexpr const char* kProductName = "zedfall";
constexpr const char* kActivity = "com.zedfall.game.GameActivity";

std::filesystem::path chooseDataDir(const AppOptions& options) {
    // This runs in the first member's initializer, so the level already holds for whatever the
    // lock, the log file and the engine report.
    engine::Log::setLevel(options.logLevel);
    if (!options.dataDir)
        return engine::Store::userDataDir(kProductName);
    std::error_code ec;
    std::filesystem::create_directories(*options.dataDir, ec);
    // A failure here is only logged and the path is still used.
    if (ec)
        engine::Log::error("cannot create the data directory ", *options.dataDir, ": ",
                           ec.message());
    return *options.dataDir;
}

engine::EngineOptions engineOptions(const AppOptions& options, std::filesystem::path dataDir) {
    return {std::move(dataDir), {kProductName, kActivity}, options.seed.value_or(0)};
}

} // namespace

// Members are built in the order the header declares them, not the order written here. Busy thrown
// by lock_ therefore leaves before the log file is opened or rotated, and the running copy's files
// stay untouched.
GameSetup::GameSetup(const AppOptions& options)
    : dataDir_(chooseDataDir(options)), lock_(dataDir_), logFile_(dataDir_ / LogFile::kFileName),
      journalFile_(options.journal.empty() ? nullptr
                                           : std::make_unique<JournalFile>(options.journal)),
      engine_(std::make_unique<engine::Engine>(engineOptions(options, dataDir_))),
      textFit_(frontend::uiOptionsFromEnvironment().regularFont,
               frontend::uiOptionsFromEnvironment().boldFont) {
    // Both callbacks capture this and read textFit_, so they work only while this object lives.
    engine_->ui().textSize = [this](const engine::Text& text, engine::Vec2 box) {
        return textFit_.drawnSize(text, box);
    };
    engine_->ui().capShare = [this](const engine::Text& text) {
        return textFit_.capHeightShare(text);
    };
    // Until a window installs its own, the picture to share is drawn offscreen.
    engine::PlatformBridge::currentBridge().installScreenPicture(
        std::make_unique<frontend::OffscreenPicture>(*engine_));
    scenes::registerScenes(engine_->scenes().registry);
    if (!options.configUrl.empty())
        scenes::setConfigUrl(options.configUrl);
    // Without a seed the engine gets 0 and the ad system keeps its own seeding.
    if (options.seed)
        engine_->system<engine::ads::AdSystem>().setSeed(*options.seed);
}

int GameSetup::finish(int code) {
    bool written = true;
    for (const std::string& failure :
         {logFile_.failure(), journalFile_ ? journalFile_->failure() : std::string()}) {
        if (failure.empty())
            continue;
        std::cerr << "zedfall: " << failure << "\n";
        written = false;
    }
    // A failing code wins over a write failure: 2 stays 2, while 0 with an unwritten log becomes
    // 1.
    return written || code != 0 ? code : 1;
}

void GameSetup::loadStartupScene() {
    engine_->scenes().loadNow(scenes::kStartupScene);
}

} // namespace app
