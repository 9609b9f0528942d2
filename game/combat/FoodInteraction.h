// No scene uses this: no level feeds the player (hunger is off in every level) and eating heals
// nothing, so food would only vanish.
#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

/// Food in the level: eating it takes its collider and its model away 3 s later.
class FoodInteraction : public engine::Component {
public:
    static constexpr const char* kTypeName = "FoodInteraction";
    static void reflect(engine::TypeBuilder<FoodInteraction>& t);

    static constexpr float kEatTime = 3;

    void Eat();

private:
    engine::Routine finish();
};
