#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class Camera;
}
class InputControl;
struct ShooterSettings;

/// The first-person camera: yaw turns the player's body, pitch tilts this object, within
/// limits; aiming narrows the field of view; a hit jolts the view and a shot kicks it, and both
/// settle back by themselves. The player's look settings (sensitivity, inverted look, field of
/// view, aim assist) are taken from the store when the camera starts.
class CameraControl : public engine::Component {
public:
    static constexpr const char* kTypeName = "CameraControl";
    static void reflect(engine::TypeBuilder<CameraControl>& t);

    engine::Ref<engine::GameObject> playerObj; // turned by yaw
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::Camera> CameraComponent;
    float sensitivity = 2.5f;      // degrees per unit of mouse and pad look input
    float touchSensitivity = 2.5f; // degrees per unit of touch drag look input
    bool invertLook = false;       // pushing up looks down
    float minPitch = -70, maxPitch = 70;
    /// The aim the player holds; the kick of recoil lies on top and returns to it.
    float yaw = 0, pitch = 0;
    float normalFov = 60;
    float zoomFov = 60;   // set by the weapon in hand
    float zoomSpeed = 10; // field-of-view easing per second
    bool zoomed = false;
    bool thirdPersonActive = false;
    float kickRecovery = 6; // per second
    /// Per second: the recoil's share that returns each second (exponential), so the view is
    /// back on the held aim within about half a second of the last shot at any frame rate.
    float recoilReturn = 9;
    float maxRecoilClimb = 12; // degrees
    /// A shot's shake: a jitter of the view that dies away over `shakeTime` seconds whatever
    /// the frame rate, and never moves the held aim.
    float shakeTime = 0.15f;
    /// Aim assist: the look turns at this share of its rate while the sights are on a zombie.
    bool aimAssistTouch = true;
    bool aimAssistPad = false;
    float aimAssistSlowdown = 0.45f;
    float aimAssistRange = 60;
    bool overZombie = false; // the sights lie on a zombie this frame

    /// Turns the view toward `offset` by `factor` (0..1); it settles back by itself.
    void kick(engine::Quat offset, float factor);
    /// A shot's kick: the view climbs by `degrees` of pitch and drifts by `yawDegrees`, then
    /// returns to the held aim.
    void recoil(float degrees, float yawDegrees);
    /// Starts a shake of at most `degrees`; a stronger shake already running is kept.
    void shake(float degrees);
    /// The shake's turn of the view `age` seconds after it started; none from `shakeTime` on.
    engine::Quat shakeAt(float age) const;
    /// Looks along a world direction at once (script aiming, spawn facing); no recoil remains.
    void lookAlong(engine::Vec3 direction);
    /// Takes the player's look settings.
    void apply(const ShooterSettings& settings);
    /// Degrees a unit of mouse or pad look turns the view this frame, sign of up included.
    float mouseYawRate() const;
    float mousePitchRate() const;

    void Start() override;
    void LateUpdate() override;

private:
    /// Turns the player's body by the yaw and this object by the pitch, the recoil and the jolt.
    void applyView();
    void look(const InputControl& in);
    void settleRecoil(float dt);
    bool sightsOnZombie() const;
    engine::Quat kick_;
    /// The recoil over the held aim, in degrees; negative pitch looks up. Shown to scripts as
    /// recoilPitch and recoilYaw.
    float recoilPitch_ = 0, recoilYaw_ = 0;
    float shakeDegrees_ = 0, shakeAge_ = 0;
    /// The shake's turn this frame, in degrees of its largest axis; shown to scripts as shake.
    float shakeNow_ = 0;
};
