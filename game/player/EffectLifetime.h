#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

/// A short-lived effect (blood, impact puff, bullet mark): grows from its start scale to
/// `endScale` times it over its life, and removes its object when the life is over.
class EffectLifetime : public engine::Component {
public:
    static constexpr const char* kTypeName = "EffectLifetime";
    static void reflect(engine::TypeBuilder<EffectLifetime>& t);

    /// How much larger than its own size an effect seen from `distance` metres is drawn, so
    /// that far off it still covers about as much of the screen as it does close by.
    static float readableScale(float distance);
    /// Scales a just-made effect for a viewer `distance` metres away.
    static void fitToDistance(engine::GameObject& effect, float distance);

    float lifetime = 0.5f;
    float endScale = 1;
    float age = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 startScale_;
};
