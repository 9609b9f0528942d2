/*
 * Bakes triangles into a Detour nav mesh in two stages. Recast first turns them into voxels, keeps
 * the surface the agent can stand on, and traces it into regions, contours and polygons; Detour
 * then packs the polygons into one tile. configFor converts the settings to voxel units,
 * walkableField covers the voxel part, and build runs the rest in order. Intermediate results sit
 * in smart pointers with Recast's own free functions, so an early return releases them. A failure
 * returns null and leaves the reason in the error string.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Region and polygon shaping, in cells and world units as Recast expects them.
constexpr float kMaxEdgeLength = 12.0f;
// How far, in cells, a simplified outline may stray from the voxel edge it follows.
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionSize = 8;
constexpr int kMergeRegionSize = 20;
// Six is the most Detour accepts per polygon.
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6.0f;
// Beyond this many cells a side the grid would take too much memory.
constexpr int kMaxGridSide = 4096;
// Must equal the constant of the same name in NavigationSystem.cpp: its filter includes polygons
// by this flag, and with different bits no query would find one.
constexpr unsigned short kWalkableFlag = 1;

// This and the deleters below hand objects back to Recast's allocator, which plain delete would
// bypass.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

rcConfig configFor(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent: headroom and radius up, climb down. The defaults give 2.0 /
    // 0.2 = 10 cells of height, 0.4 / 0.2 = 2 of climb and 0.5 / 0.25 = 2 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    // The constants are side lengths and Recast wants areas: 8 becomes 64 cells, 20 becomes 400.
    cfg.minRegionArea = kMinRegionSize * kMinRegionSize;
    cfg.mergeRegionArea = kMergeRegionSize * kMergeRegionSize;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * kDetailSampleCells;
    cfg.detailSampleMaxError = cfg.ch;
    // Reads the first vertex unconditionally, so the geometry must not be empty; build checks that
    // beforehand.
    rcCalcBounds(g.vertices().data(), g.vertexCount(), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

/// Voxelises the triangles and keeps the spans an agent can stand in.
std::unique_ptr<rcCompactHeightfield, CompactFree>
walkableField(rcContext& ctx, const rcConfig& cfg, const NavMeshGeometry& g) {
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch))
        return nullptr;
    // Zero means unwalkable. Marking sets the triangles within the slope limit; steeper ones stay
    // 0 but are still rasterised, so they act as obstacles.
    std::vector<unsigned char> areas(g.triangleCount(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices().data(), g.vertexCount(),
                            g.triangles().data(), g.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices().data(), g.vertexCount(), g.triangles().data(),
                              areas.data(), g.triangleCount(), *solid, cfg.walkableClimb))
        return nullptr;
    // The order matters: this makes low obstacles such as kerbs walkable again, and the next two
    // filters then remove ledges and spans with too little headroom, including any just restored.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    std::unique_ptr<rcCompactHeightfield, CompactFree> field(rcAllocCompactHeightfield());
    if (!field ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *field))
        return nullptr;
    // Pulls the walkable area back from walls and drops by the agent's radius, so its centre can
    // follow the mesh edge without the body cutting into a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *field))
        return nullptr;
    return field;
}

} // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshHandle NavMeshBuilder::build(const NavMeshGeometry& g, const NavMeshBuildSettings& s,
                                    std::string& error) {
    if (g.triangleCount() == 0) {
        error = "no static collider to walk on";
        return nullptr;
    }
    // Written as !(x > 0) so that NaN is refused too. configFor divides by the cell sizes, so this
    // has to come first.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0)) {
        error = "cell sizes and the agent's height must be above 0";
        return nullptr;
    }
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    rcConfig cfg = configFor(g, s);
    // Checked before the heightfield is allocated. At 0.25 m a cell, 4096 cells are 1024 m a side.
    if (cfg.width > kMaxGridSide || cfg.height > kMaxGridSide) {
        error = "the geometry spans " + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells, more than " + std::to_string(kMaxGridSide) +
                " a side; use larger cells";
        return nullptr;
    }
    auto field = walkableField(ctx, cfg, g);
    // The regions grow from the distance field, so it must be built first. The border size is 0
    // because there is no neighbouring tile.
    if (!field || !rcBuildDistanceField(&ctx, *field) ||
        !rcBuildRegions(&ctx, *field, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "Recast could not build walkable regions";
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    // Each step reads the result of the one before, and the chain stops at the first failure.
    if (!contours || !polys || !detail ||
        !rcBuildContours(&ctx, *field, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *field, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail)) {
        error = "Recast could not build polygons";
        return nullptr;
    }
    if (polys->npolys == 0) {
        error = "nothing under it is walkable";
        return nullptr;
    }
    // Recast leaves the flags for the caller to fill; a polygon left at 0 would be rejected by the
    // query filter.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // Zeroed, so everything not set below, such as off-mesh connections, counts as absent.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused the polygons (too many vertices for one tile?)";
        return nullptr;
    }
    NavMeshHandle mesh(dtAllocNavMesh());
    // With this flag the mesh frees the data itself once loaded. When init fails the buffer still
    // belongs to this function, hence the dtFree.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour could not load the baked data";
        return nullptr;
    }
    return mesh;
}

} // namespace engine
