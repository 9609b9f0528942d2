/*
 * Keeps the view as yaw, pitch and a decaying jolt, and writes them to the transforms through
 * applyView. LateUpdate adds look input, eases the jolt and the field of view, and applies the
 * result; recoil and kick only change the stored state, so they show at the next applyView.
 */
#include "game/kit/CameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/kit/InputControl.h"

#include <algorithm>
#include <cmath>

using engine::Quat;
using engine::Time;

void CameraControl::reflect(engine::TypeBuilder<CameraControl>& t) {
    t.extends<engine::Component>()
        .field("sensitivity", &CameraControl::sensitivity)
        .field("yaw", &CameraControl::yaw)
        .field("pitch", &CameraControl::pitch)
        .field("minPitch", &CameraControl::minPitch)
        .field("maxPitch", &CameraControl::maxPitch)
        .field("zoomFov", &CameraControl::zoomFov)
        .field("zoomed", &CameraControl::zoomed)
        .field("thirdPersonActive", &CameraControl::thirdPersonActive);
}

void CameraControl::Start() {
    if (!CameraComponent)
        CameraComponent = gameObject().GetComponent<engine::Camera>();
    if (playerObj && !InputComponent)
        InputComponent = playerObj->GetComponent<InputControl>();
    if (CameraComponent)
        normalFov = CameraComponent->fieldOfView;
    // Starts from the body's present heading; otherwise the first applyView would turn the player
    // to yaw 0.
    if (playerObj)
        yaw = playerObj->transform().localRotation.eulerAngles().y;
}

void CameraControl::kick(Quat offset, float factor) {
    kick_ = Quat::slerp(kick_, offset, std::clamp(factor, 0.0f, 1.0f));
}

void CameraControl::recoil(float degrees, float yawDegrees) {
    // Upward is negative pitch, so climbing subtracts.
    pitch = std::clamp(pitch - degrees, minPitch, maxPitch);
    yaw += yawDegrees;
}

void CameraControl::lookAlong(engine::Vec3 direction) {
    engine::Vec3 d = direction.normalized();
    // Yaw is measured from +z toward +x: direction (1, 0, 0) gives 90 degrees, and (0, 1, 1) gives
    // yaw 0 and pitch -45.
    yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    float flat = std::sqrt(d.x * d.x + d.z * d.z);
    pitch = std::clamp(-std::atan2(d.y, flat) * engine::kRad2Deg, minPitch, maxPitch);
    applyView();
}

void CameraControl::applyView() {
    if (playerObj)
        playerObj->transform().localRotation = Quat::euler(0, yaw, 0);
    // With a player body the yaw is already in its rotation, so adding it here would count it
    // twice.
    transform().localRotation = Quat::euler(pitch, playerObj ? 0 : yaw, 0) * kick_;
}

void CameraControl::LateUpdate() {
    if (InputComponent && InputComponent->enabled()) {
        yaw += InputComponent->lookX * sensitivity;
        pitch = std::clamp(pitch - InputComponent->lookY * sensitivity, minPitch, maxPitch);
        zoomed = InputComponent->zoomHold;
    }
    // Removes a share of the remaining jolt: at 6 per second, a 0.05 s frame takes away 30
    // percent.
    kick_ = Quat::slerp(kick_, Quat{}, std::min(1.0f, kickRecovery * Time::deltaTime()));
    applyView();
    if (CameraComponent) {
        float target = zoomed ? zoomFov : normalFov;
        // Unscaled time keeps zooming at its usual pace when game time is slowed.
        float k = std::min(1.0f, zoomSpeed * Time::unscaledDeltaTime());
        CameraComponent->fieldOfView = engine::lerp(CameraComponent->fieldOfView, target, k);
    }
}
