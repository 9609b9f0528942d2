/*
 * Chooses the camera to draw: the deepest in value among those whose viewport size is at least 1
 * on both axes, or null when there is none.
 */
#include "frontend/scene/CameraPick.h"

namespace frontend {

namespace {

bool fullScreen(const engine::Camera& camera) {
    return camera.viewportSize.x >= 1 && camera.viewportSize.y >= 1;
}

} // namespace

engine::Camera* drawnCamera(const engine::World& world) {
    engine::Camera* best = nullptr;
    // Only a strictly greater depth replaces the choice, so of equal cameras the first found
    // stays.
    for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>())
        if (fullScreen(*camera) && (!best || camera->depth > best->depth))
            best = camera;
    return best;
}

} // namespace frontend
