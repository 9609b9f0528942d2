/*
 * Animates a blow from one stored start time: swing stamps it, phaseAt turns the elapsed time into
 * a phase, and pose places the blade to match. No progress is accumulated between frames, so a
 * long frame simply lands further along the movement.
 */
#include "game/player/BladeSwing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

using engine::Time;

namespace {
/// Eases in and out, so each move starts and settles softly.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // An input of 0.25 gives about 0.16 and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}
} // namespace

void BladeSwing::reflect(engine::TypeBuilder<BladeSwing>& t) {
    t.extends<engine::Component>()
        .field("startedAt", &BladeSwing::startedAt)
        .field("phase", &BladeSwing::phase);
}

bool BladeSwing::swing() {
    if (swinging())
        return false;
    startedAt = Time::time();
    if (sound && swingSound)
        sound->PlayOneShot(swingSound);
    // Poses at once, so the blade need not wait for the next Update to appear.
    pose();
    return true;
}

BladeSwing::Phase BladeSwing::phaseAt(float elapsed) const {
    // With the default times, Out lasts until 0.07 s, Strike until 0.19 s and Back until 0.35 s. A
    // phase of zero length is never returned, so pose never divides by its duration.
    if (elapsed < 0)
        return Phase::Idle;
    if (elapsed < outTime)
        return Phase::Out;
    if (elapsed < outTime + strikeTime)
        return Phase::Strike;
    if (elapsed < outTime + strikeTime + backTime)
        return Phase::Back;
    return Phase::Idle;
}

BladeSwing::Phase BladeSwing::phaseNow() const {
    return startedAt < 0 ? Phase::Idle : phaseAt(Time::time() - startedAt);
}

void BladeSwing::Start() {
    pose();
}

void BladeSwing::Update() {
    pose();
}

void BladeSwing::pose() {
    Phase now = phaseNow();
    phase = int(now);
    if (!blade)
        return;
    blade->SetActive(now != Phase::Idle);
    if (now == Phase::Idle)
        return;
    float t = Time::time() - startedAt;
    engine::Vec3 at;
    engine::Quat turn;
    if (now == Phase::Out) {
        float k = smooth(t / outTime);
        at = engine::lerp(restAt, readyAt, k);
        turn = engine::Quat::slerp(restTurn, readyTurn, k);
    } else if (now == Phase::Strike) {
        // At 0.13 s this is (0.13 - 0.07) / 0.12, halfway through the sweep.
        float k = smooth((t - outTime) / strikeTime);
        at = engine::lerp(readyAt, struckAt, k);
        turn = engine::Quat::slerp(readyTurn, struckTurn, k);
    } else {
        float k = smooth((t - outTime - strikeTime) / backTime);
        at = engine::lerp(struckAt, restAt, k);
        turn = engine::Quat::slerp(struckTurn, restTurn, k);
    }
    blade->transform().setLocalPosition(at);
    blade->transform().setLocalRotation(turn);
}
