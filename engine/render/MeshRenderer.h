#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at its object's transform, tinted.
class MeshRenderer : public Component {
public:
    static constexpr const char* kTypeName = "MeshRenderer";
    static void reflect(TypeBuilder<MeshRenderer>& t) {
        t.extends<Component>().field("tint", &MeshRenderer::tint);
    }

    MeshPtr mesh;
    Color tint;
    float emissive = 0;     // 0: lit; 1: glows in its own colour (lamps, muzzle flashes)
    float shadowRadius = 0; // above 0: a soft blob shadow on the ground under it
    /// Drawn after the world with depth cleared: the first-person weapon and hands.
    bool overlay = false;
    /// Beyond `farDistance` from the camera (0: never) `farMesh` is drawn instead: a far
    /// figure needs little of its detail.
    MeshPtr farMesh;
    float farDistance = 0;
};

} // namespace engine
