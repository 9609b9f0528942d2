#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What a ray or sphere cast struck.
struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's attached body, when it has one.
    Ref<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    GameObject& gameObject() const;
    Transform& transform() const;
};

} // namespace engine
