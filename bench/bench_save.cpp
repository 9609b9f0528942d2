// Saving the progress record at a save point: the record written as compact JSON under
// "GameData", committed to the store, read back and logged, on an engine whose data directory is
// a scratch folder of the system's temporary directory.
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/PersistentDataManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path scratchDir() {
    std::string pattern = (fs::temp_directory_path() / "zf-bench-save-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// A record part-way through the game.
std::shared_ptr<GameData> progress() {
    auto record = std::make_shared<GameData>();
    record->LevelCompleted = 6;
    record->WeaponSelected = 3;
    record->CheckUnlockWeapon = {true, true, false, true, false};
    record->TotalScores = 12850;
    record->Coins = 1450;
    record->PlayerName = "Survivor";
    record->SetPlayerName = true;
    return record;
}

void BM_SaveData(benchmark::State& state) {
    fs::path dir = scratchDir();
    {
        // The save's log line is formatted as in the game; no sink takes it here.
        engine::Log::setLevel(engine::LogLevel::Info);
        engine::Engine engine({dir});
        auto& persistence =
            *engine.world().create("PersistentDataManager").AddComponent<PersistentDataManager>();
        persistence.gameData = progress();
        for (auto _ : state) {
            ++persistence.gameData->Coins;
            persistence.SaveData();
        }
    }
    fs::remove_all(dir);
}
// Wall time: the commit waits for the disk, which CPU time would not show.
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
