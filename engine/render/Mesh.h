#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A triangle mesh in an object's local space. Flat shading: each triangle carries its own
/// three vertices and face normal, and vertex colours stand in for textures.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Flat ground: its upward faces take the scene's ground pattern.
    bool groundPattern = false;

    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
