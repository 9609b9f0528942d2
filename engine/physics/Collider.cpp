#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Engine::current().system<PhysicsWorld>().colliderEnabled(*this);
}

void Collider::OnDisable() {
    Engine::current().system<PhysicsWorld>().colliderDisabled(*this);
}

void Collider::OnDestroy() {
    Engine::current().system<PhysicsWorld>().colliderDestroyed(*this);
}

} // namespace engine
