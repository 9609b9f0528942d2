/*
 * Passes a collider's enable, disable and destroy callbacks to the current physics world, and
 * finds the body it belongs to by searching from its own object up through the parents.
 */
#include "engine/physics/Collider.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    currentSystem<PhysicsWorld>().colliderEnabled(*this);
}

void Collider::OnDisable() {
    currentSystem<PhysicsWorld>().colliderDisabled(*this);
}

void Collider::OnDestroy() {
    currentSystem<PhysicsWorld>().colliderDestroyed(*this);
}

} // namespace engine
