#pragma once

#include "engine/core/Component.h"

/// A crate or board that breaks apart once its hit points are spent.
class BreakableObject : public engine::Component {
public:
    static constexpr const char* kTypeName = "BreakableObject";
    static void reflect(engine::TypeBuilder<BreakableObject>& t);

    float hitPoints = 40;
    bool broken = false;

    void ApplyDamage(float damage);
};
