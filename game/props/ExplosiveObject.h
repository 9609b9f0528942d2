#pragma once

#include "game/props/DamageableObject.h"

/// A barrel that explodes when its hit points are spent, hurting everything near it.
class ExplosiveObject : public DamageableObject {
public:
    static constexpr const char* kTypeName = "ExplosiveObject";
    static void reflect(engine::TypeBuilder<ExplosiveObject>& t);

    ExplosiveObject() : DamageableObject(30) {}

    float radius = 5;
    float blastDamage = 120;

protected:
    void Break() override;
};
