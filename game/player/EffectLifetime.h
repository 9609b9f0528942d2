#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

/// A short-lived effect (blood, impact puff, bullet mark): grows from its start scale to
/// `endScale` times it over its life, and removes its object when the life is over.
class EffectLifetime : public engine::Component {
public:
    static constexpr const char* kTypeName = "EffectLifetime";
    static void reflect(engine::TypeBuilder<EffectLifetime>& t);

    float lifetime = 0.5f;
    float endScale = 1;
    float age = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 startScale_;
};
