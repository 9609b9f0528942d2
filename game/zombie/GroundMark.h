#pragma once

#include "engine/core/Component.h"

/// A mark lying on the ground (a splash of blood): stays a while, then fades out and goes.
class GroundMark : public engine::Component {
public:
    static constexpr const char* kTypeName = "GroundMark";
    static void reflect(engine::TypeBuilder<GroundMark>& t);

    float stayTime = 8;
    float fadeTime = 3;
    float age = 0;

    void Update() override;
};
