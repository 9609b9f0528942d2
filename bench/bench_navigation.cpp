// Navigation and physics under a level's load: a level-sized baked mesh, 200 zombies (agent,
// capsule, frozen body) chasing a moving target, and 10 shooters casting rays every frame.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <random>

using namespace engine;

namespace {

// Two benchmarks share a generated level. BM_ChaseFrame times whole engine steps while Chaser and
// Shooter components follow the transform of a moving Target; BM_BakeLevel times the bake alone at
// three level sizes. The layouts come from fixed seeds, so repeated runs of one build measure the
// same level. In the chase the mesh must be baked before the zombies are placed, because their
// starting points are snapped to it.
constexpr int kZombies = 200;
constexpr int kShooters = 10;
constexpr int kEnemyLayer = 13;
constexpr double kFrame = 1.0 / 60.0;

/// The player stand-in: circles the middle of the level.
class Target : public Component {
public:
    static constexpr const char* kTypeName = "BenchTarget";
    static void reflect(TypeBuilder<Target>& t) { t.extends<Component>(); }
    void Update() override {
        // 0.4 rad/s on a 20 m circle is 8 m/s, well above the zombies' 2.5, so the chase does not
        // end with the target caught from behind.
        angle_ += 0.4f * Time::deltaTime();
        transform().setLocalPosition({20 * std::cos(angle_), 0, 20 * std::sin(angle_)});
    }

private:
    float angle_ = 0;
};

/// A zombie's chase step: a new destination every frame, as the enemy behaviour does.
class Chaser : public Component {
public:
    static constexpr const char* kTypeName = "BenchChaser";
    static void reflect(TypeBuilder<Chaser>& t) { t.extends<Component>(); }
    // Both pointers are used unchecked in Update, so they must be set before the first engine
    // step.
    Transform* target = nullptr;
    NavMeshAgent* agent = nullptr;
    void Update() override { agent->SetDestination(target->position()); }
};

/// Fires at the target through the crowd every frame, as the player's weapon and NPCs do.
class Shooter : public Component {
public:
    static constexpr const char* kTypeName = "BenchShooter";
    static void reflect(TypeBuilder<Shooter>& t) { t.extends<Component>(); }
    Transform* target = nullptr;
    int hits = 0;
    void Update() override {
        const Vec3 from = transform().position();
        const Vec3 aim = target->position() + Vec3{0, 1, 0} - from;
        RaycastHit hit;
        // Counts a hit on anything in any layer, crates and walls included. The target itself has
        // no collider and cannot stop the ray.
        if (Physics::Raycast(from, aim, hit, 200, Physics::kAllLayers))
            ++hits;
    }
};

/// A square level `size` metres a side: one floor mesh, crates and a few long walls.
GameObject& buildLevel(World& world, float size, std::mt19937& rng) {
    GameObject& level = world.create("level");
    MeshBuilder floor;
    // Centred half a metre down and 1 m thick, the floor has its top at y 0, the height at which
    // the target moves.
    floor.box({0, -0.5f, 0}, {size, 1, size}, Color{});
    world.create("floor", &level).AddComponent<MeshCollider>()->sharedMesh = floor.build("floor");
    // Keeps centres 5 m in from the edges: -45 to 45 for a 100 m level.
    std::uniform_real_distribution<float> across(-size / 2 + 5, size / 2 - 5);
    // One crate per 160 square metres, rounded down: 62 at 100 m, 140 at 150 m and 250 at 200 m,
    // so the density holds as the level grows.
    const int crates = static_cast<int>(size * size / 160);
    for (int i = 0; i < crates; ++i) {
        GameObject& crate = world.create("crate", &level);
        // x is drawn before z, as a braced list is evaluated left to right. An extra draw anywhere
        // here shifts every later one and changes the layout that results are compared on.
        crate.transform().setLocalPosition({across(rng), 0.75f, across(rng)});
        crate.transform().setLocalRotation(Quat::euler(0, across(rng) * 7, 0));
        crate.AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 1.5f};
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& wall = world.create("wall", &level);
        wall.transform().setLocalPosition({across(rng), 1.5f, across(rng)});
        wall.transform().setLocalRotation(Quat::euler(0, i * 30.0f, 0));
        wall.AddComponent<BoxCollider>()->size = {size / 6, 3, 0.5f};
    }
    return level;
}

// One fixed folder, shared by both benchmarks and left in place afterwards; creating it again is
// not an error.
std::filesystem::path benchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "zedfall-bench-navigation";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_ChaseFrame(benchmark::State& state) {
    Log::setLevel(LogLevel::Warning);
    Engine engine({benchDataDir()});
    World& world = engine.world();
    std::mt19937 rng(7);
    GameObject& level = buildLevel(world, 100, rng);
    if (!engine.system<NavigationSystem>().bake(level)) {
        state.SkipWithError("bake failed");
        return;
    }
    GameObject& player = world.create("player");
    player.AddComponent<Target>();

    std::uniform_real_distribution<float> across(-45, 45);
    for (int i = 0; i < kZombies; ++i) {
        GameObject& z = world.create("zombie");
        z.setLayer(kEnemyLayer);
        const Vec3 at{across(rng), 0, across(rng)};
        // A zombie with no walkable point within 3 m starts at the origin instead.
        z.transform().setLocalPosition(
            engine.system<NavigationSystem>().samplePosition(at, 3).value_or(Vec3{0, 0, 0}));
        auto* capsule = z.AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        // Frozen on every axis, the body is not pushed about by physics; the agent does the
        // moving.
        z.AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeAll;
        auto* agent = z.AddComponent<NavMeshAgent>();
        agent->speed = 2.5f;
        agent->radius = 0.4f;
        auto* chase = z.AddComponent<Chaser>();
        chase->target = &player.transform();
        chase->agent = agent;
    }
    std::vector<Shooter*> shooters;
    for (int i = 0; i < kShooters; ++i) {
        GameObject& s = world.create("shooter");
        // Ten shooters stand 36 degrees apart on a 40 m circle, 20 to 60 m from the target and so
        // well inside the 200 m ray.
        const float a = i * 2 * kPi / kShooters;
        s.transform().setLocalPosition({40 * std::cos(a), 1.6f, 40 * std::sin(a)});
        shooters.push_back(s.AddComponent<Shooter>());
        shooters.back()->target = &player.transform();
    }
    for (int i = 0; i < 120; ++i) // every path planned, the crowd under way
        engine.step(kFrame);

    for (auto _ : state)
        engine.step(kFrame);

    int hits = 0;
    for (Shooter* s : shooters)
        hits += s->hits;
    // Includes the 120 warm-up steps, at most 1,200 hits, and grows with the number of iterations,
    // so it shows that rays land rather than giving a rate.
    state.counters["ray_hits"] = hits;
}
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The level is built once and the same geometry is baked again in each iteration, so only the bake
// is timed.
void BM_BakeLevel(benchmark::State& state) {
    Log::setLevel(LogLevel::Warning);
    Engine engine({benchDataDir()});
    std::mt19937 rng(11);
    GameObject& level = buildLevel(engine.world(), static_cast<float>(state.range(0)), rng);
    NavigationSystem& nav = engine.system<NavigationSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.bake(level));
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_BakeLevel)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
