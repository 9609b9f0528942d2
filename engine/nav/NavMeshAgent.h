#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// Walks its object over the baked nav mesh toward a destination, steering around other
/// agents. Its object's transform follows the agent (feet on the ground under the mesh, raised
/// by baseOffset) and turns to face the motion. Something else moving the object a little
/// (its body, game code) slides the agent along; a move of over a metre warps it. Speeds are
/// in metres and degrees per second; radii above half a metre count as half a metre for
/// steering.
class NavMeshAgent : public Component {
public:
    static constexpr const char* kTypeName = "NavMeshAgent";
    static void reflect(TypeBuilder<NavMeshAgent>& t) {
        t.extends<Component>()
            .field("speed", &NavMeshAgent::speed)
            .field("acceleration", &NavMeshAgent::acceleration)
            .field("angularSpeed", &NavMeshAgent::angularSpeed)
            .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .field("radius", &NavMeshAgent::radius)
            .field("height", &NavMeshAgent::height)
            .field("baseOffset", &NavMeshAgent::baseOffset)
            .field("updatePosition", &NavMeshAgent::updatePosition)
            .field("updateRotation", &NavMeshAgent::updateRotation)
            .field("roughAvoidance", &NavMeshAgent::roughAvoidance)
            .op("Stop", &NavMeshAgent::Stop)
            .op("Resume", &NavMeshAgent::Resume)
            .op("ResetPath", &NavMeshAgent::ResetPath);
    }

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    /// The agent halts this close to its destination.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0;
    bool updatePosition = true;
    bool updateRotation = true;
    /// Plans its way round the agents and walls close by from a few trial velocities only, and
    /// straightens its path less often: cheaper, for agents far from what matters.
    bool roughAvoidance = false;

    /// Heads for the point of the mesh nearest `target`; false (with a warning, once) when the
    /// agent or the target is off the mesh.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }

    /// A stopped agent brakes and waits, keeping its destination.
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    void ResetPath();
    /// Moves the agent to the mesh point nearest `position` at once, keeping its destination.
    bool Warp(Vec3 position);

    /// Along the path to the destination; 0 without a destination.
    float remainingDistance() const;
    Vec3 velocity() const;
    bool isOnNavMesh() const { return slot_ >= 0; }
    /// The agent's position on the mesh.
    Vec3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    int slot_ = -1; // index in the crowd; -1 while off the mesh or disabled
    Vec3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    bool warnedOffMesh_ = false;
    bool warnedUnreachable_ = false;
    Vec3 lastPlacement_; // where the agent was last tried onto the mesh
    Vec3 written_;       // the position last written to the transform
    bool writtenValid_ = false;
};

} // namespace engine
