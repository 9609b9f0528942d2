/*
 * Builds the first-person view from separate layers: the aim the player holds, the recoil, the
 * jolt of a hit and the shake of a shot. look() moves the held aim from input; kick(), recoil()
 * and shake() feed the other layers when called, and LateUpdate lets those fade before applyView()
 * combines them into rotations. The layers stay apart so that a shot or a hit leaves yaw and pitch
 * untouched. The zoom eases the field of view in the same LateUpdate.
 */
#include "game/player/CameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/InputControl.h"
#include "game/player/ShooterSettings.h"

#include <algorithm>
#include <cmath>

using engine::Quat;
using engine::Time;

namespace {
constexpr int kCharacterLayer = 13;
// What the sights can rest on: characters, and the world objects that hide them.
constexpr int kSightMask = (1 << kCharacterLayer) | (1 << 1) | (1 << 0);
constexpr float kPercent = 100;
constexpr float kBaseRate = 2.5f; // degrees per unit of look input at 100 %
// Shake wobble rates (Hz), unrelated so the axes never move in step; roll is the strongest.
constexpr float kShakePitchHz = 31, kShakeYawHz = 23, kShakeRollHz = 9;
constexpr float kShakePitchShare = 0.5f, kShakeYawShare = 0.4f;
} // namespace

void CameraControl::reflect(engine::TypeBuilder<CameraControl>& t) {
    t.extends<engine::Component>()
        .field("sensitivity", &CameraControl::sensitivity)
        .field("touchSensitivity", &CameraControl::touchSensitivity)
        .field("invertLook", &CameraControl::invertLook)
        .field("yaw", &CameraControl::yaw)
        .field("pitch", &CameraControl::pitch)
        .field("minPitch", &CameraControl::minPitch)
        .field("maxPitch", &CameraControl::maxPitch)
        .field("normalFov", &CameraControl::normalFov)
        .field("zoomFov", &CameraControl::zoomFov)
        .field("zoomed", &CameraControl::zoomed)
        .field("aimAssistTouch", &CameraControl::aimAssistTouch)
        .field("aimAssistPad", &CameraControl::aimAssistPad)
        .field("overZombie", &CameraControl::overZombie)
        .field("recoilPitch", &CameraControl::recoilPitch_)
        .field("recoilYaw", &CameraControl::recoilYaw_)
        .field("shake", &CameraControl::shakeNow_)
        .field("thirdPersonActive", &CameraControl::thirdPersonActive);
}

void CameraControl::Start() {
    if (!CameraComponent)
        CameraComponent = gameObject().GetComponent<engine::Camera>();
    if (playerObj && !InputComponent)
        InputComponent = playerObj->GetComponent<InputControl>();
    // Must come before the field of view is set below, because it is what fills normalFov from the
    // settings.
    apply(ShooterSettings::load());
    if (CameraComponent)
        CameraComponent->fieldOfView = normalFov;
    // Takes over the body's present heading; otherwise the first applyView() would turn the player
    // to yaw 0.
    if (playerObj)
        yaw = playerObj->transform().localRotation().eulerAngles().y;
}

// Settings are percentages of the base rate: 100 gives 2.5 degrees per unit, 40 gives 1. A new
// field of view is not set on the camera here; LateUpdate eases toward it.
void CameraControl::apply(const ShooterSettings& s) {
    sensitivity = kBaseRate * static_cast<float>(s.mouseSensitivity) / kPercent;
    touchSensitivity = kBaseRate * static_cast<float>(s.touchSensitivity) / kPercent;
    invertLook = s.invertLook;
    normalFov = static_cast<float>(s.fieldOfView);
    aimAssistTouch = s.aimAssistTouch;
    aimAssistPad = s.aimAssistPad;
}

float CameraControl::mouseYawRate() const {
    return sensitivity * (aimAssistPad && overZombie ? aimAssistSlowdown : 1.0f);
}

float CameraControl::mousePitchRate() const {
    return mouseYawRate() * (invertLook ? -1.0f : 1.0f);
}

// Moves the present jolt part of the way to the offset, so repeated hits blend instead of adding
// up without limit.
void CameraControl::kick(Quat offset, float factor) {
    kick_ = Quat::slerp(kick_, offset, std::clamp(factor, 0.0f, 1.0f));
}

void CameraControl::recoil(float degrees, float yawDegrees) {
    // Negative pitch looks up; the climb is capped so held fire cannot reach the sky.
    recoilPitch_ = std::max(recoilPitch_ - degrees, -maxRecoilClimb);
    recoilYaw_ = std::clamp(recoilYaw_ + yawDegrees, -maxRecoilClimb, maxRecoilClimb);
}

void CameraControl::shake(float degrees) {
    // The running shake is weighed by a straight-line fade: one of 4 degrees counts as 2 at half
    // its time, so a new shake of 2 replaces it and one of 1.5 is dropped.
    float left = shakeDegrees_ * std::max(0.0f, 1 - shakeAge_ / shakeTime);
    if (degrees < left)
        return;
    shakeDegrees_ = degrees;
    shakeAge_ = 0;
}

Quat CameraControl::shakeAt(float age) const {
    if (shakeDegrees_ <= 0 || age >= shakeTime || age < 0)
        return Quat{};
    float fade = 1 - age / shakeTime;
    // The squared fade dies away fast: a shake of 4 degrees is down to 1 at half its time.
    float a = shakeDegrees_ * fade * fade;
    auto wave = [age](float hz) { return std::sin(2 * engine::kPi * hz * age); };
    // Pitch and yaw use sines and start from zero, while the roll's cosine starts at its peak, so
    // a shot is felt from the first moment.
    return Quat::euler(a * kShakePitchShare * wave(kShakePitchHz),
                       a * kShakeYawShare * wave(kShakeYawHz),
                       a * std::cos(2 * engine::kPi * kShakeRollHz * age));
}

void CameraControl::lookAlong(engine::Vec3 direction) {
    engine::Vec3 d = direction.normalized();
    // Yaw 0 looks along +z and 90 along +x. Straight up gives a pitch of -90, which the clamp
    // below holds at minPitch.
    yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    float flat = std::sqrt(d.x * d.x + d.z * d.z);
    pitch = std::clamp(-std::atan2(d.y, flat) * engine::kRad2Deg, minPitch, maxPitch);
    recoilPitch_ = recoilYaw_ = 0;
    shakeDegrees_ = 0;
    applyView();
}

void CameraControl::applyView() {
    float viewYaw = yaw + recoilYaw_;
    // Clamped again because recoil can push a held aim that is already near the limit past it.
    float viewPitch = std::clamp(pitch + recoilPitch_, minPitch, maxPitch);
    if (playerObj)
        playerObj->transform().setLocalRotation(Quat::euler(0, viewYaw, 0));
    Quat jitter = shakeAt(shakeAge_);
    // The w of a unit quaternion is the cosine of half its angle. fabs is needed because q and -q
    // are the same turn, and min keeps a rounding error above 1 from making acos return NaN.
    shakeNow_ = 2 * std::acos(std::min(1.0f, std::fabs(jitter.w))) * engine::kRad2Deg;
    // With a body to turn, the yaw is already in the parent, so adding it here would turn the view
    // twice. The jolt and the jitter multiply on the right and so act in the frame of the aimed
    // view.
    transform().setLocalRotation(Quat::euler(viewPitch, playerObj ? 0 : viewYaw, 0) * kick_ *
                                 jitter);
}

bool CameraControl::sightsOnZombie() const {
    const engine::Transform& eye = transform();
    engine::RaycastHit hit;
    return engine::Physics::Raycast(eye.position(), eye.forward(), hit, aimAssistRange,
                                    kSightMask) &&
           hit.gameObject().layer() == kCharacterLayer;
}

void CameraControl::look(const InputControl& in) {
    // Has to be settled before the rates are read, since mouseYawRate() depends on overZombie.
    // With the default numbers the assist lowers 2.5 degrees per unit to 1.125.
    overZombie = (aimAssistTouch || aimAssistPad) && sightsOnZombie();
    float touchRate = touchSensitivity * (aimAssistTouch && overZombie ? aimAssistSlowdown : 1.0f);
    float up = invertLook ? -1.0f : 1.0f;
    yaw += in.lookX * mouseYawRate() + in.touchLookX * touchRate;
    // Uses mouseYawRate() for the pitch too, because `up` already carries the inversion;
    // mousePitchRate() would invert it a second time.
    pitch = std::clamp(pitch - (in.lookY * mouseYawRate() + in.touchLookY * touchRate) * up,
                       minPitch, maxPitch);
    zoomed = in.zoomHold;
}

void CameraControl::settleRecoil(float dt) {
    // Exponential decay makes frame length irrelevant: two frames of 0.01 s keep the same share as
    // one of 0.02 s, about 0.835 at the default rate.
    float keep = std::exp(-recoilReturn * dt);
    recoilPitch_ *= keep;
    recoilYaw_ *= keep;
}

void CameraControl::LateUpdate() {
    if (InputComponent && InputComponent->enabled())
        look(*InputComponent);
    kick_ = Quat::slerp(kick_, Quat{}, std::min(1.0f, kickRecovery * Time::deltaTime()));
    settleRecoil(Time::deltaTime());
    shakeAge_ += Time::deltaTime();
    if (shakeAge_ >= shakeTime)
        shakeDegrees_ = 0;
    applyView();
    if (CameraComponent) {
        float target = zoomed ? zoomFov : normalFov;
        // Unscaled time keeps the zoom at its usual pace in bullet time; the cap at 1 stops a long
        // frame from overshooting the target.
        float k = std::min(1.0f, zoomSpeed * Time::unscaledDeltaTime());
        CameraComponent->fieldOfView = engine::lerp(CameraComponent->fieldOfView, target, k);
    }
}
