#pragma once

#include "app/AppOptions.h"
#include "app/DataDirLock.h"
#include "app/JournalFile.h"
#include "app/LogFile.h"
#include "engine/runtime/Engine.h"
#include "frontend/text/TextFit.h"

#include <filesystem>
#include <memory>

namespace app {

/// What every way of running the game shares: the log level, the data directory's lock, the
/// log file in the data directory, the journal file when asked for, the engine, the game's
/// scenes and the picture of the screen the game shares (drawn offscreen until a window
/// installs its own).
class GameSetup {
public:
    /// Throws `DataDirLock::Busy` when another copy of the game runs on the data directory.
    explicit GameSetup(const AppOptions& options);

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Opens the scene the game starts in.
    void loadStartupScene();
    /// The run's exit status: `code`, or 1 when its log or journal could not be written, the
    /// reason printed.
    int finish(int code);

private:
    std::filesystem::path dataDir_;
    DataDirLock lock_; // before anything else touches the directory
    LogFile logFile_;
    std::unique_ptr<JournalFile> journalFile_; // made before the engine, gone after it
    std::unique_ptr<engine::Engine> engine_;
    frontend::TextFit textFit_; // measures labels for the layout check
};

} // namespace app
