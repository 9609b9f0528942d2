// Kept though no scene places it: the kit's food pickup; no level turns hunger on, so none lays
// food out.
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
