// A save interrupted at any moment by the death of the process leaves a whole record: the last
// one that finished, or the one that was being written.
#include "engine/json/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/PersistentDataManager.h"
#include "support/TestEngine.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 50;

/// The child: saves records with rising coins for ever, telling the parent each one that is done.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int startCoins, int reportFd) {
    engine::Engine engine({dir});
    auto data = std::make_shared<GameData>();
    data->PlayerName = std::string(200, 'z');
    auto* saver = engine.world().create("saver").AddComponent<PersistentDataManager>();
    saver->gameData = data;
    for (int coins = startCoins;; ++coins) {
        data->Coins = coins;
        saver->SaveData();
        if (write(reportFd, &coins, sizeof coins) != sizeof coins)
            _exit(1);
    }
}

/// The coins of the stored record, or -1 when the store holds no whole record.
int storedCoins(const std::filesystem::path& dir) {
    engine::Engine engine({dir});
    GameData record;
    auto result =
        engine::fromJson(engine::PlayerPrefs::GetString(PersistentDataManager::kStoreKey), record);
    return result.ok() ? record.Coins : -1;
}

TEST(SaveCrash, EveryReopenAfterAKillLoadsAWholeRecord) {
    testing_support::TempDir dir;
    engine::Log::setLevel(engine::LogLevel::Warning); // the saves' information lines are noise here
    std::mt19937 random(20261223);
    int lastDone = -1;
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveForever(dir.path(), lastDone + 1, pipeFds[1]);
        }
        close(pipeFds[1]);
        // Let it save a random number of records, then kill it at once, mid-save or not.
        int wanted = 1 + static_cast<int>(random() % 40);
        for (int n = 0, coins = 0;
             n < wanted && read(pipeFds[0], &coins, sizeof coins) == sizeof coins; ++n)
            lastDone = coins;
        usleep(random() % 2000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports sent before the kill but not yet read still count as done.
        for (int coins = 0; read(pipeFds[0], &coins, sizeof coins) == sizeof coins;)
            lastDone = coins;
        close(pipeFds[0]);
        int stored = storedCoins(dir.path());
        EXPECT_TRUE(stored == lastDone || stored == lastDone + 1)
            << "kill " << round << ": stored " << stored << ", last finished save " << lastDone;
        lastDone = std::max(lastDone, stored);
    }
    engine::Log::setLevel(engine::LogLevel::Info);
}

} // namespace
