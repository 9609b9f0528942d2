#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Building blocks for the synthesised sounds: envelopes, buffers, mixing and a few instruments.
/// Every instrument renders one note into a buffer of its own, which the caller mixes in place.
namespace content::synth {

inline constexpr int kRate = engine::AudioClip::kSampleRate;
using Samples = std::vector<float>;

/// Samples in a buffer of that length: at least one.
int samplesOf(float seconds);
/// The sample index at that time.
int offsetOf(float seconds);
/// Frequency of a MIDI note number (69 is A4, 440 Hz).
float noteHz(float note);
/// Rises over `attack`, holds, and falls over the last `release` of `length`; zero outside.
float padEnvelope(float t, float attack, float release, float length);

/// Adds `src` times `gain` into `dst` from sample `at`. With `wrap`, what runs past the end
/// continues at the start, which makes a loop seamless; otherwise it is cut off.
void mix(Samples& dst, const Samples& src, int at, float gain, bool wrap);
/// Adds `src` at each of the delays with the matching gains: an echo built from copies.
void echo(Samples& dst, const Samples& src, float start, const std::vector<float>& delays,
          const std::vector<float>& gains, bool wrap);
/// Scales so the largest magnitude is `peak`; silence stays silent.
void normalize(Samples& s, float peak);
/// Short linear fades at both ends so a one-shot starts and stops without a click.
void fadeEdges(Samples& s, float seconds);
/// `s` scaled so its largest magnitude is `peak`: a clip's samples.
Samples normalized(Samples s, float peak);

/// A soft sustained chord: per note two detuned saws and a sub-octave sine, low-passed together.
Samples pad(const std::vector<float>& hz, float seconds, float cutoffHz, float attack,
            float release);
/// A struck metal bar: a few inharmonic partials dying away at different rates.
Samples bell(float hz, float seconds, float tau);
/// A plucked string (a noise burst circulating in a damped delay line).
Samples pluck(float hz, float seconds, float damping, uint32_t seed);
/// A round bass note: sine with a touch of its second and third harmonic.
Samples bass(float hz, float seconds, float tau);
/// A drum thump: a sine falling from `fromHz` to `toHz`.
Samples kick(float seconds, float fromHz, float toHz, float tau);
/// Filtered noise with an exponential decay, band-passed around `hz`.
Samples noiseHit(float seconds, float hz, float q, float tau, uint32_t seed);

/// A voiced growl or cry: a buzzing source with a pitch contour, vibrato and roughness,
/// shaped by three formants gliding from one vowel to another.
struct Voice {
    float seconds;
    float pitchStart, pitchPeak, pitchEnd; // Hz at the start, at 30 % of the length, at the end
    float vibratoHz, vibratoDepth;         // depth as a fraction of the pitch
    float growlHz, growlDepth;             // amplitude roughness
    float breath;                          // share of noise in the source, 0..1
    std::array<float, 3> formantsFrom, formantsTo;
    float attack, release;
    uint32_t seed;
};
Samples voice(const Voice& v);

} // namespace content::synth
