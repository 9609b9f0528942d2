/*
 * Renders notes and hits sample by sample into float buffers and offers the helpers that place,
 * repeat and level them. Each instrument sizes its buffer with samplesOf, steps its oscillators,
 * phases or seeded noise once per sample, and shapes the result so it starts and ends near zero.
 * Output levels vary with the arguments, so levelling belongs after mix and echo have summed the
 * parts. Nothing is kept between calls: phases, filters and noise are local to the call that
 * renders the note.
 */
#include "scenes/content/Synth.h"

#include "engine/math/Vec.h"
#include "scenes/content/Biquad.h"
#include "scenes/content/Noise.h"
#include "scenes/content/OnePole.h"
#include "scenes/content/SineOscillator.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

namespace {

constexpr float kTwoPi = 2 * engine::kPi;
constexpr float kClickFree = 0.004f; // seconds of attack that keep a note from clicking

// Keeps the fraction of a cycle, for negative phases too: -0.25 becomes 0.75.
float wrapPhase(float p) {
    return p - std::floor(p);
}

/// Multiplies by the pad envelope: linear rise over `attack`, hold, linear fall over `release`.
void applyPadEnvelope(Samples& s, float attack, float release) {
    // Both ramps are capped at the buffer length. Where they overlap in a short buffer their
    // factors multiply, whereas padEnvelope takes the smaller of the two.
    size_t n = s.size(), rise = std::min(n, size_t(samplesOf(attack)));
    size_t fall = std::min(n, size_t(samplesOf(release)));
    for (size_t i = 0; i < rise; ++i)
        s[i] *= float(i) / float(rise);
    for (size_t i = 0; i < fall; ++i)
        s[n - 1 - i] *= float(i) / float(fall);
}

} // namespace

int samplesOf(float seconds) {
    return std::max(1, offsetOf(seconds));
}

// May be zero or negative, unlike samplesOf; mix accepts such positions.
int offsetOf(float seconds) {
    return int(std::lround(seconds * kRate));
}

float noteHz(float note) {
    return 440.0f * std::exp2((note - 69) / 12);
}

// With attack 0.1, release 0.2 and length 1, both t = 0.05 and t = 0.9 give 0.5. Taking the
// minimum lets the slopes meet below 1 when the note is too short to hold.
float padEnvelope(float t, float attack, float release, float length) {
    if (t < 0 || t > length)
        return 0;
    float rise = std::min(1.0f, t / attack);
    float fall = std::min(1.0f, (length - t) / release);
    return std::min(rise, fall);
}

void mix(Samples& dst, const Samples& src, int at, float gain, bool wrap) {
    // Copied in contiguous runs: the wrap costs one split, not a modulo per sample.
    int n = int(dst.size()), i = 0, total = int(src.size());
    // The remainder keeps the sign of `at`, hence the second step: -3 in a buffer of 10 becomes 7.
    // Wrapping needs a non-empty `dst`, as its size is the divisor.
    if (wrap)
        at = ((at % n) + n) % n;
    while (i < total) {
        if (at >= n) {
            if (!wrap)
                return;
            at = 0;
        }
        // Drops the part of `src` that falls before the buffer: at -5, the first five samples are
        // skipped. The cap stops `i` passing `total` when all of `src` lies before the start.
        int skip = at < 0 ? std::min(-at, total - i) : 0; // only without wrap
        i += skip, at += skip;
        // With 10 samples in `dst`, 8 in `src` and `at` 7, the first run is 3 and the wrapped one
        // 5. A longer `src` goes round as often as needed.
        int run = std::min(total - i, n - at);
        for (int k = 0; k < run; ++k)
            dst[size_t(at + k)] += src[size_t(i + k)] * gain;
        i += run, at += run;
    }
}

void echo(Samples& dst, const Samples& src, float start, const std::vector<float>& delays,
          const std::vector<float>& gains, bool wrap) {
    for (size_t i = 0; i < delays.size() && i < gains.size(); ++i)
        mix(dst, src, offsetOf(start + delays[i]), gains[i], wrap);
}

void normalize(Samples& s, float peak) {
    float top = 0;
    for (float v : s)
        top = std::max(top, std::abs(v));
    // Silent or empty input would otherwise divide by zero.
    if (top <= 0)
        return;
    float k = peak / top;
    for (float& v : s)
        v *= k;
}

void fadeEdges(Samples& s, float seconds) {
    // Half the length at most, so the two fades never overlap; a single sample is left unchanged.
    size_t n = std::min(s.size() / 2, size_t(samplesOf(seconds)));
    for (size_t i = 0; i < n; ++i) {
        float k = float(i) / float(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

Samples normalized(Samples s, float peak) {
    normalize(s, peak);
    return s;
}

Samples pad(const std::vector<float>& hz, float seconds, float cutoffHz, float attack,
            float release) {
    struct Note {
        float p1, p2, p3, d1, d2, d3;
    };
    std::vector<Note> notes;
    // Phases count cycles, and increments are cycles per sample. A 200 Hz note gets saws at 199.3
    // and 200.7 Hz, which beat slowly, plus a sub at 100 Hz. The sub starts at 0.25, where its
    // triangle crosses zero.
    for (size_t k = 0; k < hz.size(); ++k)
        notes.push_back({0, 0.37f + 0.1f * float(k), 0.25f, hz[k] * 0.9965f / kRate,
                         hz[k] * 1.0035f / kRate, hz[k] * 0.5f / kRate});
    // Subtracts one cycle at most, so increments must stay below 1.
    auto wrap = [](float& p, float d) {
        p += d;
        p -= p >= 1 ? 1.0f : 0.0f;
    };
    Samples out(size_t(samplesOf(seconds)));
    OnePole lowpass(cutoffHz), smooth(cutoffHz * 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        float saws = 0, subs = 0;
        for (Note& n : notes) {
            // Two saws of half amplitude, each centred on zero by its share of the -1.
            saws += n.p1 + n.p2 - 1;
            subs += 1 - 4 * std::abs(n.p3 - 0.5f); // a triangle is near enough a sine down here
            wrap(n.p1, n.d1), wrap(n.p2, n.d2), wrap(n.p3, n.d3);
        }
        // Only the saws pass through the two low-passes; the sub is added unfiltered.
        out[i] = smooth.lowpass(lowpass.lowpass(saws)) + subs * 0.35f;
    }
    applyPadEnvelope(out, attack, release);
    return out;
}

Samples bell(float hz, float seconds, float tau) {
    constexpr float kRatios[] = {1.0f, 2.76f, 5.4f}, kGains[] = {1.0f, 0.4f, 0.18f};
    constexpr float kTauShares[] = {1.0f, 0.5f, 0.25f};
    Samples out(size_t(samplesOf(seconds)));
    SineOscillator p0(hz * kRatios[0]), p1(hz * kRatios[1]), p2(hz * kRatios[2]);
    float step[3], env[3];
    for (size_t k = 0; k < 3; ++k) {
        // Per-sample factor that brings a partial to 1/e after its share of `tau`: with tau 1, the
        // second takes 0.5 s and the third 0.25 s.
        step[k] = std::exp(-1.0f / (tau * kTauShares[k] * kRate));
        env[k] = kGains[k];
    }
    // The partials advance side by side so their rotations overlap in the pipeline.
    for (float& v : out) {
        v = p0.next() * env[0] + p1.next() * env[1] + p2.next() * env[2];
        env[0] *= step[0], env[1] *= step[1], env[2] *= step[2];
    }
    for (size_t i = 0, n = size_t(samplesOf(kClickFree)); i < n && i < out.size(); ++i)
        out[i] *= float(i) / float(n);
    fadeEdges(out, 0.01f);
    return out;
}

Samples pluck(float hz, float seconds, float damping, uint32_t seed) {
    Samples out(size_t(samplesOf(seconds)));
    // The period is a whole number of samples, so the pitch is rounded to fit. At least two cells
    // are needed for the averaging below to have a distinct neighbour.
    size_t period = std::max<size_t>(2, size_t(std::lround(kRate / hz)));
    Samples line(period);
    Noise noise(seed);
    OnePole soften(hz * 6);
    for (float& v : line)
        v = soften.lowpass(noise.bipolar());
    for (size_t i = 0, j = 0; i < out.size(); ++i) {
        size_t next = j + 1 == period ? 0 : j + 1;
        float v = line[j];
        // Averaging neighbours on each lap wears away high frequencies first, so the tone dulls as
        // it fades. Low ones lose almost nothing here, so `damping` must stay below 1 for them to
        // die away.
        line[j] = (v + line[next]) * 0.5f * damping;
        out[i] = v;
        j = next;
    }
    for (size_t i = 0, n = size_t(samplesOf(kClickFree)); i < n && i < out.size(); ++i)
        out[i] *= float(i) / float(n);
    fadeEdges(out, 0.02f);
    return out;
}

Samples bass(float hz, float seconds, float tau) {
    Samples out(size_t(samplesOf(seconds)));
    constexpr float kAttack = 0.01f;
    SineOscillator osc(hz);
    const int attack = samplesOf(kAttack);
    const float decayStep = std::exp(-1.0f / (tau * kRate));
    float decay = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        float s = osc.sin(), c = osc.cos();
        osc.advance();
        // Second and third harmonics from the fundamental's own sine and cosine.
        float v = s + 0.25f * (2 * s * c) + 0.1f * (3 * s - 4 * s * s * s);
        // Decay is held at 1 during the ramp, so the envelope peaks as the attack ends.
        if (int(i) < attack) {
            v *= float(i) / float(attack);
        } else {
            v *= decay;
            decay *= decayStep;
        }
        out[i] = v;
    }
    fadeEdges(out, 0.02f);
    return out;
}

Samples kick(float seconds, float fromHz, float toHz, float tau) {
    constexpr float kSweepTau = 0.04f;
    Samples out(size_t(samplesOf(seconds)));
    const float sweepStep = std::exp(-1.0f / (kSweepTau * kRate));
    const float decayStep = std::exp(-1.0f / (tau * kRate));
    float p = 0, sweep = 1, env = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = std::sin(kTwoPi * p) * env;
        // Accumulating phase keeps the sine continuous while its frequency moves. From 150 to 50
        // Hz, the pitch has dropped to about 87 Hz after 0.04 s.
        p = wrapPhase(p + (toHz + (fromHz - toHz) * sweep) / kRate);
        sweep *= sweepStep, env *= decayStep;
    }
    fadeEdges(out, 0.005f);
    return out;
}

Samples noiseHit(float seconds, float hz, float q, float tau, uint32_t seed) {
    Samples out(size_t(samplesOf(seconds)));
    Noise noise(seed);
    Biquad band = Biquad::bandpass(hz, q);
    const float step = std::exp(-1.0f / (tau * kRate));
    float env = 1;
    for (float& v : out) {
        // The envelope follows the filter, so the filter's own ringing decays too.
        v = band.process(noise.bipolar()) * env;
        env *= step;
    }
    fadeEdges(out, 0.003f);
    return out;
}

Samples voice(const Voice& v) {
    constexpr int kRetune = 32; // samples between formant retunings
    constexpr float kFormantQ[] = {5.0f, 7.0f, 9.0f}, kFormantGain[] = {1.0f, 0.7f, 0.35f};
    Samples out(size_t(samplesOf(v.seconds)));
    Noise noise(v.seed);
    std::array<Biquad, 3> formants;
    OnePole jitter(8);
    SineOscillator vibrato(v.vibratoHz), growl(v.growlHz);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kRate, u = t / v.seconds;
        // Runs at sample 0 as well, so the formants are tuned before their first use.
        if (i % kRetune == 0)
            for (size_t k = 0; k < formants.size(); ++k)
                formants[k].setBandpass(engine::lerp(v.formantsFrom[k], v.formantsTo[k], u),
                                        kFormantQ[k]);
        // For pitches 100, 200 and 80, u = 0.15 gives 150 Hz and u = 0.65 gives 140 Hz.
        float contour = u < 0.3f ? engine::lerp(v.pitchStart, v.pitchPeak, u / 0.3f)
                                 : engine::lerp(v.pitchPeak, v.pitchEnd, (u - 0.3f) / 0.7f);
        // Slow random drift added to the vibrato. It draws from the same noise as the breath
        // below, so reordering the draws changes the sound of a given seed.
        float wobble =
            1 + v.vibratoDepth * vibrato.next() + 0.04f * jitter.lowpass(noise.bipolar() * 8);
        phase = wrapPhase(phase + contour * wobble / kRate);
        float source = (2 * phase - 1) * (1 - v.breath) + noise.bipolar() * v.breath;
        float shaped = 0;
        for (size_t k = 0; k < formants.size(); ++k)
            shaped += formants[k].process(source) * kFormantGain[k];
        // Swings between 1 - growlDepth and 1, so roughness only lowers the level.
        float rough = 1 - v.growlDepth * (0.5f + 0.5f * growl.next());
        out[i] = shaped * rough * padEnvelope(t, v.attack, v.release, v.seconds);
    }
    return out;
}

} // namespace content::synth
