#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;

/// How the broadphase treats a collider. A shot-only one is found by queries alone (rays, sphere
/// casts, overlap tests, a controller's sweeps) and pairs with nothing: it blocks no body and
/// enters no trigger. Targets a horde carries use it, so a gathered horde's colliders are never
/// tested against each other. A body is shot-only while it is kinematic and every collider in it
/// is; a trigger or a controller never is.
enum class CollisionGroup : int { Solid = 0, ShotOnly = 1 };

/// Base of every collider. A collider follows its object's transform; one on the same object
/// as an enabled Rigidbody (and not a trigger, nor a mesh) is part of that body instead.
/// A trigger blocks nothing and reports OnTriggerEnter / OnTriggerExit, once per contact, to
/// every component of both objects (and of a collider's body's object); at least one side must
/// have a Rigidbody or be a CharacterController, so scenery never triggers. Disabling or
/// destroying a collider ends its contacts at once. Field changes are read at the next sync
/// (before each physics step and before Update; a query right after adding colliders syncs).
class Collider : public Component {
public:
    static constexpr const char* kTypeName = "Collider";
    static void reflect(TypeBuilder<Collider>& t) {
        t.extends<Component>()
            .field("isTrigger", &Collider::isTrigger)
            .field("center", &Collider::center)
            .field("group", &Collider::group);
    }

    bool isTrigger = false;
    CollisionGroup group = CollisionGroup::Solid;
    /// Centre of the shape in the object's local space.
    Vec3 center;

    /// The body this collider belongs to: its own object's, else the nearest parent's.
    Rigidbody* attachedRigidbody() const;
    /// The shape as it stands now, with the object's scale applied.
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
