// Kept though no scene places it: the kit's climbing trigger switch, ready for a level with ledges;
// the player cannot climb yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
}

/// Switches on a climbing trigger the first time anything enters this object's trigger.
class EdgeClimbTriggerActivate : public engine::Component {
public:
    static constexpr const char* kTypeName = "EdgeClimbTriggerActivate";
    static void reflect(engine::TypeBuilder<EdgeClimbTriggerActivate>& t);

    engine::Ref<engine::BoxCollider> triggerToActivate;

    void OnTriggerEnter(engine::Collider& other) override;
};
