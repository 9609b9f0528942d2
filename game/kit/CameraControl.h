#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class Camera;
}
class InputControl;

/// The first-person camera: yaw turns the player's body, pitch tilts this object, within
/// limits; aiming narrows the field of view; a hit jolts the view, which settles back.
class CameraControl : public engine::Component {
public:
    static constexpr const char* kTypeName = "CameraControl";
    static void reflect(engine::TypeBuilder<CameraControl>& t);

    engine::Ref<engine::GameObject> playerObj; // turned by yaw
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::Camera> CameraComponent;
    float sensitivity = 2.5f; // degrees per unit of look input
    float minPitch = -70, maxPitch = 70;
    float yaw = 0, pitch = 0;
    float normalFov = 60;
    float zoomFov = 60;   // set by the weapon in hand
    float zoomSpeed = 10; // field-of-view easing per second
    bool zoomed = false;
    bool thirdPersonActive = false;
    float kickRecovery = 6; // per second

    /// Turns the view toward `offset` by `factor` (0..1); it settles back by itself.
    void kick(engine::Quat offset, float factor);
    /// Adds a recoil: the view climbs by `degrees` of pitch and drifts by `yawDegrees`.
    void recoil(float degrees, float yawDegrees);
    /// Looks along a world direction at once (script aiming, spawn facing).
    void lookAlong(engine::Vec3 direction);

    void Start() override;
    void LateUpdate() override;

private:
    /// Turns the player's body by the yaw and this object by the pitch and the jolt.
    void applyView();
    engine::Quat kick_;
};
