/*
 * Scans the cameras once for the one of highest depth, passing over those with a smaller viewport.
 */
#include "engine/render/CameraPick.h"

namespace engine {

namespace {

bool fullScreen(const Camera& camera) {
    return camera.viewportSize.x >= 1 && camera.viewportSize.y >= 1;
}

} // namespace

Camera* drawnCamera(const World& world) {
    return drawnCamera(world.FindObjectsOfType<Camera>());
}

Camera* drawnCamera(const std::vector<Camera*>& cameras) {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier of two cameras with equal depth.
    for (Camera* camera : cameras)
        if (fullScreen(*camera) && (!best || camera->depth > best->depth))
            best = camera;
    return best;
}

} // namespace engine
