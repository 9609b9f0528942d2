/*
 * Finds the arrow's body and box on waking, then uses both in Release to turn it from a held
 * trigger into a loose object.
 */
#include "game/unplaced/ArrowObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void ArrowObject::reflect(engine::TypeBuilder<ArrowObject>& t) {
    t.extends<engine::Component>()
        .field("myRigidbody", &ArrowObject::myRigidbody)
        .field("myBoxCol", &ArrowObject::myBoxCol)
        .field("falling", &ArrowObject::falling)
        .op("Release", &ArrowObject::Release);
}

void ArrowObject::Awake() {
    // A reference that is already set is kept; the lookup only fills an empty one.
    if (!myRigidbody)
        myRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    if (!myBoxCol)
        myBoxCol = gameObject().GetComponent<engine::BoxCollider>();
}

void ArrowObject::Release() {
    transform().SetParent(nullptr);
    // Neither reference is checked here, so both must have been filled by now.
    myRigidbody->isKinematic = false;
    myBoxCol->isTrigger = false;
    gameObject().tag = "Usable";
    falling = true;
}
