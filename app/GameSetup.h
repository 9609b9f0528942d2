#pragma once

#include "app/AppOptions.h"
#include "app/JournalFile.h"
#include "app/LogFile.h"
#include "engine/runtime/Engine.h"
#include "frontend/text/TextFit.h"

#include <filesystem>
#include <memory>

namespace app {

/// What every way of running the game shares: the log level, the log file in the data
/// directory, the journal file when asked for, the engine and the game's scenes.
class GameSetup {
public:
    explicit GameSetup(const AppOptions& options);

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Opens the scene the game starts in.
    void loadStartupScene();

private:
    std::filesystem::path dataDir_;
    LogFile logFile_;
    std::unique_ptr<JournalFile> journalFile_; // made before the engine, gone after it
    std::unique_ptr<engine::Engine> engine_;
    frontend::TextFit textFit_; // measures labels for the layout check
};

} // namespace app
