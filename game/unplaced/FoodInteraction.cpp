/*
 * Eating runs as a coroutine, so Eat returns at once and the food disappears later.
 */
#include "game/unplaced/FoodInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/support/Required.h"

void FoodInteraction::reflect(engine::TypeBuilder<FoodInteraction>& t) {
    t.extends<engine::Component>().op("Eat", &FoodInteraction::Eat);
}

void FoodInteraction::Eat() {
    StartCoroutine(finish());
}

engine::Routine FoodInteraction::finish() {
    co_await engine::WaitForSeconds{kEatTime};
    // Until the wait ends the collider stays on, and the model must be the first child.
    required<engine::SphereCollider>(gameObject()).setEnabled(false);
    transform().GetChild(0).SetActive(false);
}
