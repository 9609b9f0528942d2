#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes a body may not move along or turn about, in world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// A simulated body made of the (non-trigger) colliders on its own object. A dynamic body
/// drives its transform; moving the transform from code teleports it. A kinematic body follows
/// its transform and pushes dynamic bodies. Changes to the fields take effect at the next
/// physics step, or at once for the calls below.
class Rigidbody : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody";
    static void reflect(TypeBuilder<Rigidbody>& t) {
        t.extends<Component>()
            .field("mass", &Rigidbody::mass)
            .field("drag", &Rigidbody::drag)
            .field("angularDrag", &Rigidbody::angularDrag)
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("constraints", &Rigidbody::constraints);
    }

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Moves a kinematic body (or teleports a dynamic one) to a world pose.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
