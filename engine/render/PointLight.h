#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// A light that shines from its object's position in every direction and fades out to nothing
/// at `range` metres: street lamps, a muzzle flash.
class PointLight : public Component {
public:
    static constexpr const char* kTypeName = "PointLight";
    static void reflect(TypeBuilder<PointLight>& t) {
        t.extends<Component>().field("intensity", &PointLight::intensity);
    }

    Color color = Color::rgb(0xffd68a);
    float intensity = 1;
    float range = 8;
};

} // namespace engine
