#pragma once

namespace frontend {

/// Sets the music under the effects: the music bus plays at `kMusicLevel`, and while the
/// effects are loud (a shot, a hit, a blow) it dips further to `kDuckLevel` of that, coming
/// back smoothly a moment after they stop. Shots so stand well clear of the music.
class MusicDucker {
public:
    /// The music bus's level against the effects at default volumes (about -10.5 dB).
    static constexpr float kMusicLevel = 0.3f;
    /// The dip while effects sound (about -6 dB more).
    static constexpr float kDuckLevel = 0.5f;
    /// An effects sample above this (either channel) holds the dip.
    static constexpr float kThreshold = 0.05f;
    static constexpr float kAttackSeconds = 0.01f;
    static constexpr float kHoldSeconds = 0.15f;
    static constexpr float kReleaseSeconds = 0.35f;

    explicit MusicDucker(int sampleRate);

    /// Adds `music` to `effects` (both `frames` interleaved stereo frames), dipped by what
    /// `effects` holds.
    void mixInto(float* effects, const float* music, int frames);
    /// The dip now: 1 when the effects are quiet, down to kDuckLevel.
    float duck() const { return duck_; }

private:
    float attackStep_, releaseStep_;
    int holdFrames_;
    int held_ = 0;
    float duck_ = 1;
};

} // namespace frontend
