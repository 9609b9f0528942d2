// One frame of a level with 200 zombies chasing the player: the whole engine step (the game's
// components, physics, navigation, animation, UI) with level 1's scene as the route opens it,
// its horde topped up to 200 and every zombie set to chase from anywhere. The player runs round
// a circle faster than the zombies can run, so they keep chasing; the player is invulnerable so
// the level never ends. Also: loading the level scene with its first frame.
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "scenes/SceneCatalog.h"
#include "scenes/play/ZombieFigure.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace engine;

namespace {

constexpr int kZombies = 200;
constexpr double kFrame = 1.0 / 60;
constexpr float kCircleRadius = 6;
constexpr float kPlayerSpeed = 4; // faster than the zombies' run
constexpr Vec3 kCircleCentre{0, 0, 4};
constexpr float kAnywhere = 1000;

class LevelFrame {
public:
    LevelFrame() : engine_({dir_.path()}) {
        scenes::registerScenes(engine_.scenes().registry);
        engine_.scenes().loadNow(scenes::kStartupScene);
        engine_.step(kFrame);
        GameManager::Instance->SelectedLevel = 1;
        GameManager::Instance->MData->LevelCompleteInterstitial = false;
        engine_.scenes().loadNow("PlayScene");
        engine_.step(kFrame);
        player_ = engine_.world().FindObjectOfType<FPSPlayer>();
        player_->invulnerable = true;
        topUpHorde();
        UIManager::Instance->Skip();
        for (int i = 0; i < 120; ++i)
            step();
    }

    void step() {
        angle_ += kPlayerSpeed / kCircleRadius * static_cast<float>(kFrame);
        player_->transform().setPosition(
            kCircleCentre + Vec3{std::cos(angle_), 0, std::sin(angle_)} * kCircleRadius);
        engine_.step(kFrame);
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
    void topUpHorde() {
        World& world = engine_.world();
        GameObject& horde = *world.Find("Zombies");
        int have = static_cast<int>(world.FindObjectsOfType<EnemyScript>().size());
        {
            World::BuildScope scope(world);
            for (int i = have; i < kZombies; ++i) {
                float a = static_cast<float>(i) * 2.399f, r = 8 + static_cast<float>(i % 12);
                scenes::levels::ZombieSetup setup{
                    "zombie " + std::to_string(i + 1),
                    i,
                    kCircleCentre + Vec3{std::cos(a) * r * 0.45f, 0, std::sin(a) * r},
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

void LevelFrameWith200Zombies(benchmark::State& state) {
    Log::setLevel(state.range(0) ? LogLevel::Info : LogLevel::Warning);
    LevelFrame level;
    for (auto _ : state)
        level.step();
    state.counters["zombies"] = level.zombies();
    state.counters["chasing"] = level.chasing();
    Log::setLevel(LogLevel::Info);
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

// Argument: whether info lines (every zombie's per-frame diagnostic line) are formatted.
BENCHMARK(LevelFrameWith200Zombies)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLevelScene)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
