// Kept though no scene places it: the kit's shootable mine; shots already know it, so a level may
// lay mines as data.
#pragma once

#include "game/props/DamageableObject.h"

/// A mine that goes off when shot, hurting everything near it.
class MineExplosion : public DamageableObject {
public:
    static constexpr const char* kTypeName = "MineExplosion";
    static void reflect(engine::TypeBuilder<MineExplosion>& t);

    MineExplosion() : DamageableObject(1) {}

    float radius = 4;
    float blastDamage = 150;

protected:
    void Break() override;
};
