/*
 * Finds the corners of a mesh's local bounding box by scanning all vertices on each call, with
 * nothing cached.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

Vec3 Mesh::boundsMin() const {
    // Without this an empty mesh would return the extreme starting value below.
    if (vertices.empty())
        return {};
    Vec3 r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::max()};
    for (const auto& v : vertices)
        r = {std::min(r.x, v.position.x), std::min(r.y, v.position.y), std::min(r.z, v.position.z)};
    return r;
}

Vec3 Mesh::boundsMax() const {
    if (vertices.empty())
        return {};
    // lowest() is needed because min() is the smallest positive float and would beat vertices
    // whose coordinates are all negative.
    Vec3 r{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
           std::numeric_limits<float>::lowest()};
    for (const auto& v : vertices)
        r = {std::max(r.x, v.position.x), std::max(r.y, v.position.y), std::max(r.z, v.position.z)};
    return r;
}

} // namespace engine
