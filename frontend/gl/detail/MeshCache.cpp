/*
 * Uploads each mesh to GL buffers the first time it is asked for and returns the stored result
 * after that. Entries are keyed by the mesh's address and hold a weak reference, so the cache
 * keeps no mesh alive, and collect drops the entries whose mesh is gone.
 */
#include "frontend/gl/detail/MeshCache.h"

#include "engine/log/Log.h"
#include "frontend/gl/ColorBytes.h"

#include <limits>
#include <vector>

namespace frontend {

namespace {

/// Empty when the mesh can be drawn, else why not.
std::string problem(const engine::Mesh& mesh) {
    size_t n = mesh.vertices.size();
    if (n == 0)
        return "it has no vertices";
    if (mesh.indices.empty())
        return n % 3 == 0 ? "" : "its vertex count is not a multiple of 3";
    if (mesh.indices.size() % 3 != 0)
        return "its index count is not a multiple of 3";
    // With 4 vertices the indices may run from 0 to 3; upload relies on this when it expands the
    // corners.
    for (uint32_t i : mesh.indices)
        if (i >= n)
            return "index " + std::to_string(i) + " is past its " + std::to_string(n) + " vertices";
    return "";
}

template <class Index>
void uploadIndices(const engine::Mesh& mesh) {
    std::vector<Index> data(mesh.indices.begin(), mesh.indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(Index)), data.data(),
                 GL_STATIC_DRAW);
}

} // namespace

const MeshCache::GpuMesh& MeshCache::get(const engine::MeshPtr& mesh) {
    auto it = entries_.find(mesh.get());
    // A new mesh can land at a dead one's address, so a match counts only while its mesh lives;
    // otherwise the entry is overwritten.
    if (it != entries_.end() && !it->second.mesh.expired())
        return it->second.gpu;
    Entry& entry = entries_[mesh.get()];
    entry.mesh = mesh;
    // A rejected mesh is stored too, so its error is logged once and not on every request.
    entry.gpu = upload(*mesh);
    return entry.gpu;
}

void MeshCache::collect() {
    std::erase_if(entries_, [](const auto& e) { return e.second.mesh.expired(); });
}

MeshCache::GpuMesh MeshCache::upload(const engine::Mesh& mesh) {
    GpuMesh gpu;
    if (std::string why = problem(mesh); !why.empty()) {
        engine::Log::error("Mesh \"", mesh.name, "\" is not drawn: ", why);
        return gpu;
    }
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices) {
        auto c = colorBytes(v.color);
        vertices.push_back({{v.position.x, v.position.y, v.position.z},
                            {v.normal.x, v.normal.y, v.normal.z},
                            {c[0], c[1], c[2], c[3]}});
    }
    gpu.vertices = GlBuffer(gl::genBuffer());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);

    if (mesh.indices.empty()) {
        gpu.count = GLsizei(mesh.vertices.size());
        gpu.corners = vertices;
    } else {
        // One full vertex per triangle corner, the same layout an unindexed mesh has already.
        gpu.corners.reserve(mesh.indices.size());
        for (uint32_t i : mesh.indices)
            gpu.corners.push_back(vertices[i]);
        gpu.indices = GlBuffer(gl::genBuffer());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
        // At 65535 vertices the highest index is 65534, which keeps 65535, the 16-bit primitive
        // restart value, out of the data; one more vertex switches to 32 bits.
        bool narrow = mesh.vertices.size() <= std::numeric_limits<uint16_t>::max();
        if (narrow)
            uploadIndices<uint16_t>(mesh);
        else
            uploadIndices<uint32_t>(mesh);
        gpu.indexType = narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        gpu.count = GLsizei(mesh.indices.size());
    }

    engine::Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    gpu.boundsCentre = (lo + hi) * 0.5f;
    // Half the box's diagonal, so the sphere holds the whole box: 2 by 2 by 2 gives about 1.73.
    gpu.boundsRadius = (hi - lo).length() * 0.5f;
    gpu.drawable = true;
    return gpu;
}

} // namespace frontend
