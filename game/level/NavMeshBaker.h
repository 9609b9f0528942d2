#pragma once

#include "engine/core/Component.h"

/// Bakes the navigation mesh from the static geometry under its object when the object is
/// first shown (a level's content); the agents already enabled then stand on the new mesh.
class NavMeshBaker : public engine::Component {
public:
    static constexpr const char* kTypeName = "NavMeshBaker";
    static void reflect(engine::TypeBuilder<NavMeshBaker>& t);

    /// Voxel size of the bake: coarser bakes faster, finer follows the geometry closer.
    float cellSize = 0.4f;
    float agentRadius = 0.4f;
    bool baked = false;
    int polygonCount = 0;

    void Start() override;
};
