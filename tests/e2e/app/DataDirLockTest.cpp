// Two copies of the game on one data directory: the one that holds the directory's lock keeps
// it, and a second one refuses to start rather than save over the first one's progress.

#include "app/DataDirLock.h"

#include "app/WindowRun.h"
#include "engine/store/Store.h"
#include "support/TestEngine.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The game with `arguments` on `dataDir`, its output kept in `scratch`.
GameRun runWith(const std::string& arguments, const fs::path& dataDir, const fs::path& scratch) {
    fs::path out = scratch / "run.out";
    std::string command = std::string(ZEDFALL_PROGRAM) + " " + arguments + " --data-dir '" +
                          dataDir.string() + "' > '" + out.string() + "' 2>&1";
    GameRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// A headless copy of the game on `dataDir` that saves straight away and quits.
GameRun runGame(const fs::path& dataDir, const fs::path& scratch) {
    fs::path script = scratch / "save.zs";
    std::ofstream(script) << "frames 2\ncall PersistentDataManager.SaveData\nquit\n";
    return runWith("--headless --script '" + script.string() + "'", dataDir, scratch);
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

        // A windowed copy stops the same way; on a driver that shows nothing, without a box.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameRun windowed = runWith("", data.path(), scratch.path());
        unsetenv("SDL_VIDEODRIVER");
        EXPECT_EQ(windowed.status, 1) << windowed.output;
        EXPECT_NE(windowed.output.find("is using the data folder"), std::string::npos)
            << windowed.output;
        EXPECT_EQ(storedRecord(data.path()), kProgress);

        GameRun elsewhere = runGame(other.path(), scratch.path());
        EXPECT_EQ(elsewhere.status, 0) << "another folder is not held: " << elsewhere.output;
    }
    GameRun after = runGame(data.path(), scratch.path());
    EXPECT_EQ(after.status, 0) << "the lock went with the first copy: " << after.output;
    EXPECT_NE(storedRecord(data.path()).find(R"("LevelCompleted":7)"), std::string::npos);
}

// The program's command split into words, as a shell would split its plain words. Under an
// emulator the first word is the emulator, which runs the program in its own process: the pid
// the spawn returns is still the game's.
std::vector<std::string> programWords() {
    std::istringstream command(ZEDFALL_PROGRAM);
    std::vector<std::string> words;
    for (std::string word; command >> word;)
        words.push_back(word);
    return words;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first copy is the game itself, held still between taking the lock and playing: its
// journal goes to a pipe that nobody reads yet, and opening a pipe waits for its reader.
TEST(DataDirLock, TwoCopiesOfTheGameOnOneFolderTheSecondRefuses) {
    TempDir scratch, data;
    engine::Store(data.path()).setString("GameData", kProgress);
    fs::path pipe = scratch.path() / "journal";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::path script = scratch.path() / "first.zs";
    std::ofstream(script) << "frames 2\nset GameManager.Gdata.Coins 500\n"
                             "call PersistentDataManager.SaveData\nquit\n";
    std::vector<std::string> words = programWords();
    words.insert(words.end(), {"--headless", "--script", script.string(), "--data-dir",
                               data.path().string(), "--journal", pipe.string()});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    std::string firstOut = (scratch.path() / "first.out").string();
    posix_spawn_file_actions_addopen(&files, 1, firstOut.c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t first = 0;
    ASSERT_EQ(posix_spawnp(&first, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);

    // The first copy names itself in the lock file once it holds the lock.
    const std::string holder = std::to_string(first) + "\n";
    for (int i = 0; i < 1000 && slurp(data.path() / app::DataDirLock::kFileName) != holder; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(slurp(data.path() / app::DataDirLock::kFileName), holder);

    GameRun second = runGame(data.path(), scratch.path());
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("(process " + std::to_string(first) + ")"), std::string::npos)
        << second.output;

    std::string journal = slurp(pipe); // lets the first copy go on, and reads until it quits
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(firstOut);
    EXPECT_NE(journal.find("quit"), std::string::npos);
    std::string stored = storedRecord(data.path());
    EXPECT_NE(stored.find(R"("LevelCompleted":7)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("Coins":500)"), std::string::npos) << "the first copy's save";
}

// Only a windowed run that can be seen tells of a held folder in a message box as well.
TEST(DataDirLock, OnlyAVisibleWindowedRunShowsTheRefusalInABox) {
    struct Case {
        app::RunMode mode;
        const char* videoDriver;
        bool box;
    };
    for (const Case& c : {
             Case{app::RunMode::Window, nullptr, true},
             Case{app::RunMode::Window, "x11", true},
             Case{app::RunMode::Window, "wayland", true},
             Case{app::RunMode::Window, "offscreen", false},
             Case{app::RunMode::Window, "dummy", false},
             Case{app::RunMode::Autopilot, nullptr, false},
             Case{app::RunMode::Script, nullptr, false},
             Case{app::RunMode::Screenshot, nullptr, false},
             Case{app::RunMode::Screenshot, "x11", false},
         })
        EXPECT_EQ(app::startFailureBoxWanted(c.mode, c.videoDriver), c.box)
            << static_cast<int>(c.mode) << " " << (c.videoDriver ? c.videoDriver : "(unset)");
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
