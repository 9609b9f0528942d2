#pragma once

#include "engine/render/Mesh.h"
#include "frontend/gl/detail/GlHandle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace frontend {

/// GPU copies of meshes, keyed by the mesh's address and held weakly: a mesh that dies has its
/// buffers freed at the next `collect`, and an address reused by a new mesh is uploaded afresh.
class MeshCache {
public:
    /// Interleaved vertex layout: position, normal (3 floats each), colour (4 normalised bytes).
    struct GpuVertex {
        float position[3];
        float normal[3];
        uint8_t color[4];
    };

    struct GpuMesh {
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei count = 0;    // indices to draw, or vertices when there is no index buffer
        GLenum indexType = 0; // GL_UNSIGNED_SHORT, GL_UNSIGNED_INT, or 0 for no index buffer
        engine::Vec3 boundsCentre;
        float boundsRadius = 0;
        bool drawable = false; // empty or malformed meshes stay cached, undrawn, logged once
        /// The triangles corner by corner, for drawing the mesh merged with others.
        std::vector<GpuVertex> corners;
        int triangles() const { return count / 3; }
    };

    /// Uploads on first sight (needs the GL context current).
    const GpuMesh& get(const engine::MeshPtr& mesh);
    /// Frees the buffers of meshes that no longer exist.
    void collect();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> mesh;
        GpuMesh gpu;
    };
    static GpuMesh upload(const engine::Mesh& mesh);

    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

} // namespace frontend
