#pragma once

#include "engine/core/Component.h"

/// A lift that rides 9.5 units up and down at 2 units per second, its phase set by the running
/// time of the application.
class RingLift : public engine::Component {
public:
    static constexpr const char* kTypeName = "RingLift";
    static void reflect(engine::TypeBuilder<RingLift>& t);

    static constexpr float kTravel = 9.5f;
    static constexpr float kSpeed = 2;

    float min = 0;
    float max = 0;

    void Start() override;
    void Update() override;
};
