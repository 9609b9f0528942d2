#include "scenes/play/LevelBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/LevelAtmosphere.h"
#include "game/level/NavMeshBaker.h"
#include "game/zombie/Remains.h"
#include "scenes/content/LevelMeshes.h"
#include "scenes/play/PropFactory.h"
#include "scenes/play/ZombieFigure.h"

#include <cmath>
#include <string>

namespace scenes::levels {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTileScale = 2; // ground tiles are laid at twice their modelled size
constexpr float kSlabDepth = 1;
constexpr float kApronReach = 160; // past the far clip in every direction
// A level's horde wears a few outfits, each drawn as instances of one set of meshes; the
// outfits change from level to level.
constexpr int kLooksPerLevel = 8;
constexpr float kGoldenAngle = 137.5f;
constexpr float kFirstRing = 1.5f;
constexpr float kRingStep = 1.2f;
// Zombies start at least this much beyond their notice range from the spawn.
constexpr float kStartClear = 1;
constexpr float kHouseClear = 5.5f;
constexpr float kPropClear = 1.2f;
constexpr int kStartTurns = 16;

Vec3 ground(Vec2 p, float height = 0) {
    return {p.x, height, p.y};
}

void buildGround(engine::World& world, engine::GameObject& content, const LevelPlan& plan) {
    engine::GameObject& groundRoot = world.create("Ground", &content);
    const float tile = content::kGroundTileSize * kTileScale;
    const int tiles = static_cast<int>(std::ceil(2 * plan.halfSize / tile));
    const float start = -tile * static_cast<float>(tiles) / 2 + tile / 2;
    for (int i = 0; i < tiles; ++i)
        for (int j = 0; j < tiles; ++j) {
            engine::GameObject& t = world.create("groundTile", &groundRoot);
            t.transform().setLocalPosition(
                {start + tile * static_cast<float>(i), 0, start + tile * static_cast<float>(j)});
            t.transform().setLocalScale({kTileScale, 1, kTileScale});
            auto* renderer = t.AddComponent<engine::MeshRenderer>();
            renderer->mesh = content::groundTile();
            renderer->tint = plan.mood.ground;
        }
    // Beyond the boundary the ground runs on into the fog, so no edge shows against the sky:
    // four strips round the tiles, none under them to be shaded for nothing.
    const float inner = tile * static_cast<float>(tiles) / 2;
    const float across = kApronReach - inner;
    const struct {
        engine::Vec2 centre, size;
    } strips[] = {{{0, inner + across / 2}, {2 * kApronReach, across}},
                  {{0, -inner - across / 2}, {2 * kApronReach, across}},
                  {{inner + across / 2, 0}, {across, 2 * inner}},
                  {{-inner - across / 2, 0}, {across, 2 * inner}}};
    for (const auto& strip : strips) {
        engine::GameObject& apron = world.create("groundApron", &groundRoot);
        apron.transform().setLocalPosition({strip.centre.x, 0, strip.centre.y});
        apron.transform().setLocalScale({strip.size.x, 1, strip.size.y});
        auto* far = apron.AddComponent<engine::MeshRenderer>();
        far->mesh = content::groundApron();
        far->tint = plan.mood.ground;
    }
    // One slab under the whole level carries the walker and the nav mesh.
    auto* slab = groundRoot.AddComponent<engine::BoxCollider>();
    const float side = tile * static_cast<float>(tiles);
    slab->size = {side, kSlabDepth, side};
    slab->center = {0, -kSlabDepth / 2, 0};
}

void buildBoundary(engine::World& world, engine::GameObject& content, const LevelPlan& plan) {
    engine::GameObject& boundary = world.create("Boundary", &content);
    const bool walls = plan.boundary == Prop::Wall;
    const float piece = walls ? content::kWallLength : content::kFenceLength;
    const float h = plan.halfSize;
    const int count = static_cast<int>(std::round(2 * h / piece));
    for (int i = 0; i < count; ++i) {
        float along = -h + piece / 2 + piece * static_cast<float>(i);
        placeProp(world, boundary, plan.boundary, {along, 0, h}, 180);
        placeProp(world, boundary, plan.boundary, {along, 0, -h}, 0);
        placeProp(world, boundary, plan.boundary, {h, 0, along}, -90);
        placeProp(world, boundary, plan.boundary, {-h, 0, along}, 90);
    }
}

void buildProps(engine::World& world, engine::GameObject& content, const LevelPlan& plan) {
    engine::GameObject& props = world.create("Props", &content);
    for (const PropRow& row : plan.props)
        for (int i = 0; i < row.count; ++i) {
            Vec2 at = row.at + row.step * static_cast<float>(i);
            placeProp(world, props, row.prop, ground(at, row.height), row.yaw);
        }
}

void buildWaypoints(engine::World& world, engine::GameObject& content, const LevelPlan& plan) {
    engine::GameObject& group = world.create("Waypoints", &content);
    int n = 0;
    for (Vec2 p : plan.waypoints) {
        engine::GameObject& w = world.create("waypoint " + std::to_string(++n), &group);
        w.tag = "Waypoints";
        w.transform().setLocalPosition(ground(p));
    }
}

/// How far from its waypoint the zombie `index` stands.
float ringRadius(int index, int route) {
    // The rings widen with the whole route's length, so they stay as tight however few of
    // the waypoints the zombies start at.
    return kFirstRing + kRingStep * static_cast<float>(index / route);
}

/// The waypoints a zombie may start at: those whose widest ring lies out of the horde's
/// notice range of the spawn, so play starts calm; all of them if none is.
std::vector<int> startPoints(const LevelPlan& plan) {
    const int route = static_cast<int>(plan.waypoints.size());
    const float clear =
        plan.horde.chaseRadius + ringRadius(plan.horde.count - 1, route) + kStartClear;
    std::vector<int> out;
    for (std::size_t i = 0; i < plan.waypoints.size(); ++i)
        if ((plan.waypoints[i] - plan.spawn).length() > clear)
            out.push_back(static_cast<int>(i));
    if (out.empty())
        for (std::size_t i = 0; i < plan.waypoints.size(); ++i)
            out.push_back(static_cast<int>(i));
    return out;
}

/// How far from a prop's place a zombie may not start: a house's walls reach out several
/// metres, anything else about one; the road is flat.
float startClearOf(Prop prop) {
    switch (prop) {
    case Prop::Road:
        return 0;
    case Prop::House0:
    case Prop::House1:
    case Prop::House2:
        return kHouseClear;
    default:
        return kPropClear;
    }
}

bool clearToStart(const LevelPlan& plan, Vec2 at) {
    for (const PropRow& row : plan.props)
        for (int i = 0; i < row.count; ++i)
            if ((row.at + row.step * static_cast<float>(i) - at).length() < startClearOf(row.prop))
                return false;
    return true;
}

/// Where on its ring round `centre` the zombie `index` starts: its own turn of the ring, or the
/// next turn clear of the props, so none starts shut inside a house or a wreck.
Vec2 startSpot(const LevelPlan& plan, Vec2 centre, int index, float radius) {
    float angle = kGoldenAngle * static_cast<float>(index);
    Vec2 at{};
    for (int turn = 0; turn < kStartTurns; ++turn, angle += kGoldenAngle) {
        float a = angle * engine::kDeg2Rad;
        at = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        if (clearToStart(plan, at))
            return at;
    }
    return at;
}

/// Zombies stand in widening rings around the waypoints, facing every which way, each heading
/// first for the waypoint after the one it stands at: the horde fans out along the route.
void buildHorde(engine::World& world, engine::GameObject& content, const LevelPlan& plan,
                int number, const LevelContext& context) {
    // Made ahead of the horde, so the search for it at each kill stops before the zombies.
    Remains::in(world);
    engine::GameObject& horde = world.create("Zombies", &content);
    const ZombieTuning tuning{plan.horde.hitPoints, plan.horde.chaseRadius, plan.horde.catchRadius,
                              plan.horde.walkSpeed, plan.horde.runSpeed};
    const std::vector<int> starts = startPoints(plan);
    const int points = static_cast<int>(starts.size());
    const int route = static_cast<int>(plan.waypoints.size());
    for (int i = 0; i < plan.horde.count; ++i) {
        int start = starts[static_cast<std::size_t>(i % points)];
        Vec2 centre = plan.waypoints[static_cast<std::size_t>(start)];
        Vec2 at = startSpot(plan, centre, i, ringRadius(i, route));
        ZombieSetup setup{"zombie " + std::to_string(i + 1),
                          number * kLooksPerLevel + i % kLooksPerLevel,
                          ground(at),
                          kGoldenAngle * static_cast<float>(i),
                          tuning,
                          context.player,
                          context.killCount};
        setup.kind = plan.horde.kindOf(i);
        setup.firstWaypoint = (start + 1) % route;
        buildZombie(world, horde, setup);
    }
}

void addMood(engine::GameObject& content, const Mood& mood, const LevelContext& context) {
    auto* atmosphere = content.AddComponent<LevelAtmosphere>();
    atmosphere->ambientSky = mood.ambientSky;
    atmosphere->ambientGround = mood.ambientGround;
    atmosphere->fogColor = mood.fog;
    atmosphere->fogStart = mood.fogStart;
    atmosphere->fogEnd = mood.fogEnd;
    atmosphere->sunColor = mood.sun;
    atmosphere->sunIntensity = mood.sunIntensity;
    atmosphere->sunElevation = mood.sunElevation;
    atmosphere->sunAzimuth = mood.sunAzimuth;
    atmosphere->skyColor = mood.sky;
    atmosphere->groundPattern = static_cast<int>(mood.pattern);
    atmosphere->cloudCover = mood.clouds;
    atmosphere->night = mood.night;
    atmosphere->sun = context.sun;
    atmosphere->view = context.view;
}

} // namespace

BuiltLevel buildLevel(engine::World& world, const LevelPlan& plan, int number,
                      const LevelContext& context) {
    engine::GameObject& content = world.create("Level " + std::to_string(number));
    addMood(content, plan.mood, context);
    content.AddComponent<NavMeshBaker>();
    buildGround(world, content, plan);
    buildBoundary(world, content, plan);
    buildProps(world, content, plan);
    buildWaypoints(world, content, plan);
    buildHorde(world, content, plan, number, context);
    engine::GameObject& spawn = world.create("PlayerSpawn " + std::to_string(number), &content);
    spawn.transform().setLocalPosition(ground(plan.spawn));
    spawn.transform().setLocalRotation(engine::Quat::euler(0, plan.spawnYaw, 0));
    content.SetActive(false);
    return {&content, &spawn};
}

} // namespace scenes::levels
