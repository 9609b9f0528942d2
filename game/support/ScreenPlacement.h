#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

/// Where HUD marks for things in the world go on the canvas: seen through a camera, clamped
/// to an area, and moved off what they must not cover.
namespace screen_placement {

/// `world` seen from `eye`: x right, y up, z ahead.
engine::Vec3 inView(engine::Vec3 world, const engine::Transform& eye);
/// Where `seen` (view space) lands on a canvas of `canvas` units with a vertical field of view
/// of `fovDegrees`; nothing when it is behind the eye.
std::optional<engine::Vec2> project(engine::Vec3 seen, float fovDegrees, engine::Vec2 canvas);
/// Where a mark's centre goes for a point at `seen`: on the point when it projects inside
/// `bounds`, else where the line from the canvas's centre towards it leaves `bounds`. A point
/// behind is taken to the left or right edge, on its side.
engine::Vec2 place(engine::Vec3 seen, float fovDegrees, engine::Vec2 canvas,
                   const engine::Rect& bounds);
/// Moves a mark of `size` at `centre` the least way off every one of `obstacles`, its centre
/// staying inside `bounds`; where no place is free it stays.
engine::Vec2 clearOf(engine::Vec2 centre, engine::Vec2 size, const engine::Rect& bounds,
                     const std::vector<engine::Rect>& obstacles);

/// Canvas units kept between a mark and what it keeps off. The front end draws small touch
/// buttons a little larger than the scene's rectangles; this covers that too.
inline constexpr float kClearance = 14;
/// The rectangles a mark must keep off: the ad banners over the canvas whose safe area is
/// `safe`, and those of `keepClear` that are shown, each grown by `kClearance`.
std::vector<engine::Rect> obstacles(const std::vector<engine::Ref<engine::GameObject>>& keepClear,
                                    const engine::Rect& safe);

} // namespace screen_placement
