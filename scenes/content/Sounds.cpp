/*
 * Synthesizes the game's music and effects and hands them out as shared clips. Each public
 * function maps to a slot and goes through from(), whose first call builds the one bank from
 * recipes(); the bank then calls the make functions in slot order. A recipe states its length
 * before anything is rendered, so its make function has to return exactly that many samples. The
 * makers layer notes, noise hits and drums into a buffer, and most finish by fading the edges and
 * normalizing. Noise seeds are fixed, which keeps a clip the same from run to run.
 */
#include "scenes/content/Sounds.h"

#include "engine/log/Log.h"
#include "scenes/content/Biquad.h"
#include "scenes/content/Noise.h"
#include "scenes/content/OnePole.h"
#include "scenes/content/SoundBank.h"
#include "scenes/content/Synth.h"
#include "scenes/content/WeaponMeshes.h"

#include <array>
#include <cmath>
#include <string>

namespace content {

using engine::ClipPtr;
using namespace synth;

namespace {

// Target levels for the normalizing step that ends a maker, so the gains inside a maker matter
// only relative to each other. Footsteps and the empty click use a lower 0.7 of their own.
constexpr float kMusicPeak = 0.8f;
constexpr float kEffectPeak = 0.9f;
constexpr float kShotPeak = 0.97f;

// Chords are written as MIDI notes while pad() takes frequencies, so note lists pass through here
// first.
std::vector<float> hzOf(const std::vector<float>& notes) {
    std::vector<float> hz;
    for (float n : notes)
        hz.push_back(noteHz(n));
    return hz;
}

/// Puts a rendered note into a buffer at a time in seconds.
void place(Samples& dst, const Samples& note, float at, float gain, bool wrap) {
    // The music passes `wrap` as true, because its last notes ring past the end of the loop; the
    // one-off effects pass false and have to fit their parts inside the buffer.
    mix(dst, note, offsetOf(at), gain, wrap);
}

// --- Music -------------------------------------------------------------------------------------

struct Chord {
    float root;               // MIDI note of the bass
    std::vector<float> notes; // MIDI notes of the pad
};

/// Pads under a chord sequence, each chord ringing a little into the next.
void padChords(Samples& out, const std::vector<Chord>& seq, float chordLength, float gain,
               float cutoff) {
    // The extra second is the overlap with the next chord. With 3 s chords the fourth pad starts
    // at 9 s and runs to 13 s in a 12 s buffer, so its last second relies on wrapping to lead back
    // into the first chord.
    for (size_t i = 0; i < seq.size(); ++i)
        place(out, pad(hzOf(seq[i].notes), chordLength + 1.0f, cutoff, 0.9f, 1.3f),
              chordLength * float(i), gain, true);
}

/// A soft low drone on each chord's root.
void bassDrones(Samples& out, const std::vector<Chord>& seq, float chordLength, float gain) {
    // Uses the pad sound with a single note and a low cutoff of 300; the overlap is 0.6 s, shorter
    // than that of the chords above.
    for (size_t i = 0; i < seq.size(); ++i)
        place(out, pad({noteHz(seq[i].root)}, chordLength + 0.6f, 300, 0.3f, 1.0f),
              chordLength * float(i), gain, true);
}

/// Bell notes at (time, MIDI note), each with two fading echoes.
void bells(Samples& out, const std::vector<std::pair<float, float>>& notes, float gain,
           float echoDelay) {
    for (const auto& [at, note] : notes) {
        Samples b = bell(noteHz(note), 2.5f, 0.6f);
        // The note is rendered once and mixed in three times. With a gain of 0.22 and a delay of
        // 0.5, the copies start 0, 0.5 and 1 s after `at` with gains 0.22, 0.077 and about 0.026.
        echo(out, b, at, {0, echoDelay, echoDelay * 2}, {gain, gain * 0.35f, gain * 0.12f}, true);
    }
}

constexpr float kMenuChord = 3.0f;
// Four is the number of chords in makeMenuMusic(); change both together, or the loop will no
// longer restart right after its last chord. recipes() turns this length into the frame count.
constexpr float kMenuMusicSeconds = kMenuChord * 4;

// A slow, dark progression (Am, Fmaj7, Dm7, E7) with a sparse bell line: 12 s.
Samples makeMenuMusic(int frames) {
    constexpr float kChord = kMenuChord;
    Samples out(static_cast<size_t>(frames));
    const std::vector<Chord> seq = {
        {45, {57, 60, 64}}, {41, {53, 57, 60, 64}}, {38, {50, 53, 57, 60}}, {40, {52, 56, 59, 62}}};
    padChords(out, seq, kChord, 0.3f, 900);
    bassDrones(out, seq, kChord, 0.45f);
    // Each 3 s chord gets three bells, 0.75, 1.5 and 2.25 s after it starts, so no bell falls on a
    // chord change.
    bells(out,
          {{0.75f, 76},
           {1.5f, 72},
           {2.25f, 69},
           {3.75f, 69},
           {4.5f, 72},
           {5.25f, 76},
           {6.75f, 77},
           {7.5f, 74},
           {8.25f, 69},
           {9.75f, 68},
           {10.5f, 71},
           {11.25f, 76}},
          0.22f, 0.5f);
    return normalized(std::move(out), kMusicPeak);
}

constexpr float kSelectionBeat = 0.6f, kSelectionBar = 4 * kSelectionBeat;
constexpr float kSelectionMusicSeconds = kSelectionBar * 4;

// Plucked arpeggios over a walking bass in D minor at 100 beats a minute: four bars, 9.6 s.
Samples makeLevelSelectionMusic(int frames) {
    constexpr float kBeat = kSelectionBeat, kBar = kSelectionBar;
    const std::vector<Chord> seq = {{38, {62, 65, 69, 74}},
                                    {34, {58, 62, 65, 70}},
                                    {31, {55, 58, 62, 67}},
                                    {33, {57, 61, 64, 69}}};
    // Indices into a chord's notes, so every chord above needs at least four. The first bar plays
    // 62, 65, 69, 74, 69, 65, 69, 65.
    constexpr int kArp[] = {0, 1, 2, 3, 2, 1, 2, 1};
    Samples out(static_cast<size_t>(frames));
    // Counts up across the whole piece so that no two plucks or hits share their noise: eight
    // plucks and four hits a bar use seeds 1 to 48.
    uint32_t seed = 1;
    for (size_t bar = 0; bar < seq.size(); ++bar) {
        float start = kBar * float(bar);
        const Chord& c = seq[bar];
        for (size_t step = 0; step < std::size(kArp); ++step) {
            float note = c.notes[size_t(kArp[step])];
            // A step is half a beat, 0.3 s, so the eight steps fill the 2.4 s bar. Even steps fall
            // on the beat and are louder; odd ones are softer and get a faint noise tick as well.
            place(out, pluck(noteHz(note), 1.2f, 0.996f, seed++), start + kBeat / 2 * float(step),
                  step % 2 ? 0.22f : 0.3f, true);
            if (step % 2)
                place(out, noiseHit(0.06f, 8000, 0.7f, 0.012f, seed++),
                      start + kBeat / 2 * float(step), 0.05f, true);
        }
        // The root sounds on the first beat and the note seven semitones above it on the third:
        // 38, then 45, in the first bar. They are 1.2 s apart and last 1.1 s, so they don't
        // overlap.
        for (float beat : {0.0f, 2.0f})
            place(out, bass(noteHz(c.root + (beat > 0 ? 7.0f : 0.0f)), 1.1f, 0.35f),
                  start + beat * kBeat, 0.45f, true);
        place(out, kick(0.3f, 110, 50, 0.09f), start, 0.35f, true);
        // The first and third chord notes an octave down, 50 and 57 in the first bar, held 0.8 s
        // into the next bar as a quiet bed under the plucks.
        place(out, pad(hzOf({c.notes[0] - 12, c.notes[2] - 12}), kBar + 0.8f, 700, 0.6f, 0.8f),
              start, 0.12f, true);
    }
    return normalized(std::move(out), kMusicPeak);
}

constexpr float kGameplayBeat = 0.5f, kGameplayBar = 4 * kGameplayBeat;
constexpr int kGameplayBars = 8;
constexpr float kGameplayMusicSeconds = kGameplayBar * kGameplayBars;

// A tense pulse in E minor at 120 beats a minute: driving bass, drums, a cold pad; 16 s.
Samples makeGameplayMusic(int frames) {
    constexpr float kBeat = kGameplayBeat, kBar = kGameplayBar;
    const std::vector<Chord> seq = {
        {40, {52, 55, 59}}, {36, {48, 52, 55}}, {33, {45, 48, 52}}, {35, {47, 51, 54}}};
    // Semitones above the chord's root, one for each half beat. Over root 40 this gives 40, 40,
    // 52, 40, 43, 40, 41, 40.
    constexpr float kRiff[] = {0, 0, 12, 0, 3, 0, 1, 0};
    Samples out(static_cast<size_t>(frames));
    uint32_t seed = 100;
    for (int bar = 0; bar < kGameplayBars; ++bar) {
        float start = kBar * float(bar);
        // Each chord lasts two bars, so bars 0 to 7 map to chords 0 to 3. kGameplayBars can't
        // exceed twice the number of chords without reading past the end of `seq`.
        float root = seq[size_t(bar / 2)].root;
        for (size_t step = 0; step < std::size(kRiff); ++step)
            place(out, bass(noteHz(root + kRiff[step]), 0.3f, 0.09f),
                  start + kBeat / 2 * float(step), 0.4f, true);
        for (int beat = 0; beat < 4; ++beat) {
            float at = start + kBeat * float(beat);
            // Kick on the first and third beats, a noise hit on the second and fourth, and a
            // quiet, higher tick half a beat after each of them.
            if (beat % 2 == 0)
                place(out, kick(0.35f, 130, 45, 0.1f), at, 0.6f, true);
            else
                place(out, noiseHit(0.2f, 1800, 0.6f, 0.06f, seed++), at, 0.3f, true);
            place(out, noiseHit(0.05f, 9000, 0.8f, 0.01f, seed++), at + kBeat / 2, 0.06f, true);
        }
    }
    // Two bars a chord, to stay in step with the `bar / 2` lookup of the bass.
    padChords(out, seq, 2 * kBar, 0.14f, 600);
    // One bell for each 4 s chord, a second after it starts. The last one's second echo starts at
    // 13.75 s and lasts 2.5 s, so it crosses the 16 s loop point.
    bells(out, {{1.0f, 83}, {5.0f, 84}, {9.0f, 81}, {13.0f, 87}}, 0.12f, 0.375f);
    return normalized(std::move(out), kMusicPeak);
}

// --- Stings and interface ----------------------------------------------------------------------

Samples makeClick(int frames) {
    Samples out(static_cast<size_t>(frames));
    // The bell fills the whole 0.06 s that recipes() allots; the noise sharpens just the first 20
    // ms.
    place(out, bell(1800, 0.06f, 0.012f), 0, 1.0f, false);
    place(out, noiseHit(0.02f, 5000, 2, 0.002f, 7), 0, 0.5f, false);
    // The fade comes before normalizing, so if it lowers the loudest sample, the level is still
    // brought to the target afterwards. The other effects keep this order.
    fadeEdges(out, 0.002f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeCoinTick(int frames) {
    Samples out(static_cast<size_t>(frames));
    // Two notes rising five semitones, the second 50 ms later and louder. It ends at 0.21 s, just
    // inside the 0.22 s clip.
    place(out, bell(noteHz(83), 0.18f, 0.05f), 0, 0.8f, false);
    place(out, bell(noteHz(88), 0.16f, 0.05f), 0.05f, 1.0f, false);
    fadeEdges(out, 0.003f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeLevelCompleteSting(int frames) {
    Samples out(static_cast<size_t>(frames));
    const float arp[] = {72, 76, 79, 84};
    // The notes start at 0, 0.12, 0.24 and 0.36 s. The pad and bass below wait for 0.36 s, so the
    // full chord arrives together with the top note.
    for (size_t i = 0; i < std::size(arp); ++i)
        place(out, bell(noteHz(arp[i]), 1.8f, 0.5f), 0.12f * float(i), 0.5f, false);
    place(out, pad(hzOf({60, 64, 67}), 2.0f, 2500, 0.05f, 1.2f), 0.36f, 0.25f, false);
    place(out, bass(noteHz(48), 1.8f, 0.5f), 0.36f, 0.5f, false);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeLevelFailedSting(int frames) {
    Samples out(static_cast<size_t>(frames));
    const float fall[] = {67, 63, 60, 59};
    for (size_t i = 0; i < std::size(fall); ++i) {
        // Four falling notes 0.3 s apart, each a pad doubled by a pluck an octave lower.
        float at = 0.3f * float(i);
        place(out, pad({noteHz(fall[i])}, 0.8f, 900, 0.02f, 0.5f), at, 0.35f, false);
        place(out, pluck(noteHz(fall[i] - 12), 0.9f, 0.994f, uint32_t(50 + i)), at, 0.3f, false);
    }
    // Two low notes a semitone apart, which clash on purpose, start with the last falling note at
    // 0.9 s and end at 2.5 s, inside the 2.6 s clip.
    place(out, pad(hzOf({36, 37}), 1.6f, 400, 0.1f, 0.9f), 0.9f, 0.45f, false);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

// --- Voices ------------------------------------------------------------------------------------

// Vowel formants (Hz) for the growls.
constexpr std::array<float, 3> kOo = {300, 870, 2240}, kAa = {730, 1090, 2440},
                               kUh = {520, 1190, 2390}, kAe = {660, 1700, 2400};

// One row for each variant, picked by makeGroan(). The `seconds` of a row is also what recipes()
// promises as the clip's length, so changing it there keeps the two in step. The runner and brute
// tables work the same way.
const Voice kGroans[kZombieGroanVariants] = {
    {1.3f, 85, 110, 70, 5, 0.03f, 28, 0.6f, 0.25f, kOo, kAa, 0.15f, 0.5f, 11},
    {1.0f, 100, 130, 90, 6, 0.04f, 33, 0.5f, 0.3f, kUh, kOo, 0.12f, 0.4f, 12},
    {1.5f, 70, 85, 60, 4, 0.05f, 22, 0.7f, 0.35f, kAa, kUh, 0.2f, 0.6f, 13},
    {0.8f, 120, 150, 95, 7, 0.05f, 38, 0.55f, 0.4f, kAe, kAa, 0.05f, 0.3f, 14},
};

Samples makeGroan(int variant) {
    Samples out = voice(kGroans[variant]);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

const Voice kRunnerVoices[kRunnerGroanVariants] = {
    {0.7f, 190, 280, 150, 9, 0.06f, 45, 0.45f, 0.55f, kAe, kAa, 0.03f, 0.25f, 15},
    {0.55f, 220, 320, 170, 11, 0.07f, 50, 0.4f, 0.6f, kAa, kAe, 0.02f, 0.2f, 16},
};

const Voice kBruteVoices[kBruteGroanVariants] = {
    {1.8f, 55, 70, 45, 3, 0.03f, 16, 0.85f, 0.2f, kOo, kUh, 0.25f, 0.7f, 17},
    {1.6f, 60, 78, 48, 2.5f, 0.04f, 14, 0.9f, 0.25f, kUh, kOo, 0.2f, 0.6f, 18},
};

Samples makeRunnerGroan(int variant) {
    Samples out = voice(kRunnerVoices[variant]);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeBruteGroan(int variant) {
    Samples out = voice(kBruteVoices[variant]);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

// A bright crack, as of bone, over a dull wet crunch.
Samples makeHeadShot(int frames) {
    Samples out(static_cast<size_t>(frames));
    place(out, bell(2400, 0.12f, 0.02f), 0, 0.7f, false);
    place(out, noiseHit(0.05f, 6000, 3, 0.006f, 95), 0, 0.8f, false);
    // The thump and the dull noise start 5 and 10 ms after the crack, so the bright attack is
    // heard first.
    place(out, kick(0.16f, 160, 60, 0.03f), 0.005f, 0.8f, false);
    place(out, noiseHit(0.14f, 600, 1.2f, 0.03f, 96), 0.01f, 0.6f, false);
    fadeEdges(out, 0.002f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeZombieDeath(int frames) {
    Samples out(static_cast<size_t>(frames));
    place(out, voice({1.3f, 110, 95, 50, 3, 0.06f, 18, 0.8f, 0.45f, kAa, kOo, 0.05f, 0.6f, 21}), 0,
          1.0f, false);
    // A wet gurgle under the cry, in irregular bursts.
    Noise noise(22);
    // Noise through a narrow band around 420 Hz gives the gurgle's tone, while a second noise,
    // low-passed at 14 Hz, sets its slowly wandering loudness.
    Biquad gurgle = Biquad::bandpass(420, 3);
    OnePole bursts(14);
    for (int i = 0, n = samplesOf(1.2f); i < n; ++i) {
        float t = float(i) / kRate;
        // Such a low cutoff leaves little of the noise, hence the factor of 6. Cutting off the
        // negative half gives silent gaps between the bursts; without it a negative value would
        // only flip the gurgle's sign and it would hardly pause.
        float am = std::max(0.0f, bursts.lowpass(noise.bipolar() * 6));
        out[size_t(i)] += gurgle.process(noise.bipolar()) * am * padEnvelope(t, 0.2f, 0.5f, 1.2f);
    }
    // The body hits the ground at 1.25 s, as the 1.3 s cry runs out.
    place(out, kick(0.4f, 110, 45, 0.08f), 1.25f, 0.9f, false);
    place(out, noiseHit(0.25f, 300, 0.8f, 0.05f, 23), 1.25f, 0.8f, false);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

const Voice kPain = {
    0.45f, 210,   240, 150, 0, 0, 12, 0.1f, 0.2f, {640, 1190, 2390}, {500, 1000, 2300},
    0.01f, 0.25f, 31};

// Takes no frame count, as the length comes from kPain; recipes() computes the promised length
// from the same field.
Samples makePlayerPain() {
    Samples out = voice(kPain);
    fadeEdges(out, 0.005f);
    return normalized(std::move(out), kEffectPeak);
}

// A swipe through the air, then the blow landing.
Samples makeZombieStrike(int frames) {
    constexpr float kSwipe = 0.14f;
    Samples out(static_cast<size_t>(frames));
    Noise noise(41);
    Biquad sweep = Biquad::bandpass(500, 1.2f);
    for (int i = 0, n = samplesOf(kSwipe); i < n; ++i) {
        float u = float(i) / float(n);
        // The band's centre climbs from 500 Hz towards 2500 Hz over the swipe. Recomputing the
        // filter every 32 samples rather than for each one saves work, and the steps stay small.
        if (i % 32 == 0)
            sweep.setBandpass(500 + 2000 * u, 1.2f);
        // Half a sine period over the swipe: the noise starts at zero, is loudest halfway and
        // returns to nearly zero at the end.
        out[size_t(i)] += sweep.process(noise.bipolar()) * std::sin(engine::kPi * u) * 0.5f;
    }
    // The blow starts 10 ms before the swipe ends, so no gap is heard between them. The kick then
    // runs to 0.41 s of the 0.42 s clip.
    place(out, kick(0.28f, 140, 50, 0.06f), kSwipe - 0.01f, 1.0f, false);
    place(out, noiseHit(0.12f, 700, 1.0f, 0.025f, 42), kSwipe - 0.01f, 1.2f, false);
    place(out, noiseHit(0.08f, 2500, 1.5f, 0.01f, 43), kSwipe, 0.4f, false);
    fadeEdges(out, 0.005f);
    return normalized(std::move(out), kEffectPeak);
}

constexpr float kFootstepSeconds = 0.2f;

Samples makeFootstep(int variant) {
    struct Step {
        float cutoff, thump, grit;
    };
    constexpr Step kSteps[kFootstepVariants] = {
        {380, 75, 0.25f}, {450, 85, 0.35f}, {520, 70, 0.2f}, {330, 90, 0.3f}};
    const Step& s = kSteps[variant];
    // Each variant uses `seed` and `seed + 1`, so a stride of 3 keeps the variants' noise apart:
    // 60 and 61, then 63 and 64.
    auto seed = uint32_t(60 + variant * 3);
    Samples out(size_t(samplesOf(kFootstepSeconds)));
    // The thump slides from 1.6 times its pitch down to it, for variant 0 from 120 to 75.
    place(out, kick(0.2f, s.thump * 1.6f, s.thump, 0.025f), 0, 0.6f, false);
    place(out, noiseHit(0.2f, s.cutoff, 0.8f, 0.03f, seed), 0, 1.0f, false);
    place(out, noiseHit(0.1f, 3500, 1.5f, 0.01f, seed + 1), 0.005f, s.grit, false);
    fadeEdges(out, 0.003f);
    return normalized(std::move(out), 0.7f);
}

// --- Weapons -----------------------------------------------------------------------------------

/// A shot: the supersonic crack, the muzzle blast's body and thump, a rumbling tail, and for
/// some weapons the bolt cycling.
struct Shot {
    float seconds;
    // In each group the first value is a filter cutoff or pitch in Hz, the tau is the time in
    // seconds in which that part falls to about 37 percent, and the gain is its starting level.
    float crackHz, crackTau, crackGain;
    float bodyCutoff, bodyTau, bodyGain;
    float thumpHz, thumpTau, thumpGain;
    float tailCutoff, tailTau, tailGain;
    int boltClicks;
    uint32_t seed;
};

Samples renderShot(const Shot& s) {
    Samples out(size_t(samplesOf(s.seconds)));
    Noise noise(s.seed);
    OnePole crackFilter(s.crackHz), bodyFilter(s.bodyCutoff), tail1(s.tailCutoff),
        tail2(s.tailCutoff);
    // Low-passing takes away much of the noise's level, and the tail is filtered twice, so the
    // body and tail get factors of 3 and 6 to make the table's gains comparable.
    float crack = s.crackGain, body = s.bodyGain * 3, thump = s.thumpGain, tail = s.tailGain * 6;
    // Multiplying by these once a sample gives an exponential decay without calling exp() in the
    // loop. With a tau of 0.006 s, the crack is down to 37 percent after 6 ms.
    const float crackStep = std::exp(-1 / (s.crackTau * kRate)),
                bodyStep = std::exp(-1 / (s.bodyTau * kRate)),
                thumpStep = std::exp(-1 / (s.thumpTau * kRate)),
                tailStep = std::exp(-1 / (s.tailTau * kRate));
    const float sweepStep = std::exp(-1 / (0.01f * kRate));
    // The thump starts at 2.5 times its pitch and settles with a 10 ms tau: 110 Hz begins at 275
    // Hz and is near 171 Hz after 10 ms.
    float phase = 0, sweep = 1.5f;
    for (size_t i = 0; i < out.size(); ++i) {
        // The crack and body filter the same noise sample, while the tail draws its own below.
        // Adding or reordering draws changes the sound of every shot.
        float w = noise.bipolar();
        phase += s.thumpHz * (1 + sweep) / kRate;
        sweep *= sweepStep;
        // The phase counts turns, not radians; keeping only its fraction stops it from growing and
        // losing precision.
        phase -= std::floor(phase);
        float v = crackFilter.highpass(w) * crack + bodyFilter.lowpass(w) * body +
                  std::sin(2 * engine::kPi * phase) * thump +
                  tail2.lowpass(tail1.lowpass(noise.bipolar())) * tail;
        // The sum can go well beyond 1; tanh bends it smoothly into -1..1 instead of clipping it
        // hard.
        out[i] = std::tanh(v * 1.5f); // a little saturation for weight
        crack *= crackStep, body *= bodyStep, thump *= thumpStep, tail *= tailStep;
    }
    // Clicks are added after the saturation, so the blast doesn't squash them. With two, they
    // start at 0.06 and 0.09 s with 3000 and 3600 Hz, on the seeds that follow the shot's own.
    for (int k = 0; k < s.boltClicks; ++k)
        place(out, noiseHit(0.03f, 3000 + 600 * float(k), 8, 0.004f, s.seed + uint32_t(k) + 1),
              0.06f + 0.03f * float(k), 0.35f, false);
    // Much shorter than the other effects' fades, since a longer one would dull the crack, whose
    // tau is as short as 3 ms.
    fadeEdges(out, 0.0005f);
    return out;
}

// Indexed by weapon number, as kWeaponIds is in recipes(), so the rows have to keep that order.
const Shot kShots[kWeaponCount] = {
    // ak47: a full rifle crack with a mid body.
    {0.5f, 2500, 0.006f, 1.0f, 2500, 0.05f, 0.9f, 110, 0.05f, 0.8f, 900, 0.18f, 0.25f, 0, 71},
    // m4: tighter and brighter.
    {0.45f, 3500, 0.004f, 1.0f, 3500, 0.035f, 0.7f, 140, 0.035f, 0.6f, 1200, 0.15f, 0.2f, 0, 72},
    // sniper: a deep boom rolling away.
    {1.4f, 2000, 0.008f, 1.0f, 1800, 0.09f, 1.0f, 70, 0.12f, 1.0f, 500, 0.6f, 0.35f, 0, 73},
    // shotgun: a thick blast.
    {0.9f, 1500, 0.01f, 0.8f, 1500, 0.12f, 1.2f, 85, 0.09f, 1.0f, 700, 0.35f, 0.3f, 0, 74},
    // mp5: a short snap and the bolt's rattle.
    {0.22f, 4000, 0.003f, 0.7f, 4000, 0.02f, 0.5f, 180, 0.02f, 0.4f, 2000, 0.06f, 0.12f, 2, 75},
};

Samples makeGunshot(int weapon) {
    return normalized(renderShot(kShots[weapon]), kShotPeak);
}

// Magazine out, magazine in, bolt pulled and released.
Samples makeReload(int frames) {
    Samples out(static_cast<size_t>(frames));
    // Magazine out at 0.05 s with a slide at 0.12 s, magazine in at 0.55 s, bolt pulled at 0.82 s
    // and released at 0.95 s. The thumps at 0.55 and 0.95 s give weight to the two impacts.
    place(out, noiseHit(0.05f, 2600, 8, 0.006f, 81), 0.05f, 0.6f, false);
    place(out, noiseHit(0.12f, 1200, 1.5f, 0.04f, 82), 0.12f, 0.3f, false);
    place(out, kick(0.08f, 180, 90, 0.02f), 0.55f, 0.7f, false);
    place(out, noiseHit(0.06f, 1800, 4, 0.01f, 83), 0.55f, 0.8f, false);
    place(out, noiseHit(0.1f, 2200, 2, 0.03f, 84), 0.82f, 0.4f, false);
    place(out, noiseHit(0.06f, 3200, 6, 0.008f, 85), 0.95f, 1.0f, false);
    place(out, kick(0.06f, 250, 120, 0.015f), 0.95f, 0.5f, false);
    fadeEdges(out, 0.005f);
    return normalized(std::move(out), kEffectPeak);
}

Samples makeEmptyClick(int frames) {
    Samples out(static_cast<size_t>(frames));
    // Two narrow clicks 22 ms apart, the second higher and softer.
    place(out, noiseHit(0.04f, 3000, 10, 0.004f, 91), 0, 1.0f, false);
    place(out, noiseHit(0.04f, 4200, 10, 0.003f, 92), 0.022f, 0.5f, false);
    fadeEdges(out, 0.002f);
    return normalized(std::move(out), 0.7f);
}

// --- Hit feedback ------------------------------------------------------------------------------

// A short bright tick: a landed shot, heard over the gun.
Samples makeHitTick(int frames) {
    Samples out(static_cast<size_t>(frames));
    place(out, bell(2400, 0.05f, 0.012f), 0, 1.0f, false);
    place(out, noiseHit(0.03f, 6000, 3, 0.004f, 101), 0, 0.6f, false);
    fadeEdges(out, 0.002f);
    return normalized(std::move(out), kEffectPeak);
}

// A falling pair of bells over a thump: the zombie is down.
Samples makeKillConfirm(int frames) {
    Samples out(static_cast<size_t>(frames));
    place(out, kick(0.12f, 160, 60, 0.04f), 0, 0.8f, false);
    // The second bell is seven semitones lower, 70 ms later and louder, the reverse of the rising
    // coin sound.
    place(out, bell(noteHz(88), 0.2f, 0.05f), 0, 0.7f, false);
    place(out, bell(noteHz(81), 0.25f, 0.07f), 0.07f, 0.9f, false);
    fadeEdges(out, 0.003f);
    return normalized(std::move(out), kEffectPeak);
}

// The blade cutting the air: a noise swish rising and falling.
Samples makeBladeSwing(int frames) {
    Samples out(static_cast<size_t>(frames));
    // Three overlapping hits at 0, 0.04 and 0.09 s, each higher than the last, with the middle one
    // loudest, give the rise and fall.
    place(out, noiseHit(0.12f, 1400, 1.5f, 0.05f, 111), 0, 0.6f, false);
    place(out, noiseHit(0.14f, 2600, 2.0f, 0.06f, 112), 0.04f, 0.8f, false);
    place(out, noiseHit(0.1f, 4200, 2.5f, 0.03f, 113), 0.09f, 0.4f, false);
    fadeEdges(out, 0.01f);
    return normalized(std::move(out), kEffectPeak);
}

// --- The bank ----------------------------------------------------------------------------------

/// Where each clip sits in the bank; the bank makes them in this order, the menus' first.
enum Slot : size_t {
    kClick,
    kMenuMusic,
    kCoinTick,
    kLevelSelectionMusic,
    kGameplayMusic,
    kGunshots,
    // A group with variants takes as many slots as it has members, and the next name starts after
    // them. With five weapons the gunshots hold slots 5 to 9 and this is 10.
    kReload = kGunshots + kWeaponCount,
    kEmptyClick,
    kFootsteps,
    kZombieGroans = kFootsteps + kFootstepVariants,
    kRunnerGroans = kZombieGroans + kZombieGroanVariants,
    kBruteGroans = kRunnerGroans + kRunnerGroanVariants,
    kZombieStrike = kBruteGroans + kBruteGroanVariants,
    kZombieDeath,
    kPlayerPain,
    kLevelCompleteSting,
    kLevelFailedSting,
    kHitTick,
    kKillConfirm,
    kBladeSwing,
    kHeadShot,
    kSlots
};

/// A recipe for a clip of fixed length, rendered into a buffer of that many samples.
SoundBank::Recipe fixed(std::string name, float seconds, Samples (*make)(int frames)) {
    // The same frame count is promised to the bank and captured for the maker, so the buffer's
    // size can't differ from the promise.
    const int frames = samplesOf(seconds);
    return {std::move(name), size_t(frames), [make, frames] { return make(frames); }};
}

/// A recipe for variant `i` of a clip whose length is in its parameters.
SoundBank::Recipe variant(std::string name, float seconds, Samples (*make)(int), int i) {
    // `seconds` has to be the value that the maker itself uses for variant `i`, since the maker
    // gets no frame count. The name ends in the number, as in "footstep.0".
    return {std::move(name) + "." + std::to_string(i), size_t(samplesOf(seconds)),
            [make, i] { return make(i); }};
}

std::vector<SoundBank::Recipe> recipes() {
    // Starts with an empty recipe in every slot. A new Slot has to be filled in below too, because
    // calling an empty `render` throws.
    std::vector<SoundBank::Recipe> r(kSlots);
    r[kClick] = fixed("click", 0.06f, makeClick);
    r[kMenuMusic] = fixed("menuMusic", kMenuMusicSeconds, makeMenuMusic);
    r[kCoinTick] = fixed("coinTick", 0.22f, makeCoinTick);
    r[kLevelSelectionMusic] =
        fixed("levelSelectionMusic", kSelectionMusicSeconds, makeLevelSelectionMusic);
    r[kGameplayMusic] = fixed("gameplayMusic", kGameplayMusicSeconds, makeGameplayMusic);
    // Not made with variant(), because the name ends in the weapon's id instead of its number.
    for (int i = 0; i < kWeaponCount; ++i)
        r[kGunshots + size_t(i)] = {"gunshot." + std::string(kWeaponIds[size_t(i)]),
                                    size_t(samplesOf(kShots[i].seconds)),
                                    [i] { return makeGunshot(i); }};
    r[kReload] = fixed("reload", 1.1f, makeReload);
    r[kEmptyClick] = fixed("emptyClick", 0.08f, makeEmptyClick);
    for (int i = 0; i < kFootstepVariants; ++i)
        r[kFootsteps + size_t(i)] = variant("footstep", kFootstepSeconds, makeFootstep, i);
    for (int i = 0; i < kZombieGroanVariants; ++i)
        r[kZombieGroans + size_t(i)] = variant("zombieGroan", kGroans[i].seconds, makeGroan, i);
    for (int i = 0; i < kRunnerGroanVariants; ++i)
        r[kRunnerGroans + size_t(i)] =
            variant("runnerGroan", kRunnerVoices[i].seconds, makeRunnerGroan, i);
    for (int i = 0; i < kBruteGroanVariants; ++i)
        r[kBruteGroans + size_t(i)] =
            variant("bruteGroan", kBruteVoices[i].seconds, makeBruteGroan, i);
    r[kZombieStrike] = fixed("zombieStrike", 0.42f, makeZombieStrike);
    r[kZombieDeath] = fixed("zombieDeath", 1.7f, makeZombieDeath);
    r[kPlayerPain] = {"playerPain", size_t(samplesOf(kPain.seconds)), makePlayerPain};
    r[kLevelCompleteSting] = fixed("levelCompleteSting", 2.4f, makeLevelCompleteSting);
    r[kLevelFailedSting] = fixed("levelFailedSting", 2.6f, makeLevelFailedSting);
    r[kHitTick] = fixed("hitTick", 0.07f, makeHitTick);
    r[kKillConfirm] = fixed("killConfirm", 0.36f, makeKillConfirm);
    r[kBladeSwing] = fixed("bladeSwing", 0.28f, makeBladeSwing);
    r[kHeadShot] = fixed("headShot", 0.2f, makeHeadShot);
    return r;
}

ClipPtr from(size_t slot) {
    // Built once, by the first call for any sound, even if several threads arrive together. It is
    // destroyed at program exit, which waits for a clip still being rendered.
    static SoundBank bank(recipes());
    return bank.clip(slot);
}

int wrapVariant(int variant, int count) {
    // The remainder of a negative number is negative in C++, so `count` is added before taking it
    // again: with 4 variants, -1 gives 3 and 5 gives 1. `count` must be positive.
    return ((variant % count) + count) % count;
}

} // namespace

ClipPtr menuMusic() {
    return from(kMenuMusic);
}
ClipPtr levelSelectionMusic() {
    return from(kLevelSelectionMusic);
}
ClipPtr gameplayMusic() {
    return from(kGameplayMusic);
}
ClipPtr click() {
    return from(kClick);
}
ClipPtr coinTick() {
    return from(kCoinTick);
}
ClipPtr levelCompleteSting() {
    return from(kLevelCompleteSting);
}
ClipPtr levelFailedSting() {
    return from(kLevelFailedSting);
}
ClipPtr zombieGroan(int variant) {
    return from(kZombieGroans + size_t(wrapVariant(variant, kZombieGroanVariants)));
}
ClipPtr runnerGroan(int variant) {
    return from(kRunnerGroans + size_t(wrapVariant(variant, kRunnerGroanVariants)));
}
ClipPtr bruteGroan(int variant) {
    return from(kBruteGroans + size_t(wrapVariant(variant, kBruteGroanVariants)));
}
ClipPtr headShot() {
    return from(kHeadShot);
}
ClipPtr zombieDeath() {
    return from(kZombieDeath);
}
ClipPtr zombieStrike() {
    return from(kZombieStrike);
}
ClipPtr playerPain() {
    return from(kPlayerPain);
}
ClipPtr footstep(int variant) {
    return from(kFootsteps + size_t(wrapVariant(variant, kFootstepVariants)));
}

ClipPtr gunshot(int weapon) {
    // Variants wrap around, but a wrong weapon number is reported and replaced, as wrapping would
    // quietly play another gun's shot.
    if (weapon < 0 || weapon >= kWeaponCount) {
        engine::Log::error("gunshot: no weapon ", weapon, " (weapons are 0 to ", kWeaponCount - 1,
                           "); using weapon 0");
        weapon = 0;
    }
    return from(kGunshots + size_t(weapon));
}

ClipPtr reload() {
    return from(kReload);
}
ClipPtr emptyClick() {
    return from(kEmptyClick);
}
ClipPtr hitTick() {
    return from(kHitTick);
}
ClipPtr killConfirm() {
    return from(kKillConfirm);
}
ClipPtr bladeSwing() {
    return from(kBladeSwing);
}

std::vector<ClipPtr> allSounds() {
    std::vector<ClipPtr> all;
    // Follows slot order, with each variant in its own entry. If this is the first use of the
    // bank, it also starts the rendering.
    for (size_t slot = 0; slot < kSlots; ++slot)
        all.push_back(from(slot));
    return all;
}

} // namespace content
