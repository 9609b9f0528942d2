// Resident memory in a level: the game headless in level 10 (the biggest horde) after a few
// seconds of play, read from /proc/self/status; and the whole program drawing that level
// offscreen on software OpenGL, `zedfall --screenshot` after a script that opens it, its peak
// read from the kernel when it exits. Each figure is taken once, in a process of its own.
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLevel = 10;
constexpr int kPlayFrames = 5 * 60;
constexpr double kKilobytesPerMegabyte = 1024;

/// A line of /proc/self/status such as "VmRSS:  123456 kB", in megabytes.
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / kKilobytesPerMegabyte;
    return 0;
}

void HeadlessLevelResident(benchmark::State& state) {
    engine::Log::setLevel(engine::LogLevel::Warning);
    testing_support::TempDir dir;
    engine::Engine engine({dir.path()});
    scenes::registerScenes(engine.scenes().registry);
    for (auto _ : state) {
        engine.scenes().loadNow(scenes::kStartupScene);
        engine.step(kFrame);
        GameManager::Instance->SelectedLevel = kLevel;
        GameManager::Instance->MData->LevelCompleteInterstitial = false;
        engine.scenes().loadNow("PlayScene");
        engine.step(kFrame);
        UIManager::Instance->Skip();
        for (int i = 0; i < kPlayFrames; ++i)
            engine.step(kFrame);
    }
    state.counters["resident_MB"] = statusMegabytes("VmRSS");
    state.counters["peak_MB"] = statusMegabytes("VmHWM");
    engine::Log::setLevel(engine::LogLevel::Info);
}

/// The game's program, built beside this benchmark.
std::filesystem::path zedfall() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "zedfall";
}

void DrawnLevelPeak(benchmark::State& state) {
    testing_support::TempDir dir;
    std::filesystem::path script = dir.path() / "level.zs";
    std::ofstream(script) << "frames 1\n"
                             "set GameManager.MData.LevelCompleteInterstitial false\n"
                             "set GameManager.SelectedLevel "
                          << kLevel
                          << "\n"
                             "call GameManager.ChangeScene \"PlayScene\"\n"
                             "frames 2\n"
                             "press UIManager.Skip\n"
                             "wait 5\n";
    std::string program = zedfall().string(), picture = (dir.path() / "level.png").string();
    std::string data = (dir.path() / "data").string(), scriptPath = script.string();
    for (auto _ : state) {
        const char* argv[] = {
            program.c_str(),    "--screenshot", picture.c_str(), "--at",  "6",       "--script",
            scriptPath.c_str(), "--data-dir",   data.c_str(),    "--log", "warning", nullptr};
        // The run's printout would mix with the report.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&quiet, 1, 2);
        pid_t pid = 0;
        int started =
            posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (started != 0) {
            state.SkipWithError("cannot start zedfall");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zedfall --screenshot into the level failed");
            return;
        }
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
    }
}

} // namespace

BENCHMARK(HeadlessLevelResident)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnLevelPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0); // the target machine: software GL on two threads
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
