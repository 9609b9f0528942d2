#pragma once

#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

/// The camera the screen shows: of the enabled cameras on active objects that cover the whole
/// screen, the one with the highest depth (the first made among equals); null when there is
/// none. Cameras with a smaller viewport are insets drawn over it.
Camera* drawnCamera(const World& world);
/// The same among `cameras`, the world's in the order it finds them.
Camera* drawnCamera(const std::vector<Camera*>& cameras);

} // namespace engine
