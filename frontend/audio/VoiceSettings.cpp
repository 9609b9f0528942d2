/*
 * Turns a voice's volume, pan and place in the world into a left and a right gain. Distance lowers
 * the level and direction shifts the pan, both weighted by blend.
 */
#include "frontend/audio/VoiceSettings.h"

#include <algorithm>

namespace frontend {

namespace {

// Positional panning stops short of one ear only, as a head lets some sound round it.
constexpr float kSpatialPanWidth = 0.7f;

float attenuation(const SpatialSettings& s, float distance) {
    float lo = std::max(s.minDistance, 1e-3f);
    float hi = std::max(s.maxDistance, lo);
    // When both distances are equal there is no slope to divide by, so the sound is either full or
    // off.
    if (s.rolloff == Rolloff::Linear)
        return hi > lo ? engine::clamp01(1 - (distance - lo) / (hi - lo)) : float(distance <= lo);
    // With minDistance 2, a distance of 8 gives 0.25. Beyond maxDistance the level stays at lo /
    // hi instead of reaching zero.
    return lo / std::clamp(distance, lo, hi);
}

} // namespace

StereoGain voiceGain(const VoiceSettings& settings, const Listener& listener, float master) {
    float gain = std::max(settings.volume, 0.0f) * std::max(master, 0.0f);
    float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    if (settings.spatial) {
        const SpatialSettings& s = *settings.spatial;
        float blend = engine::clamp01(s.blend);
        engine::Vec3 offset = s.position - listener.position;
        float distance = offset.length();
        // A sound at the listener's own spot has no direction and stays centred.
        float side = distance > 1e-4f ? engine::dot(offset / distance, listener.right) : 0;
        gain *= engine::lerp(1.0f, attenuation(s, distance), blend);
        pan = std::clamp(engine::lerp(pan, side * kSpatialPanWidth, blend), -1.0f, 1.0f);
    }
    // Pan only lowers the far side: 0.5 gives left 0.5 and right 1.
    return {gain * std::min(1.0f, 1 - pan), gain * std::min(1.0f, 1 + pan)};
}

} // namespace frontend
