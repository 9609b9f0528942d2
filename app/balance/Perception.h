#pragma once

#include "engine/math/Vec.h"

#include <optional>
#include <span>

namespace engine {
class GameObject;
}

namespace app::balance {

/// What a person makes of the level: they see only what lies inside the camera's view, within the
/// fog's reach, and not hidden behind anything solid; they hear a positional sound within its
/// reach, but two ears through stereo tell left from right only, not ahead from behind.
class Perception {
public:
    static constexpr float kSightRange = 45; // the fog hides what lies further
    static constexpr float kNear = 0.1f;

    /// The camera as the screen shows it.
    struct View {
        engine::Vec3 eye, forward, right, up;
        float verticalFov = 60; // degrees
        float aspect = 16.0f / 9.0f;
    };

    /// `point` lies inside the view's frustum and the sight range.
    static bool inFrame(const View& view, engine::Vec3 point);
    /// Nothing but `target` (or a part of it) stands between the eye and `point`.
    static bool clearLine(engine::Vec3 eye, engine::Vec3 point, const engine::GameObject& target);
    /// Some of `points` on `target` is in frame and in clear view.
    static bool sees(const View& view, const engine::GameObject& target,
                     std::span<const engine::Vec3> points);
    /// The bearing (degrees from the view's forward, right positive) a sound at `source` seems
    /// to come from: its side only, so one behind seems as far ahead. Nothing past `reach`.
    static std::optional<float> heardBearing(const View& view, engine::Vec3 source, float reach);
};

} // namespace app::balance
