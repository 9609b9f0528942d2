/*
 * Picks the camera with the greatest depth among those whose viewport covers the screen, or null
 * when there is none.
 */
#include "frontend/world/CameraPick.h"

namespace frontend {

namespace {

bool fullScreen(const engine::Camera& camera) {
    return camera.viewportSize.x >= 1 && camera.viewportSize.y >= 1;
}

} // namespace

engine::Camera* drawnCamera(const engine::World& world) {
    return drawnCamera(world.FindObjectsOfType<engine::Camera>());
}

engine::Camera* drawnCamera(const std::vector<engine::Camera*>& cameras) {
    engine::Camera* best = nullptr;
    // The strict comparison keeps the camera listed first when depths tie.
    for (engine::Camera* camera : cameras)
        if (fullScreen(*camera) && (!best || camera->depth > best->depth))
            best = camera;
    return best;
}

} // namespace frontend
