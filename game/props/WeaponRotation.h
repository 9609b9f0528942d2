#pragma once

#include "engine/core/Component.h"

/// A weapon on display turning about its own vertical axis.
class WeaponRotation : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponRotation";
    static void reflect(engine::TypeBuilder<WeaponRotation>& t);

    float rotationSpeed = -15; // degrees per second

    void Update() override;
};
