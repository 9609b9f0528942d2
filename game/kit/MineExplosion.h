#pragma once

#include "engine/core/Component.h"

/// A mine that goes off when shot (or stepped on), hurting everything near it.
class MineExplosion : public engine::Component {
public:
    static constexpr const char* kTypeName = "MineExplosion";
    static void reflect(engine::TypeBuilder<MineExplosion>& t);

    float hitPoints = 1;
    float radius = 4;
    float blastDamage = 150;
    bool broken = false;

    void ApplyDamage(float damage);
};
