/*
 * Replaces a mesh by a single box that spans its bounds and takes its dominant colour. The colour
 * is found by adding up triangle areas per colour in one pass, keeping the leader as the sums
 * grow.
 */
#include "engine/render/MeshStandIn.h"

#include "engine/render/MeshBuilder.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

/// The colour of the largest share of the surface; ties go to the first seen.
Color mainColour(const Mesh& mesh) {
    using Key = std::tuple<float, float, float, float>;
    // Keys match by exact component values, so two nearly equal shades are summed apart.
    std::map<Key, float> area;
    Color best{1, 1, 1, 1};
    // Starting below zero lets even a first triangle without area set the colour; white remains
    // only for a mesh without triangles.
    float bestArea = -1;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Mesh::Vertex& a = mesh.vertices[mesh.indices[i]];
        Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a.position;
        Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a.position;
        float& sum = area[{a.color.r, a.color.g, a.color.b, a.color.a}];
        sum += cross(ab, ac).length() * 0.5f;
        if (sum > bestArea)
            bestArea = sum, best = a.color;
    }
    return best;
}

} // namespace

MeshPtr boxStandIn(const Mesh& mesh) {
    Vec3 low = mesh.boundsMin(), high = mesh.boundsMax();
    MeshBuilder builder;
    builder.box((low + high) * 0.5f, high - low, mainColour(mesh));
    return builder.build(mesh.name + ".far");
}

} // namespace engine
