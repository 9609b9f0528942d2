#pragma once

#include "engine/core/Component.h"

/// Fruit on a tree that drops to the ground when shot.
class AppleFall : public engine::Component {
public:
    static constexpr const char* kTypeName = "AppleFall";
    static void reflect(engine::TypeBuilder<AppleFall>& t);

    float hitPoints = 1;
    float groundHeight = 0;
    float fallSpeed = 0;
    bool broken = false;

    void ApplyDamage(float damage);
    void Update() override;
};
