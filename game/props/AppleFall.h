#pragma once

#include "game/props/DamageableObject.h"

/// Fruit on a tree that drops to the ground when shot.
class AppleFall : public DamageableObject {
public:
    static constexpr const char* kTypeName = "AppleFall";
    static void reflect(engine::TypeBuilder<AppleFall>& t);

    AppleFall() : DamageableObject(1) {}

    float groundHeight = 0;
    float fallSpeed = 0;

    void Update() override;
};
