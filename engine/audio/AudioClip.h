#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Mono PCM samples in [-1, 1], shared and never changed once there. A clip's length is fixed
/// when it is made, so playing it (positions, ends, loops) never waits on the samples; those
/// may come later from another thread, and `ready` tells whether they have.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// A clip whose samples are there at once.
    AudioClip(std::string name, std::vector<float> samples);
    /// A clip of `frames` samples that `deliver` hands over later.
    static std::shared_ptr<AudioClip> promise(std::string name, std::size_t frames);

    const std::string name;

    std::size_t frames() const { return frames_; }
    float length() const { return float(frames_) / kSampleRate; }
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    /// The samples, waiting for them if they are still to come. A thread that must not wait
    /// (the audio callback) asks `ready` first.
    const std::vector<float>& samples() const;
    /// Hands over a promised clip's samples, once. Samples of another length than promised are
    /// an error: they are cut or padded with silence to the promised length.
    void deliver(std::vector<float> samples);

private:
    AudioClip(std::string name, std::size_t frames);

    std::size_t frames_;
    std::vector<float> samples_;
    std::atomic<bool> ready_{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
