#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

/// A spent shell flying clear of the weapon: thrown out to the side, it tumbles and falls
/// under gravity, lies where it lands and is removed after its life.
class CasingFlight : public engine::Component {
public:
    static constexpr const char* kTypeName = "CasingFlight";
    static void reflect(engine::TypeBuilder<CasingFlight>& t);

    static constexpr float kGravity = 9.81f;
    static constexpr float kGround = 0.01f; // where it comes to rest: the levels' flat ground

    engine::Vec3 velocity;
    float spin = 720; // degrees a second while it flies
    float lifetime = 1.5f;
    float age = 0;

    void Update() override;
};
