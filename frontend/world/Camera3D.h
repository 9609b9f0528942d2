#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// What the 3D pass needs of a camera: its matrices and where it stands.
struct Camera3D {
    engine::Mat4 view;
    engine::Mat4 projection;
    engine::Vec3 position;

    static Camera3D perspective(engine::Vec3 position, engine::Quat rotation, float fovYDeg,
                                float aspect, float nearZ, float farZ) {
        return {engine::Mat4::view(position, rotation),
                engine::Mat4::perspective(fovYDeg, aspect, nearZ, farZ), position};
    }
    engine::Mat4 viewProjection() const { return projection * view; }
    /// World-space directions of the screen's right and up, for billboards and the ears.
    engine::Vec3 screenRight() const { return {view.at(0, 0), view.at(0, 1), view.at(0, 2)}; }
    engine::Vec3 screenUp() const { return {view.at(1, 0), view.at(1, 1), view.at(1, 2)}; }
};

} // namespace frontend
