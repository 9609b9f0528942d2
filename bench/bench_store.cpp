// Saving the progress record: one committed write of its JSON text and the read-back that
// follows it, on a store in a scratch directory of the system's temporary folder.
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A progress record of the usual size (about 300 bytes).
std::string progressRecord(int coins) {
    return R"({"LevelCompleted":4,"WeaponSelected":2,"CheckUnlockWeapon":[true,true,false,true,)"
           R"(false],"TotalScores":12850,"Coins":)" +
           std::to_string(coins) +
           R"(,"Gems":0,"PlayerName":"Survivor","SetPlayerName":true,"LevelStars":[3,3,2,1,0,0,0,)"
           R"(0,0,0],"LastPlayed":"2024-06-11T18:42:07Z","Version":3,"Notes":"progress record )"
           R"(padded to the size the game writes on every save point........"})";
}

fs::path scratchDir() {
    std::string pattern = (fs::temp_directory_path() / "zf-bench-store-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void BM_SaveProgressRecord(benchmark::State& state) {
    fs::path dir = scratchDir();
    {
        engine::Store store(dir);
        int coins = 0;
        for (auto _ : state) {
            store.setString("GameData", progressRecord(coins++));
            benchmark::DoNotOptimize(store.getString("GameData"));
        }
        state.counters["record_bytes"] = static_cast<double>(progressRecord(0).size());
    }
    fs::remove_all(dir);
}
// Wall time: the write waits for the disk, which CPU time would not show.
BENCHMARK(BM_SaveProgressRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
