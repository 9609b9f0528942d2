#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/DebugLine.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GameObject;
class NavMeshAgent;

/// The engine's navigation: one nav mesh baked with Recast from a level's static colliders,
/// and the agents on it (a DetourCrowd), moved after Update on game time.
class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    /// Replaces the mesh with one baked from the enabled, non-trigger colliders under `root`
    /// that belong to no rigid body (mesh and box colliders as they are, spheres and capsules
    /// as their bounding boxes). False, with an error logged, when there is nothing to walk on;
    /// the previous mesh then stays.
    bool bake(GameObject& root);
    NavMeshBuildSettings settings;

    bool hasNavMesh() const;
    int polygonCount() const;
    /// The mesh point nearest `position` within `maxDistance`.
    std::optional<Vec3> samplePosition(Vec3 position, float maxDistance) const;
    void clear();

    void postUpdate(float dt) override;
    void sceneUnloading() override;

    /// Edges of the mesh's polygons (outer edges red, inner ones blue), filled only while the
    /// debug view is on.
    bool debugView = false;
    std::vector<DebugLine> debugLines() const;

    /// The enabled agents, in the order they were enabled.
    const std::vector<NavMeshAgent*>& agents() const;

    // Called by the agents.
    void agentEnabled(NavMeshAgent& agent);
    void agentDisabled(NavMeshAgent& agent);
    bool agentSetDestination(NavMeshAgent& agent, Vec3 target);
    void agentResetPath(NavMeshAgent& agent);
    bool agentWarp(NavMeshAgent& agent, Vec3 position);
    float agentRemainingDistance(const NavMeshAgent& agent) const;
    Vec3 agentVelocity(const NavMeshAgent& agent) const;
    Vec3 agentPosition(const NavMeshAgent& agent) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
