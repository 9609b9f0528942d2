#pragma once

namespace engine {

/// The agent the nav mesh is baked for and the grid it is baked on (metres, degrees).
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Highest step an agent walks up.
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    /// Horizontal and vertical size of a voxel.
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
};

} // namespace engine
