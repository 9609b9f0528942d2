/*
 * Enables another object's box collider when something enters this one's trigger.
 */
#include "game/unplaced/EdgeClimbTriggerActivate.h"

#include "engine/physics/BoxCollider.h"

void EdgeClimbTriggerActivate::reflect(engine::TypeBuilder<EdgeClimbTriggerActivate>& t) {
    t.extends<engine::Component>().field("triggerToActivate",
                                         &EdgeClimbTriggerActivate::triggerToActivate);
}

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider&) {
    // The reference must be assigned beforehand, as nothing here looks it up.
    triggerToActivate->setEnabled(true);
}
