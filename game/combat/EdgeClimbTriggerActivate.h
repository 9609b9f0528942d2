// No scene uses this: the player cannot climb, so there is no climbing trigger for it to switch on.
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
