#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Mono PCM samples in [-1, 1]; clips are shared and never change once made.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<float> samples;
    float length() const { return float(samples.size()) / kSampleRate; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
