// Two copies of the game on one data directory: the one that holds the directory's lock keeps
// it, and a second one refuses to start rather than save over the first one's progress.

#include "app/DataDirLock.h"

#include "engine/store/Store.h"
#include "support/TestEngine.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr const char* kProgress = R"({"LevelCompleted":7,"WeaponSelected":4,)"
                                  R"("CheckUnlockWeapon":[true,false,false,false,true],)"
                                  R"("TotalScores":0,"Coins":300,"Gems":0,)"
                                  R"("PlayerName":"Ann","SetPlayerName":true})";

struct GameRun {
    int status = -1;
    std::string output;
};

// A headless copy of the game on `dataDir` that saves straight away and quits.
GameRun runGame(const fs::path& dataDir, const fs::path& scratch) {
    fs::path script = scratch / "save.zs";
    std::ofstream(script) << "frames 2\ncall PersistentDataManager.SaveData\nquit\n";
    fs::path out = scratch / "run.out";
    std::string command = std::string(ZEDFALL_PROGRAM) + " --headless --script '" +
                          script.string() + "' --data-dir '" + dataDir.string() + "' > '" +
                          out.string() + "' 2>&1";
    GameRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

std::string storedRecord(const fs::path& dataDir) {
    return engine::Store(dataDir).getString("GameData");
}

TEST(DataDirLock, ASecondCopyOnTheSameFolderSaysSoAndExitsWithoutTouchingIt) {
    TempDir scratch, data, other;
    engine::Store(data.path()).setString("GameData", kProgress);
    {
        app::DataDirLock first(data.path()); // the copy that is already running
        ASSERT_TRUE(first.held());
        GameRun second = runGame(data.path(), scratch.path());
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("another copy of Zedfall (process " +
                                     std::to_string(getpid()) + ") is using the data folder"),
                  std::string::npos)
            << second.output;
        EXPECT_EQ(storedRecord(data.path()), kProgress);
        EXPECT_FALSE(fs::exists(data.path() / "zedfall.log")) << "not even its log was opened";

        GameRun elsewhere = runGame(other.path(), scratch.path());
        EXPECT_EQ(elsewhere.status, 0) << "another folder is not held: " << elsewhere.output;
    }
    GameRun after = runGame(data.path(), scratch.path());
    EXPECT_EQ(after.status, 0) << "the lock went with the first copy: " << after.output;
    EXPECT_NE(storedRecord(data.path()).find(R"("LevelCompleted":7)"), std::string::npos);
}

TEST(DataDirLock, OnlyOneHolderAtATimeAndTheLockIsFreedOnRelease) {
    TempDir data;
    auto first = std::make_unique<app::DataDirLock>(data.path());
    EXPECT_THROW(app::DataDirLock second(data.path()), app::DataDirLock::Busy);
    first.reset();
    app::DataDirLock third(data.path());
    EXPECT_TRUE(third.held());
}

} // namespace
