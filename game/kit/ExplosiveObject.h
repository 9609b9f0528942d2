#pragma once

#include "engine/core/Component.h"

/// A barrel that explodes when its hit points are spent, hurting everything near it.
class ExplosiveObject : public engine::Component {
public:
    static constexpr const char* kTypeName = "ExplosiveObject";
    static void reflect(engine::TypeBuilder<ExplosiveObject>& t);

    float hitPoints = 30;
    float radius = 5;
    float blastDamage = 120;
    bool broken = false;

    void ApplyDamage(float damage);
};
