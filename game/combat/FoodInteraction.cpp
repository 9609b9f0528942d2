/*
 * Eat starts a coroutine that waits, then switches off the collider and hides the first child.
 */
#include "game/combat/FoodInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

void FoodInteraction::reflect(engine::TypeBuilder<FoodInteraction>& t) {
    t.extends<engine::Component>().op("Eat", &FoodInteraction::Eat);
}

void FoodInteraction::Eat() {
    StartCoroutine(finish());
}

engine::Routine FoodInteraction::finish() {
    co_await engine::WaitForSeconds{kEatTime};
    // Looked up only after the wait; a missing collider throws before the model is hidden.
    engine::SphereCollider* collider = gameObject().GetComponent<engine::SphereCollider>();
    if (!collider)
        throw engine::MissingReferenceError(engine::SphereCollider::kTypeName);
    collider->setEnabled(false);
    transform().GetChild(0).SetActive(false);
}
