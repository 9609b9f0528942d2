/*
 * Forwards the component's velocity, force and enable calls to the current physics world, passing
 * itself as the key. No simulation state is kept here, so velocities are read back from that world
 * each time.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Looked up on each call, not cached, so a call reaches whichever world is current then.
PhysicsWorld& physics() {
    return currentSystem<PhysicsWorld>();
}
} // namespace

Vec3 Rigidbody::velocity() const {
    return physics().bodyVelocity(*this);
}

void Rigidbody::setVelocity(Vec3 v) {
    physics().setBodyVelocity(*this, v);
}

Vec3 Rigidbody::angularVelocity() const {
    return physics().bodyAngularVelocity(*this);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    physics().setBodyAngularVelocity(*this, w);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    physics().addForce(*this, force, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    physics().addForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    physics().addTorque(*this, torque, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    // The transform goes first: `teleport` is given only the body, not the new position.
    transform().setPosition(position);
    physics().teleport(*this);
}

void Rigidbody::MoveRotation(Quat rotation) {
    transform().setRotation(rotation);
    physics().teleport(*this);
}

void Rigidbody::OnEnable() {
    physics().bodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    physics().bodyDisabled(*this);
}

} // namespace engine
