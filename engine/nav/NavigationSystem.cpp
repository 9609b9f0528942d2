#include "engine/nav/NavigationSystem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int kInitialCrowdSize = 256;
// Also sets the crowd's neighbour grid (three radii a cell): small cells keep the look-up of
// neighbours in a packed horde short.
constexpr float kCrowdMaxAgentRadius = 0.5f;
constexpr int kQueryNodes = 2048;
// How far from the mesh an agent or a destination may be and still be put on it.
const float kPlacementExtents[3] = {1.0f, 2.0f, 1.0f};
const float kTargetExtents[3] = {2.0f, 4.0f, 2.0f};
// A destination that moved less than this is slid along the mesh instead of planned anew.
constexpr float kRetargetDistance = 2.0f;
constexpr float kRetargetTolerance = 0.05f;
// Far from its destination an agent lets it drift this share of the way before it follows:
// a degree or so of heading, and no path work every frame for a horde chasing one target.
constexpr float kRetargetSlackShare = 0.02f;
// Something else moving an agent's object (a body it carries, game code): a small move slides
// the agent along the mesh keeping its path, a long one warps it there.
constexpr float kExternalMoveTolerance = 1e-3f;
constexpr float kWarpDistance = 1.0f;
constexpr float kMinTurnSpeed = 0.1f;
constexpr float kHalfTurnRadians = kPi / 2; // half the widest turn two headings differ by
// The crowd pushes overlapping agents apart by the overlap, whatever the step: below this step
// (a level paused at a time scale of 0.0001) agents stand still, as they do at 0.
constexpr float kStillStep = 1e-4f;
// The crowd steers at most this often; between its steps each agent carries on along its
// velocity, so motion stays smooth every frame while the steering costs half at 60 fps.
constexpr float kCrowdStep = 1.0f / 30;
constexpr float kCrowdStepSlack = 0.9f; // a frame a little short of the step still takes it
constexpr unsigned short kWalkableFlag = 1;
// The crowd's sets of velocity sampling.
constexpr unsigned char kAvoidance = 0;
constexpr unsigned char kRoughAvoidance = 1;
// Raises the debug lines a little so the ground does not hide them.
constexpr float kDebugLift = 0.05f;
const Color kOuterEdgeColor = Color::rgb(0xff4040);
const Color kInnerEdgeColor = Color::rgb(0x4080ff);

struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

Vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

void toArray(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

bool sameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxSpeed == b.maxSpeed &&
           a.maxAcceleration == b.maxAcceleration &&
           a.obstacleAvoidanceType == b.obstacleAvoidanceType;
}

// Where the agent touches the ground. With baseOffset 1, an object at y = 3 has its feet at y = 2.
Vec3 feet(const NavMeshAgent& a) {
    return a.transform().position() - Vec3::up() * a.baseOffset;
}

} // namespace

struct NavigationSystem::Impl {
    struct Slot {
        NavMeshAgent* agent = nullptr;
        dtCrowdAgentParams params{};
        // Baked heights sit up to a voxel above the ground; the gap is measured per polygon.
        dtPolyRef groundPoly = 0;
        float groundOffset = 0;
        Vec3 coasted; // how far the agent went along its velocity since the crowd's step
    };

    Impl() {
        filter.setIncludeFlags(kWalkableFlag);
        filter.setExcludeFlags(0);
    }

    float cellHeight = NavMeshBuildSettings{}.cellHeight;
    NavMeshHandle mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int capacity = kInitialCrowdSize;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents; // enabled, on the mesh or not
    std::vector<Slot> slots;           // by crowd index
    float sinceStep = 0;               // game time the crowd has not stepped yet
    // The last destination put on the mesh: a horde chasing one target asks for it each frame.
    struct Placed {
        Vec3 target;
        dtPolyRef ref = 0;
        Vec3 onMesh;
    };
    std::optional<Placed> lastTarget;

    dtCrowdAgentParams paramsFor(const NavMeshAgent& a) const;
    void makeCrowd();
    void place(NavMeshAgent& a);
    void unplace(NavMeshAgent& a);
    void nudge(NavMeshAgent& a, Vec3 to);
    void requestTarget(NavMeshAgent& a, dtPolyRef ref, const float* target);
    void beforeUpdate(NavMeshAgent& a);
    void afterUpdate(NavMeshAgent& a, float dt);
    void coast(NavMeshAgent& a, float dt);
    bool nearestOnMesh(Vec3 target, dtPolyRef& ref, float* onMesh);
    void turn(NavMeshAgent& a, const dtCrowdAgent& ag, float dt);
    float remaining(const NavMeshAgent& a) const;
    float groundOffset(Vec3 onMesh);
    const dtCrowdAgent* crowdAgent(const NavMeshAgent& a) const {
        return a.slot_ >= 0 ? crowd->getAgent(a.slot_) : nullptr;
    }
    /// Where the agent stands on the mesh, coasting included.
    Vec3 standing(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
        return toVec(ag.npos) + slots[a.slot_].coasted;
    }
    static void warnOffMesh(NavMeshAgent& a);
    static void warnUnreachable(NavMeshAgent& a);
};

dtCrowdAgentParams NavigationSystem::Impl::paramsFor(const NavMeshAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = std::min(std::max(a.radius, 0.0f), kCrowdMaxAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    // A stopped or arrived agent keeps its path and brakes to a halt.
    p.maxSpeed = a.stopped_ || a.arrived_ ? 0.0f : std::max(a.speed, 0.0f);
    // Neighbours and walls within about a second of running are steered around; rough
    // steering looks less far ahead and leaves shortcuts to the path's periodic tidying.
    p.collisionQueryRange = p.radius * (a.roughAvoidance ? 5.0f : 8.0f);
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    if (!a.roughAvoidance)
        p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    p.obstacleAvoidanceType = a.roughAvoidance ? kRoughAvoidance : kAvoidance;
    p.separationWeight = 2.0f;
    return p;
}

void NavigationSystem::Impl::makeCrowd() {
    for (NavMeshAgent* a : agents)
        a->slot_ = -1;
    slots.assign(capacity, {});
    crowd.reset();
    if (!mesh)
        return;
    crowd.reset(dtAllocCrowd());
    crowd->init(capacity, kCrowdMaxAgentRadius, mesh.get());
    // Few samples: steering two hundred agents has to stay cheap; fewer still for the rough set.
    dtObstacleAvoidanceParams low = *crowd->getObstacleAvoidanceParams(kAvoidance);
    low.velBias = 0.5f;
    low.adaptiveDivs = 5;
    low.adaptiveRings = 2;
    low.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(kAvoidance, &low);
    dtObstacleAvoidanceParams rough = low;
    rough.adaptiveDivs = 4;
    rough.adaptiveRings = 1;
    crowd->setObstacleAvoidanceParams(kRoughAvoidance, &rough);
    *crowd->getEditableFilter(0) = filter;
    for (NavMeshAgent* a : agents)
        place(*a);
}

void NavigationSystem::Impl::warnOffMesh(NavMeshAgent& a) {
    if (a.warnedOffMesh_)
        return;
    a.warnedOffMesh_ = true;
    Log::warning("NavMeshAgent on '", a.name(), "' is not on a nav mesh; it stays where it is");
}

void NavigationSystem::Impl::warnUnreachable(NavMeshAgent& a) {
    if (a.warnedUnreachable_)
        return;
    a.warnedUnreachable_ = true;
    const Vec3 d = a.destination_;
    Log::warning("NavMeshAgent on '", a.name(), "' cannot reach its destination (", d.x, ", ", d.y,
                 ", ", d.z, "); it goes as near as the mesh allows");
}

void NavigationSystem::Impl::place(NavMeshAgent& a) {
    if (a.slot_ >= 0)
        return; // already placed while the crowd was remade for it
    const Vec3 at = feet(a);
    a.lastPlacement_ = at;
    if (!mesh)
        return;
    float pos[3], nearest[3];
    toArray(at, pos);
    dtPolyRef ref = 0;
    query->findNearestPoly(pos, kPlacementExtents, &filter, &ref, nearest);
    if (!ref) {
        warnOffMesh(a);
        return;
    }
    const dtCrowdAgentParams params = paramsFor(a);
    int index = crowd->addAgent(nearest, &params);
    if (index < 0) {
        capacity *= 2; // full: a crowd twice the size takes every agent again
        makeCrowd();
        return;
    }
    slots[index] = {&a, params, 0, 0, {}};
    a.slot_ = index;
    a.writtenValid_ = false;
    if (a.hasDestination_) {
        float onMesh[3];
        dtPolyRef targetRef = 0;
        if (nearestOnMesh(a.destination_, targetRef, onMesh))
            requestTarget(a, targetRef, onMesh);
    }
}

void NavigationSystem::Impl::unplace(NavMeshAgent& a) {
    if (a.slot_ < 0)
        return;
    crowd->removeAgent(a.slot_);
    // Cleared before slot_ is reset, since slot_ is the index; the crowd may hand the same index
    // to another agent.
    slots[a.slot_] = {};
    a.slot_ = -1;
}

void NavigationSystem::Impl::requestTarget(NavMeshAgent& a, dtPolyRef ref, const float* target) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a.slot_);
    const Vec3 wanted = toVec(target);
    switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: {
        const float drift = distance(toVec(ag->corridor.getTarget()), wanted);
        if (drift <
            std::max(kRetargetTolerance, kRetargetSlackShare * distance(standing(a, *ag), wanted)))
            return;
        // A chased target moves a little every frame: follow it along the mesh.
        if (drift < kRetargetDistance) {
            ag->corridor.moveTargetPosition(target, query.get(), &filter);
            if (distance(toVec(ag->corridor.getTarget()), wanted) < kRetargetTolerance) {
                dtVcopy(ag->targetPos, ag->corridor.getTarget());
                ag->targetRef = ag->corridor.getLastPoly();
                return;
            }
        }
        break;
    }
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
        // The plan under way ends near enough; it takes the new point when it lands.
        if (distance(toVec(ag->targetPos), wanted) < kRetargetDistance) {
            ag->targetRef = ref;
            dtVcopy(ag->targetPos, target);
            return;
        }
        break;
    default:
        break;
    }
    crowd->requestMoveTarget(a.slot_, ref, target);
}

bool NavigationSystem::Impl::nearestOnMesh(Vec3 target, dtPolyRef& ref, float* onMesh) {
    if (!lastTarget || !(lastTarget->target == target)) {
        float pos[3], nearest[3];
        toArray(target, pos);
        dtPolyRef found = 0;
        query->findNearestPoly(pos, kTargetExtents, &filter, &found, nearest);
        lastTarget = Placed{target, found, toVec(nearest)};
    }
    ref = lastTarget->ref;
    toArray(lastTarget->onMesh, onMesh);
    return ref != 0;
}

void NavigationSystem::Impl::nudge(NavMeshAgent& a, Vec3 to) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a.slot_);
    float pos[3];
    toArray(to, pos);
    if (ag->corridor.movePosition(pos, query.get(), &filter)) {
        dtVcopy(ag->npos, ag->corridor.getPos());
        ag->boundary.reset();
        slots[a.slot_].coasted = {};
    }
}

void NavigationSystem::Impl::beforeUpdate(NavMeshAgent& a) {
    if (a.slot_ < 0) {
        // An agent off the mesh is tried again after it moves more than a millimetre, which spares
        // a search per frame for one that stands still.
        if (distance(feet(a), a.lastPlacement_) > kExternalMoveTolerance)
            place(a);
        return;
    }
    // Until afterUpdate has written a position there is nothing to compare with, and the
    // difference would be meaningless.
    if (a.updatePosition && a.writtenValid_) {
        // Height is the mesh's business; only a move across it counts.
        const Vec3 moved = a.transform().position() - a.written_;
        const float across = std::sqrt(moved.x * moved.x + moved.z * moved.z);
        // With 1.5 m of sideways movement the agent is placed afresh; with 0.3 m it is slid along.
        if (across > kWarpDistance) {
            unplace(a);
            place(a);
            // The new spot may be off the mesh, and slots[-1] below would be out of bounds.
            if (a.slot_ < 0)
                return;
        } else if (across > kExternalMoveTolerance) {
            nudge(a, feet(a));
        }
    }
    Slot& slot = slots[a.slot_];
    const dtCrowdAgentParams want = paramsFor(a);
    // Read from the component each frame, so changes to speed or radius, and stopping or arriving,
    // take effect at the next step.
    if (!sameParams(want, slot.params)) {
        crowd->updateAgentParameters(a.slot_, &want);
        slot.params = want;
    }
}

float NavigationSystem::Impl::remaining(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!a.hasDestination_)
        return 0;
    if (!ag)
        return std::numeric_limits<float>::infinity();
    const Vec3 target = ag->targetState == DT_CROWDAGENT_TARGET_VALID
                            ? toVec(ag->corridor.getTarget())
                            : toVec(ag->targetPos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return distance(standing(a, *ag), target);
    float sum = 0;
    Vec3 from = standing(a, *ag);
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 corner = toVec(&ag->cornerVerts[i * 3]);
        sum += distance(from, corner);
        from = corner;
    }
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        sum += distance(from, target); // beyond the corners known: the straight line
    return sum;
}

void NavigationSystem::Impl::turn(NavMeshAgent& a, const dtCrowdAgent& ag, float dt) {
    const Vec3 heading{ag.vel[0], 0, ag.vel[2]};
    if (heading.length() < kMinTurnSpeed)
        return;
    Transform& t = a.transform();
    const Quat want = Quat::lookRotation(heading);
    const Quat now = t.rotation();
    const float cosHalf =
        std::min(1.0f, std::abs(now.x * want.x + now.y * want.y + now.z * want.z + now.w * want.w));
    const float step = a.angularSpeed * dt;
    // Within this frame's turn the agent faces its heading; the angle itself (an arc cosine)
    // is needed only to slow a wider turn.
    const float halfStep = std::min(step * kDeg2Rad / 2, kHalfTurnRadians);
    if (step >= 0 && cosHalf >= std::cos(halfStep)) {
        t.setRotation(want);
        return;
    }
    const float angle = 2 * std::acos(cosHalf) * kRad2Deg;
    t.setRotation(Quat::slerp(now, want, step / angle));
}

/// How far below a point of the mesh the static ground really is.
float NavigationSystem::Impl::groundOffset(Vec3 onMesh) {
    const float reach = 2 * cellHeight;
    for (const RaycastHit& hit : currentSystem<PhysicsWorld>().raycastAll(
             onMesh + Vec3::up() * reach, {0, -1, 0}, 2 * reach, Physics::kAllLayers,
             QueryTriggerInteraction::Ignore)) {
        if (hit.rigidbody || dynamic_cast<CharacterController*>(hit.collider.get()))
            continue;
        return hit.point.y - onMesh.y;
    }
    return 0;
}

void NavigationSystem::Impl::afterUpdate(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!ag || !ag->active)
        return;
    if (a.hasDestination_) {
        const bool failed = ag->targetState == DT_CROWDAGENT_TARGET_FAILED;
        if (failed || (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->partial))
            warnUnreachable(a);
        // Braking starts early enough to halt at the stopping distance; leaving again needs a
        // little slack so an agent at the edge does not flicker.
        const float left = remaining(a);
        const float speed = dtVlen(ag->vel);
        const float braking = a.acceleration > 0 ? speed * speed / (2 * a.acceleration) : 0;
        if (!a.arrived_ && a.stoppingDistance > 0 && left <= a.stoppingDistance + braking)
            a.arrived_ = true;
        else if (a.arrived_ && left > a.stoppingDistance + a.radius)
            a.arrived_ = false;
    }
    Slot& slot = slots[a.slot_];
    slot.coasted = {};
    if (a.updatePosition) {
        if (const dtPolyRef poly = ag->corridor.getFirstPoly(); poly != slot.groundPoly) {
            slot.groundPoly = poly;
            slot.groundOffset = groundOffset(toVec(ag->npos));
        }
        Transform& t = a.transform();
        t.setPosition(toVec(ag->npos) + Vec3::up() * (slot.groundOffset + a.baseOffset));
        a.written_ = t.position();
        a.writtenValid_ = true;
    }
    if (a.updateRotation)
        turn(a, *ag, dt);
}

/// Between crowd steps: the agent keeps its velocity across the ground, unless something else
/// moved it this frame (the next step takes that up).
void NavigationSystem::Impl::coast(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!ag || !ag->active)
        return;
    const Vec3 step = Vec3{ag->vel[0], 0, ag->vel[2]} * dt;
    slots[a.slot_].coasted += step;
    if (a.updatePosition && a.writtenValid_) {
        Transform& t = a.transform();
        if (t.position() == a.written_) {
            t.setPosition(a.written_ + step);
            a.written_ = t.position();
        }
    }
    if (a.updateRotation)
        turn(a, *ag, dt);
}

// ---------------------------------------------------------------- system

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}

// Defaulted here because destroying impl_ needs the complete Impl.
NavigationSystem::~NavigationSystem() = default;

bool NavigationSystem::bake(GameObject& root) {
    const NavMeshGeometry geometry = NavMeshGeometry::fromColliders(root);
    std::string error;
    NavMeshHandle mesh = NavMeshBuilder::build(geometry, settings, error);
    if (!mesh) {
        Log::error("NavigationSystem: no nav mesh baked under '", root.name, "': ", error);
        return false;
    }
    auto query = std::unique_ptr<dtNavMeshQuery, QueryDeleter>(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
        Log::error("NavigationSystem: the nav mesh baked under '", root.name,
                   "' could not be queried");
        return false;
    }
    impl_->crowd.reset(); // before the mesh it points into
    impl_->lastTarget.reset();
    impl_->mesh = std::move(mesh);
    impl_->cellHeight = settings.cellHeight;
    impl_->query = std::move(query);
    impl_->makeCrowd();
    Log::info("NavigationSystem: baked ", polygonCount(), " polygons from ",
              geometry.triangleCount(), " triangles under '", root.name, "'");
    return true;
}

bool NavigationSystem::hasNavMesh() const {
    return impl_->mesh != nullptr;
}

int NavigationSystem::polygonCount() const {
    if (!impl_->mesh)
        return 0;
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    // Tile slots can be empty; those have no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            count += tile->header->polyCount;
    return count;
}

std::optional<Vec3> NavigationSystem::samplePosition(Vec3 position, float maxDistance) const {
    // The negated comparison also turns away NaN.
    if (!impl_->mesh || !(maxDistance > 0))
        return std::nullopt;
    float pos[3], nearest[3];
    toArray(position, pos);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    impl_->query->findNearestPoly(pos, extents, &impl_->filter, &ref, nearest);
    // The search covers a box whose corners reach further than maxDistance, up to 1.73 m for 1 m,
    // so the true distance is checked as well.
    if (!ref || distance(toVec(nearest), position) > maxDistance)
        return std::nullopt;
    return toVec(nearest);
}

void NavigationSystem::clear() {
    impl_->crowd.reset();
    impl_->lastTarget.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->makeCrowd();
}

void NavigationSystem::sceneUnloading() {
    clear();
}

void NavigationSystem::postUpdate(float dt) {
    if (!impl_->crowd || !(dt > kStillStep))
        return; // agents stand still while game time does
    // Copied: placing an agent may rebuild the crowd, and warnings never call game code.
    const std::vector<NavMeshAgent*> agents = impl_->agents;
    for (NavMeshAgent* a : agents)
        impl_->beforeUpdate(*a);
    impl_->sinceStep += dt;
    if (impl_->sinceStep < kCrowdStep * kCrowdStepSlack) {
        for (NavMeshAgent* a : impl_->agents)
            impl_->coast(*a, dt);
        return;
    }
    const float step = impl_->sinceStep;
    impl_->sinceStep = 0;
    impl_->crowd->update(step, nullptr);
    for (NavMeshAgent* a : impl_->agents)
        impl_->afterUpdate(*a, dt);
}

std::vector<DebugLine> NavigationSystem::debugLines() const {
    std::vector<DebugLine> lines;
    if (!debugView || !impl_->mesh)
        return lines;
    const dtNavMesh& mesh = *impl_->mesh;
    auto vertex = [](const dtMeshTile& tile, unsigned short i) {
        return toVec(&tile.verts[i * 3]) + Vec3::up() * kDebugLift;
    };
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header)
            continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points and have no outline to draw.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
                continue;
            for (int j = 0; j < poly.vertCount; ++j) {
                // Detour stores 0 for an edge without a neighbour, otherwise the neighbour's index
                // plus one, or a marked value at a tile border.
                const unsigned short nei = poly.neis[j];
                const bool outer = nei == 0 || (nei & DT_EXT_LINK);
                // For an edge shared by polygons 2 and 5, polygon 2 sees nei - 1 = 5 and draws it;
                // polygon 5 sees 2 and skips it.
                if (!outer && nei - 1 < p)
                    continue; // inner edges once, from the lower-numbered polygon
                lines.push_back({vertex(*tile, poly.verts[j]),
                                 vertex(*tile, poly.verts[(j + 1) % poly.vertCount]),
                                 outer ? kOuterEdgeColor : kInnerEdgeColor});
            }
        }
    }
    return lines;
}

// ---------------------------------------------------------------- agents

const std::vector<NavMeshAgent*>& NavigationSystem::agents() const {
    return impl_->agents;
}

void NavigationSystem::agentEnabled(NavMeshAgent& agent) {
    // Listing an agent twice would make the update loops handle it twice a frame.
    if (std::find(impl_->agents.begin(), impl_->agents.end(), &agent) != impl_->agents.end())
        return;
    impl_->agents.push_back(&agent);
    if (impl_->crowd)
        impl_->place(agent);
}

void NavigationSystem::agentDisabled(NavMeshAgent& agent) {
    if (impl_->crowd)
        impl_->unplace(agent);
    agent.slot_ = -1;
    // Once off the list the component is no longer reached by the update, so it may be destroyed
    // afterwards.
    std::erase(impl_->agents, &agent);
    agent.hasDestination_ = false;
    agent.arrived_ = false;
}

bool NavigationSystem::agentSetDestination(NavMeshAgent& agent, Vec3 target) {
    agent.destination_ = target;
    agent.hasDestination_ = true;
    if (!impl_->mesh)
        return false; // kept: the agent sets off once a mesh is baked
    if (agent.slot_ < 0) {
        Impl::warnOffMesh(agent);
        return false;
    }
    float nearest[3];
    dtPolyRef ref = 0;
    if (!impl_->nearestOnMesh(target, ref, nearest)) {
        Impl::warnUnreachable(agent);
        return false;
    }
    impl_->requestTarget(agent, ref, nearest);
    return true;
}

void NavigationSystem::agentResetPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    // An agent without a slot has nothing to reset in the crowd, and the crowd may not exist.
    if (agent.slot_ >= 0)
        impl_->crowd->resetMoveTarget(agent.slot_);
}

bool NavigationSystem::agentWarp(NavMeshAgent& agent, Vec3 position) {
    // Taken out first, because place returns at once for an agent that has a slot. The transform
    // must be set before placing, since place reads the position from it.
    if (impl_->crowd)
        impl_->unplace(agent);
    agent.transform().setPosition(position);
    // place clears this just on success. Doing it here too keeps the jump from being read as an
    // outside move.
    agent.writtenValid_ = false;
    if (impl_->crowd)
        impl_->place(agent);
    return agent.slot_ >= 0;
}

float NavigationSystem::agentRemainingDistance(const NavMeshAgent& agent) const {
    return impl_->remaining(agent);
}

Vec3 NavigationSystem::agentVelocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl_->crowdAgent(agent);
    return ag ? toVec(ag->vel) : Vec3{};
}

Vec3 NavigationSystem::agentPosition(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl_->crowdAgent(agent);
    return ag ? impl_->standing(agent, *ag) : feet(agent);
}

} // namespace engine
