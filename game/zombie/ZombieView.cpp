#include "game/zombie/ZombieView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPick.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zombie_view {

namespace {

// Width over height of the widest phone screen drawn (21:9), so a view cone from the vertical
// field of view covers every screen's corners.
constexpr float kWidestAspect = 21.0f / 9.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;

struct View {
    const engine::World* world = nullptr;
    std::uint64_t frame = 0;
    bool known = false; // a full-screen camera was found
    engine::Vec3 eye, forward;
    float cosHalf = 0, sinHalf = 0;
    float reach = 0;
};

View viewOf(const engine::World& world) {
    View view;
    view.world = &world;
    view.frame = engine::Time::frameCount();
    const engine::Camera* camera = engine::drawnCamera(world);
    if (!camera)
        return view;
    view.known = true;
    view.eye = camera->transform().position();
    view.forward = camera->transform().forward();
    const float tanVertical = std::tan(camera->fieldOfView * kDegrees / 2);
    const float half = std::atan(tanVertical * std::sqrt(1 + kWidestAspect * kWidestAspect));
    view.cosHalf = std::cos(half);
    view.sinHalf = std::sin(half);
    const engine::RenderSettings& look = engine::currentRenderSettings();
    view.reach = look.fog ? std::min(camera->farClip, look.fogEnd) : camera->farClip;
    return view;
}

const View& currentView(const engine::World& world) {
    static View view;
    if (view.world != &world || view.frame != engine::Time::frameCount())
        view = viewOf(world);
    return view;
}

} // namespace

bool mayShow(const engine::World& world, engine::Vec3 centre, float radius) {
    const View& view = currentView(world);
    if (!view.known)
        return true;
    const engine::Vec3 to = centre - view.eye;
    const float d = to.length();
    if (d <= radius)
        return true;
    if (d - radius > view.reach)
        return false;
    // Inside the cone widened by the angle the figure's radius spans from the eye.
    const float sinMargin = radius / d;
    const float cosMargin = std::sqrt(1 - sinMargin * sinMargin);
    const float cosWidened = view.cosHalf * cosMargin - view.sinHalf * sinMargin;
    return engine::dot(to, view.forward) >= d * cosWidened;
}

} // namespace zombie_view
