// One frame of a level with a horde chasing the player: the whole engine step (the game's
// components, physics, navigation, animation, UI) with level 1's scene as the route opens it,
// its horde topped up to the size measured and every zombie set to chase from anywhere. The
// newcomers stand spread over the level's walkable ground. The player runs round a circle
// faster than the zombies can run, so they keep chasing; the player is invulnerable so the
// level never ends. The gathered frames: the player stands still and the measuring starts once
// the horde has closed in (most of it within 10 m, else the run fails) and pressed on for 5 s,
// for 2,000 frames. Also:
// loading each level's scene with its first frame.
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/SceneCatalog.h"
#include "scenes/play/ZombieFigure.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr int kHordeSizes[] = {100, 200, 400, 800, 1600};
constexpr double kFrame = 1.0 / 60;
constexpr float kCircleRadius = 6;
constexpr float kPlayerSpeed = 4; // faster than the zombies' run
constexpr Vec3 kCircleCentre{0, 0, 4};
constexpr float kAnywhere = 1000;
// Measuring starts once the whole horde has its paths and is on the chase.
constexpr int kWarmUpFrames = 300;
// Newcomers stand on a spiral out to the level's edge, each put on the nearest walkable point.
constexpr float kSpreadRadius = 23;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kOnMeshReach = 3;
constexpr int kGatheredHordeSizes[] = {200, 1600};
constexpr float kGatheredWithin = 10;
constexpr double kGatheredShare = 0.5; // most of the horde
constexpr int kGatheringFrames = 60 * 60;
constexpr int kSettlingFrames = 5 * 60; // the horde presses on in after most of it has come
constexpr int kGatheredFrames = 2000;

class LevelFrame {
public:
    explicit LevelFrame(int zombies) : engine_({dir_.path()}) {
        scenes::registerScenes(engine_.scenes().registry);
        engine_.scenes().loadNow(scenes::kStartupScene);
        engine_.step(kFrame);
        GameManager::Instance->SelectedLevel = 1;
        GameManager::Instance->MData->LevelCompleteInterstitial = false;
        engine_.scenes().loadNow("PlayScene");
        engine_.step(kFrame);
        player_ = engine_.world().FindObjectOfType<FPSPlayer>();
        player_->invulnerable = true;
        topUpHorde(zombies);
        UIManager::Instance->Skip();
        for (int i = 0; i < kWarmUpFrames; ++i)
            step();
    }

    void step() {
        angle_ += kPlayerSpeed / kCircleRadius * static_cast<float>(kFrame);
        player_->transform().setPosition(
            kCircleCentre + Vec3{std::cos(angle_), 0, std::sin(angle_)} * kCircleRadius);
        engine_.step(kFrame);
    }
    /// The player stands where it is; the horde closes in.
    void standingStep() { engine_.step(kFrame); }

    /// The share of the horde within `reach` of the player.
    double shareWithin(float reach) {
        const Vec3 at = player_->transform().position();
        std::vector<EnemyScript*> horde = engine_.world().FindObjectsOfType<EnemyScript>();
        int near = 0;
        for (const EnemyScript* z : horde)
            near += (z->transform().position() - at).length() <= reach;
        return horde.empty() ? 0 : double(near) / double(horde.size());
    }

    int chasing() {
        int n = 0;
        for (const EnemyScript* z : engine_.world().FindObjectsOfType<EnemyScript>())
            n += z->currentState == EnemyStates::Chasing;
        return n;
    }
    int zombies() {
        return static_cast<int>(engine_.world().FindObjectsOfType<EnemyScript>().size());
    }

private:
    void topUpHorde(int zombies) {
        World& world = engine_.world();
        GameObject& horde = *world.Find("Zombies");
        const NavigationSystem& nav = engine_.system<NavigationSystem>();
        int have = static_cast<int>(world.FindObjectsOfType<EnemyScript>().size());
        {
            World::BuildScope scope(world);
            for (int i = have; i < zombies; ++i) {
                const float share =
                    (static_cast<float>(i - have) + 0.5f) / static_cast<float>(zombies - have);
                const float a = static_cast<float>(i) * kGoldenAngle;
                const float r = kSpreadRadius * std::sqrt(share);
                const Vec3 wanted{std::cos(a) * r, 0, std::sin(a) * r};
                scenes::levels::ZombieSetup setup{
                    "zombie " + std::to_string(i + 1),
                    i,
                    nav.samplePosition(wanted, kOnMeshReach).value_or(wanted),
                    0,
                    {},
                    &player_->gameObject(),
                    nullptr};
                scenes::levels::buildZombie(world, horde, setup);
            }
        }
        for (EnemyScript* z : world.FindObjectsOfType<EnemyScript>())
            z->AreaToChase = kAnywhere;
    }

    testing_support::TempDir dir_;
    Engine engine_;
    FPSPlayer* player_ = nullptr;
    float angle_ = 0;
};

void levelFrame(benchmark::State& state, int zombies, LogLevel log) {
    Log::setLevel(log);
    LevelFrame level(zombies);
    for (auto _ : state)
        level.step();
    state.counters["zombies"] = level.zombies();
    state.counters["chasing"] = level.chasing();
    Log::setLevel(LogLevel::Info);
}

/// The horde gathered round a standing player: the run fails unless most of it is within
/// reach when the measuring starts and when it ends.
void levelFrameGathered(benchmark::State& state, int zombies) {
    Log::setLevel(LogLevel::Warning);
    LevelFrame level(zombies);
    for (int i = 0; i < kGatheringFrames && level.shareWithin(kGatheredWithin) < kGatheredShare;
         ++i)
        level.standingStep();
    for (int i = 0; i < kSettlingFrames; ++i)
        level.standingStep();
    const double before = level.shareWithin(kGatheredWithin);
    for (auto _ : state)
        level.standingStep();
    const double after = level.shareWithin(kGatheredWithin);
    state.counters["zombies"] = level.zombies();
    state.counters["share_within_10m"] = std::min(before, after);
    Log::setLevel(LogLevel::Info);
    if (std::min(before, after) < kGatheredShare)
        state.SkipWithError("the horde did not gather round the player");
}

/// Loading the level scene and its first frame, where the shown level's nav mesh is baked.
void LoadLevelScene(benchmark::State& state) {
    Log::setLevel(LogLevel::Warning);
    testing_support::TempDir dir;
    Engine engine({dir.path()});
    scenes::registerScenes(engine.scenes().registry);
    engine.scenes().loadNow(scenes::kStartupScene);
    engine.step(kFrame);
    GameManager::Instance->SelectedLevel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine.scenes().loadNow("PlayScene");
        engine.step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.world().objects().size());
    Log::setLevel(LogLevel::Info);
}

} // namespace

int main(int argc, char** argv) {
    for (int zombies : kHordeSizes) {
        const std::string name = "LevelFrameWith" + std::to_string(zombies) + "Zombies";
        benchmark::RegisterBenchmark(name.c_str(), levelFrame, zombies, LogLevel::Warning)
            ->Unit(benchmark::kMicrosecond);
    }
    for (int zombies : kGatheredHordeSizes) {
        const std::string name = "LevelFrameGatheredWith" + std::to_string(zombies) + "Zombies";
        benchmark::RegisterBenchmark(name.c_str(), levelFrameGathered, zombies)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kGatheredFrames);
    }
    // The same with information lines (each zombie's per-frame diagnostic line) formatted.
    benchmark::RegisterBenchmark("LevelFrameInfoLogWith200Zombies", levelFrame, 200, LogLevel::Info)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LoadLevelScene", LoadLevelScene)
        ->DenseRange(1, GameData::kLevelCount)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
