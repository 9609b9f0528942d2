#include "app/GameSetup.h"

#include "engine/ads/AdSystem.h"
#include "frontend/FrameRenderer.h"
#include "scenes/MonetizationSetup.h"
#include "scenes/SceneCatalog.h"

namespace app {

namespace {

std::filesystem::path chooseDataDir(const AppOptions& options) {
    engine::Log::setLevel(options.logLevel);
    if (!options.dataDir)
        return engine::Store::defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(*options.dataDir, ec);
    if (ec)
        engine::Log::error("cannot create the data directory ", *options.dataDir, ": ",
                           ec.message());
    return *options.dataDir;
}

} // namespace

GameSetup::GameSetup(const AppOptions& options)
    : dataDir_(chooseDataDir(options)), logFile_(dataDir_ / LogFile::kFileName),
      journalFile_(options.journal.empty() ? nullptr
                                           : std::make_unique<JournalFile>(options.journal)),
      engine_(std::make_unique<engine::Engine>(engine::EngineOptions{dataDir_})),
      textFit_(frontend::uiOptionsFromEnvironment().regularFont,
               frontend::uiOptionsFromEnvironment().boldFont) {
    engine_->ui().textFits = [this](const engine::Text& text, engine::Vec2 box) {
        return textFit_.fits(text, box);
    };
    scenes::registerScenes(engine_->scenes().registry);
    if (!options.configUrl.empty())
        scenes::setConfigUrl(options.configUrl);
    if (options.seed)
        engine_->system<engine::ads::AdSystem>().setSeed(*options.seed);
}

void GameSetup::loadStartupScene() {
    engine_->scenes().loadNow(scenes::kStartupScene);
}

} // namespace app
