#pragma once

#include "engine/math/Vec.h"

namespace engine {
class World;
}

/// Whether the screen's camera can show a zombie this frame: within its view, taken as wide as
/// the widest phone screen's so any screen shape is covered, and nearer than its far plane and
/// the fog's end. The camera's view is worked out once a frame, however many zombies ask.
namespace zombie_view {

/// Whether a figure within `radius` of `centre` may be on screen. True when `world` has no
/// camera that fills the screen: nothing then says what is out of sight.
bool mayShow(const engine::World& world, engine::Vec3 centre, float radius);

} // namespace zombie_view
