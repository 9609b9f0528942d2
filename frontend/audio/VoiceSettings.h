#pragma once

#include "engine/math/Vec.h"

#include <optional>

namespace frontend {

enum class Rolloff { Logarithmic, Linear };

/// Where a positional sound is and how it fades with distance from the listener.
struct SpatialSettings {
    engine::Vec3 position;
    float blend = 1; // 0 plays as a plain stereo sound, 1 fully positional
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
};

/// Which bus a voice is mixed on: the music sits under the effects and dips for them.
enum class Bus { Effects, Music };

/// What a playing voice can change from frame to frame.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1; // playback speed; below 0.001 the voice holds still and is silent
    float pan = 0;   // -1 left .. 1 right
    bool loop = false;
    bool ignorePause = false; // keeps playing through pauseAll (menu clicks)
    Bus bus = Bus::Effects;
    std::optional<SpatialSettings> spatial;
};

/// The ears: position, and the world direction of the listener's right.
struct Listener {
    engine::Vec3 position;
    engine::Vec3 right = engine::Vec3::right();
};

/// Channel gains of a mono voice.
struct StereoGain {
    float left = 0, right = 0;
};

/// Gains for one voice: volume, distance rolloff and pan (a balance law, so a centred sound
/// keeps full level on both sides).
StereoGain voiceGain(const VoiceSettings& settings, const Listener& listener, float master);

} // namespace frontend
