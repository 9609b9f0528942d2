#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

#include <memory>
#include <string>

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshHandle = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// Bakes a single-tile Detour nav mesh from triangles with Recast.
class NavMeshBuilder {
public:
    /// Null, with the reason in `error`, when nothing walkable comes out.
    static NavMeshHandle build(const NavMeshGeometry& geometry,
                               const NavMeshBuildSettings& settings, std::string& error);
};

} // namespace engine
