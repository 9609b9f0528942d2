#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// A view into the world; the enabled camera with the highest depth is the one drawn.
class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";
    static void reflect(TypeBuilder<Camera>& t) {
        t.extends<Component>().field("fieldOfView", &Camera::fieldOfView);
    }

    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200;
    float depth = 0;
    Color background = Color::rgb(0x2a1f3d);
    /// Draws onto a corner of the screen (a minimap) when its size is below 1.
    Vec2 viewportOrigin{0, 0};
    Vec2 viewportSize{1, 1};
};

} // namespace engine
