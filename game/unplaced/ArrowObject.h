// Kept though no scene places it: a dying character frees the arrows stuck in it, so a level that
// adds bows needs nothing more.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class Rigidbody;
} // namespace engine

/// An arrow stuck in what it hit: held still by a kinematic body with a trigger box until it
/// is released (`falling`), when it drops as a loose, solid object that can be picked up.
class ArrowObject : public engine::Component {
public:
    static constexpr const char* kTypeName = "ArrowObject";
    static void reflect(engine::TypeBuilder<ArrowObject>& t);

    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::BoxCollider> myBoxCol;
    bool falling = false;

    void Awake() override;
    /// Lets the arrow go: off its parent, solid and under gravity, usable as a pickup.
    void Release();
};
