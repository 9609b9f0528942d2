#pragma once

#include "engine/render/Mesh.h"

namespace frontend::fixtures {

/// An axis-aligned box around the origin, flat-shaded, counter-clockwise seen from outside.
inline engine::MeshPtr box(engine::Vec3 half, engine::Color color) {
    using engine::Vec3;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "test box";
    // Per face: its normal and two edge directions whose cross product is that normal.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& f : faces) {
        Vec3 n = f[0], c = engine::scale(n, half);
        Vec3 u = engine::scale(f[1], half), v = engine::scale(f[2], half);
        auto base = uint32_t(mesh->vertices.size());
        for (Vec3 p : {c - u - v, c + u - v, c + u + v, c - u + v})
            mesh->vertices.push_back({p, n, color});
        mesh->indices.insert(mesh->indices.end(),
                             {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

/// A square of ground at y = 0, facing up.
inline engine::MeshPtr ground(float half, engine::Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "test ground";
    engine::Vec3 up{0, 1, 0};
    for (engine::Vec3 p : {engine::Vec3{-half, 0, -half}, engine::Vec3{-half, 0, half},
                           engine::Vec3{half, 0, half}, engine::Vec3{half, 0, -half}})
        mesh->vertices.push_back({p, up, color});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace frontend::fixtures
