#pragma once

#include "engine/render/MeshBuilder.h"

#include <span>

/// Small modelling helpers shared by the mesh families.
namespace content::shapes {

/// Extrudes an outline drawn in the side view (x of each point is z forward, y is up) across
/// `width` along x, centred on `xCenter`: the natural way to draw stocks, roofs and cabins.
inline void sideProfile(engine::MeshBuilder& b, std::span<const engine::Vec2> zy, float width,
                        engine::Color color, float xCenter = 0) {
    // Turning -90 degrees about y carries local x onto +z and local z onto -x.
    b.push({xCenter, 0, 0}, engine::Quat::axisAngle(engine::Vec3::up(), -90));
    b.extrude(zy, width, color);
    b.pop();
}

/// A cylinder lying along +z from `start`, for barrels, tubes and scopes.
inline void tubeZ(engine::MeshBuilder& b, engine::Vec3 start, float radius, float length, int sides,
                  engine::Color color) {
    // Turning +90 degrees about x carries the cylinder's +y axis onto +z.
    b.push(start, engine::Quat::axisAngle(engine::Vec3::right(), 90));
    b.cylinder({}, radius, length, sides, color);
    b.pop();
}

/// A cone or frustum lying along +z from `start`.
inline void frustumZ(engine::MeshBuilder& b, engine::Vec3 start, float r0, float r1, float length,
                     int sides, engine::Color color) {
    b.push(start, engine::Quat::axisAngle(engine::Vec3::right(), 90));
    b.frustum({}, r0, r1, length, sides, color);
    b.pop();
}

/// A cylinder lying along +x from `start`, for wheels and bales.
inline void tubeX(engine::MeshBuilder& b, engine::Vec3 start, float radius, float length, int sides,
                  engine::Color color) {
    // Turning -90 degrees about z carries +y onto +x.
    b.push(start, engine::Quat::axisAngle(engine::Vec3::forward(), -90));
    b.cylinder({}, radius, length, sides, color);
    b.pop();
}

} // namespace content::shapes
