/*
 * Holds a clip's samples, given at once or promised by length and delivered later, with ready_ as
 * the signal from the delivering thread to readers.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), frames_(samples.size()), samples_(std::move(samples)), ready_(true) {}

AudioClip::AudioClip(std::string name, std::size_t frames)
    : name(std::move(name)), frames_(frames) {}

std::shared_ptr<AudioClip> AudioClip::promise(std::string name, std::size_t frames) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames));
}

const std::vector<float>& AudioClip::samples() const {
    // Blocks until the samples are there; the acquire pairs with deliver()'s release, making them
    // visible to this thread.
    ready_.wait(false, std::memory_order_acquire);
    return samples_;
}

void AudioClip::deliver(std::vector<float> samples) {
    if (ready()) {
        Log::error("Audio clip ", name, ": samples delivered twice; the first stay");
        return;
    }
    if (samples.size() != frames_) {
        Log::error("Audio clip ", name, ": ", samples.size(), " samples delivered for ", frames_,
                   " promised; cut or padded to the promised length");
        // Padding is zeros: 900 delivered for 1000 promised gain 100 silent samples.
        samples.resize(frames_);
    }
    // Must precede the store to ready_, or a reader could see the vector half moved.
    samples_ = std::move(samples);
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

} // namespace engine
