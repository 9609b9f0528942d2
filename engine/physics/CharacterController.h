#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Which sides of the capsule touched something during the last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// An upright capsule moved only by Move: it stops at colliders, slides along walls, steps up
/// ledges up to stepOffset and climbs slopes up to slopeLimit. It applies no gravity of its own.
/// Other bodies see it as a kinematic collider, and it enters triggers.
class CharacterController : public Collider {
public:
    static constexpr const char* kTypeName = "CharacterController";
    static void reflect(TypeBuilder<CharacterController>& t) {
        t.extends<Collider>()
            .field("height", &CharacterController::height)
            .field("radius", &CharacterController::radius)
            .field("slopeLimit", &CharacterController::slopeLimit)
            .field("stepOffset", &CharacterController::stepOffset)
            .field("skinWidth", &CharacterController::skinWidth)
            .field("minMoveDistance", &CharacterController::minMoveDistance);
    }

    float height = 2.0f;
    float radius = 0.5f;
    /// Steepest walkable slope, in degrees.
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    /// Gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    /// Motions shorter than this are not applied.
    float minMoveDistance = 0.001f;

    /// Moves by `motion` (world units), colliding; returns the sides that touched.
    CollisionFlags Move(Vec3 motion);
    bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    /// Velocity of the last Move over the frame time.
    Vec3 velocity() const { return velocity_; }

    /// An upright capsule, whatever the object's rotation.
    ColliderShape shape() const override;

private:
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_;
};

} // namespace engine
