// The libraries' share of a level frame with a horde chasing, and nothing else: level 1's nav mesh
// (baked by the engine from the level's colliders, as the level bakes it) under a bare DetourCrowd
// stepped at 30 Hz with the zombies' agent parameters and avoidance, and one kinematic Bullet
// capsule per agent in a bare dynamics world, moved to its agent every frame and stepped at
// 60 Hz. The agents stand where the level frame's zombies stand and chase a point running the
// level frame's circle, each re-planning once a second, staggered. The floor the level frame's
// own cost is measured against.
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameManager.h"
#include "game/level/NavMeshBaker.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times a horde frame built from DetourCrowd and Bullet calls alone. levelData runs the engine
// just long enough to build the mesh and read one zombie's numbers, and that engine is gone before
// BareHorde starts. Each BareHorde::frame moves the target, hands out re-plans, advances the crowd
// once enough time has gathered, then copies agent positions into the capsules and steps the
// dynamics world, so data flows from crowd to bodies and not back. Agent i and body i are paired
// by index alone. The crowd and the query use the mesh held by LevelData, which must outlive the
// horde.
constexpr double kFrame = 1.0 / 60;
constexpr float kCrowdStep = 1.0f / 30;
constexpr int kHordeSizes[] = {200, 1600};
// As the level frame: a circle the target runs, the spiral the agents stand on.
constexpr float kCircleRadius = 6;
constexpr float kTargetSpeed = 4;
constexpr float kCentre[3] = {0, 0, 4};
constexpr float kSpreadRadius = 23;
// Radians, about 137.5 degrees; turning by it at each index keeps the agents from lining up in
// spokes.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kReplanSeconds = 1;
constexpr int kWarmUpFrames = 300;
// As the engine's crowd and queries.
constexpr float kMaxAgentRadius = 0.5f;
constexpr int kQueryNodes = 2048;
constexpr unsigned short kWalkable = 1;
constexpr float kDetailDistance = 8;
// Half extents: a search covers a box 6 m a side round its point.
constexpr float kNearExtents[3] = {3, 3, 3};
constexpr int kStillGroup = 1 << 6;

/// The level's nav mesh and one zombie's agent, taken from the game's level 1 scene.
struct LevelData {
    engine::NavMeshHandle mesh;
    struct {
        float radius = 0, height = 0, acceleration = 0;
    } agent;
    float runSpeed = 3;
};

// The mesh stays empty when the scene has no NavMeshBaker or no EnemyScript, so the caller must
// test it before use. The level has to be selected before PlayScene is loaded.
LevelData levelData() {
    testing_support::TempDir dir;
    engine::Engine engine({dir.path()});
    scenes::registerScenes(engine.scenes().registry);
    engine.scenes().loadNow(scenes::kStartupScene);
    engine.step(kFrame);
    GameManager::Instance->SelectedLevel = 1;
    engine.scenes().loadNow("PlayScene");
    engine.step(kFrame);
    LevelData out;
    auto* baker = engine.world().FindObjectOfType<NavMeshBaker>();
    auto* zombie = engine.world().FindObjectOfType<EnemyScript>();
    if (!baker || !zombie)
        return out;
    std::string error;
    out.mesh =
        engine::NavMeshBuilder::build(engine::NavMeshGeometry::fromColliders(baker->gameObject()),
                                      engine.system<engine::NavigationSystem>().settings, error);
    const auto* agent = zombie->gameObject().GetComponent<engine::NavMeshAgent>();
    out.agent.radius = agent->radius;
    out.agent.height = agent->height;
    out.agent.acceleration = agent->acceleration;
    out.runSpeed = zombie->agentRunSpeed;
    return out;
}

class BareHorde {
public:
    // The crowd must be initialised before setAvoidance, because init writes the default avoidance
    // sets that it edits. The 300 warm-up frames are 5 s, enough for five re-plans of each agent.
    BareHorde(int agents, LevelData& level) : level_(level) {
        query_ = dtAllocNavMeshQuery();
        query_->init(level.mesh.get(), kQueryNodes);
        filter_.setIncludeFlags(kWalkable);
        filter_.setExcludeFlags(0);
        crowd_ = dtAllocCrowd();
        crowd_->init(agents, kMaxAgentRadius, level.mesh.get());
        setAvoidance();
        *crowd_->getEditableFilter(0) = filter_;
        // Moving a proxy now only updates the broadphase tree; overlapping pairs are searched for
        // once in the step, not again for each capsule moved.
        broadphase_.m_deferedcollide = true;
        // btCapsuleShape wants the length between the cap centres, not the full height: radius 0.4
        // and height 1.8 would give 1.0. All bodies share this one shape.
        capsule_ = std::make_unique<btCapsuleShape>(level.agent.radius,
                                                    level.agent.height - 2 * level.agent.radius);
        for (int i = 0; i < agents; ++i)
            addAgent(i, agents);
        for (int i = 0; i < kWarmUpFrames; ++i)
            frame();
    }
    // The bodies leave the world while both still exist: bodies_ is declared after world_ and so
    // is destroyed first, which would leave the world with dangling pointers.
    ~BareHorde() {
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
        dtFreeCrowd(crowd_);
        dtFreeNavMeshQuery(query_);
    }

    void frame() {
        // 4 / 6 rad/s over 1/60 s is about 0.011 rad a frame, a full circle in about 9.4 s.
        angle_ += kTargetSpeed / kCircleRadius * static_cast<float>(kFrame);
        const float target[3] = {kCentre[0] + std::cos(angle_) * kCircleRadius, 0,
                                 kCentre[2] + std::sin(angle_) * kCircleRadius};
        replan(target);
        sinceCrowd_ += static_cast<float>(kFrame);
        // Two frames gather about 0.0333 s against a threshold of 0.03, so the crowd updates every
        // second frame. The 0.9 keeps float rounding from pushing an update to the third.
        if (sinceCrowd_ >= kCrowdStep * 0.9f) {
            crowd_->update(sinceCrowd_, nullptr);
            sinceCrowd_ = 0;
        }
        // getAgentCount is the capacity given to init, which equals the number of bodies.
        for (int i = 0; i < crowd_->getAgentCount(); ++i) {
            const float* p = crowd_->getAgent(i)->npos;
            btRigidBody& body = *bodies_[static_cast<std::size_t>(i)];
            // An agent's position is at its feet and a capsule's origin at its middle, hence the
            // half height.
            body.setWorldTransform(
                btTransform(btQuaternion::getIdentity(),
                            btVector3(p[0], p[1] + level_.agent.height / 2, p[2])));
            world_.updateSingleAabb(&body);
        }
        // With zero substeps Bullet takes one step of exactly the time passed, without splitting
        // it into fixed steps or interpolating.
        world_.stepSimulation(static_cast<btScalar>(kFrame), 0);
        ++frames_;
    }

private:
    // Fills avoidance sets 0 (near) and 1 (rough), the indices that params() puts in
    // obstacleAvoidanceType. The rough set samples fewer directions and rings, so it costs less
    // per agent.
    void setAvoidance() {
        dtObstacleAvoidanceParams low = *crowd_->getObstacleAvoidanceParams(0);
        low.velBias = 0.5f;
        low.adaptiveDivs = 5;
        low.adaptiveRings = 2;
        low.adaptiveDepth = 1;
        crowd_->setObstacleAvoidanceParams(0, &low);
        dtObstacleAvoidanceParams rough = low;
        rough.adaptiveDivs = 4;
        rough.adaptiveRings = 1;
        crowd_->setObstacleAvoidanceParams(1, &rough);
    }

    // Rough agents look for neighbours over 5 radii instead of 8 (2.0 m against 3.2 m for a radius
    // of 0.4) and skip the visibility shortcut of their path. Fields not set here stay zero, which
    // selects query filter 0, the one the constructor replaced.
    dtCrowdAgentParams params(bool rough) const {
        dtCrowdAgentParams p{};
        p.radius = level_.agent.radius;
        p.height = level_.agent.height;
        p.maxAcceleration = level_.agent.acceleration;
        p.maxSpeed = level_.runSpeed;
        p.collisionQueryRange = p.radius * (rough ? 5.0f : 8.0f);
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        if (!rough)
            p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
        p.obstacleAvoidanceType = rough ? 1 : 0;
        p.separationWeight = 2.0f;
        return p;
    }

    void addAgent(int i, int agents) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(agents);
        const float a = static_cast<float>(i) * kGoldenAngle;
        // The square root spreads the agents evenly by area. With 200 agents the first stands at
        // 23 * sqrt(0.0025) = 1.15 m and the last at about 22.97 m.
        const float r = kSpreadRadius * std::sqrt(share);
        const float wanted[3] = {std::cos(a) * r, 0, std::sin(a) * r};
        // Starts as the wanted point, so an agent with no polygon in reach is still placed there.
        float at[3] = {wanted[0], wanted[1], wanted[2]};
        dtPolyRef ref = 0;
        query_->findNearestPoly(wanted, kNearExtents, &filter_, &ref, at);
        const dtCrowdAgentParams p = params(false);
        crowd_->addAgent(at, &p);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, capsule_.get());
        auto body = std::make_unique<btRigidBody>(info);
        // Zero mass makes the body static; this replaces that flag with kinematic, and must come
        // before the body is added to the world.
        body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body->forceActivationState(DISABLE_DEACTIVATION);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                            btVector3(at[0], at[1] + p.height / 2, at[2])));
        world_.addRigidBody(body.get(), kStillGroup, btBroadphaseProxy::AllFilter);
        bodies_.push_back(std::move(body));
    }

    /// Each agent re-plans once a second, its turn staggered over the second, with the detail
    /// of its avoidance chosen by its distance as the zombies choose it.
    void replan(const float* target) {
        // 60 frames. With 200 agents, frame 0 serves agents 0, 60, 120 and 180, while frame 20
        // serves only 20, 80 and 140.
        const int every = static_cast<int>(kReplanSeconds / kFrame);
        float near[3];
        dtPolyRef ref = 0;
        bool found = false;
        for (int i = frames_ % every; i < crowd_->getAgentCount(); i += every) {
            // The target's polygon is looked up at most once a frame and shared by the agents
            // whose turn it is.
            if (!found) {
                query_->findNearestPoly(target, kNearExtents, &filter_, &ref, near);
                found = true;
            }
            const float* p = crowd_->getAgent(i)->npos;
            const float dx = p[0] - target[0], dz = p[2] - target[2];
            const bool rough = dx * dx + dz * dz > kDetailDistance * kDetailDistance;
            const dtCrowdAgentParams want = params(rough);
            crowd_->updateAgentParameters(i, &want);
            // With no polygon near the target, the agents keep the destination they had.
            if (ref)
                crowd_->requestMoveTarget(i, ref, near);
        }
    }

    LevelData& level_;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    dtCrowd* crowd_ = nullptr;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Keeps pointers to the four members above, which must therefore be declared before it and
    // destroyed after it.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::unique_ptr<btCapsuleShape> capsule_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    float angle_ = 0, sinceCrowd_ = 0;
    int frames_ = 0;
};

void bareLibraries(benchmark::State& state, int agents) {
    engine::Log::setLevel(engine::LogLevel::Warning);
    LevelData level = levelData();
    if (!level.mesh) {
        state.SkipWithError("level 1's nav mesh did not bake");
        return;
    }
    // Built outside the timed loop, so neither the setup nor the warm-up counts towards the
    // result.
    BareHorde horde(agents, level);
    for (auto _ : state)
        horde.frame();
    state.counters["zombies"] = agents;
    engine::Log::setLevel(engine::LogLevel::Info);
}

} // namespace

int main(int argc, char** argv) {
    for (int agents : kHordeSizes) {
        const std::string name = "BareLibrariesWith" + std::to_string(agents) + "Agents";
        benchmark::RegisterBenchmark(name.c_str(), bareLibraries, agents)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
