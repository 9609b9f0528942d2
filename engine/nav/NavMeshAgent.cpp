/*
 * Forwards agent calls to the current NavigationSystem, which runs the crowd and updates the
 * agent's private state; enabling registers the agent there and disabling takes it out.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/EngineSystem.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

namespace {
NavigationSystem& navigation() {
    return currentSystem<NavigationSystem>();
}
} // namespace

bool NavMeshAgent::SetDestination(Vec3 target) {
    return navigation().agentSetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    navigation().agentResetPath(*this);
}

bool NavMeshAgent::Warp(Vec3 position) {
    return navigation().agentWarp(*this, position);
}

float NavMeshAgent::remainingDistance() const {
    return navigation().agentRemainingDistance(*this);
}

Vec3 NavMeshAgent::velocity() const {
    return navigation().agentVelocity(*this);
}

Vec3 NavMeshAgent::nextPosition() const {
    return navigation().agentPosition(*this);
}

void NavMeshAgent::OnEnable() {
    navigation().agentEnabled(*this);
}

// Also drops the destination, so an agent enabled again has nowhere to go until SetDestination is
// called anew.
void NavMeshAgent::OnDisable() {
    navigation().agentDisabled(*this);
}

} // namespace engine
