#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "frontend/audio/Mixer.h"

#include <cstdint>
#include <map>
#include <optional>

namespace engine {
class Engine;
}

namespace frontend {

/// Makes the engine's audio sources audible: once a frame it starts, updates and stops mixer
/// voices so that they follow every source's clip, one-shots, settings and pauses, and puts
/// the listener at the drawn camera.
class SoundSync {
public:
    /// `masterScale` scales the listener's volume: 0 runs everything silently (screenshots,
    /// which run faster than real time).
    explicit SoundSync(Mixer& mixer, float masterScale = 1)
        : mixer_(mixer), masterScale_(masterScale) {}
    ~SoundSync();
    SoundSync(const SoundSync&) = delete;
    SoundSync& operator=(const SoundSync&) = delete;

    /// Call after each engine frame.
    void update(engine::Engine& engine);
    /// Stops every voice this has started.
    void stopAll();

    size_t trackedSources() const { return sources_.size(); }

private:
    struct Tracked {
        engine::Ref<engine::AudioSource> source;
        VoiceId clipVoice = kNoVoice;
        std::uint64_t playId = 0;
        bool clipPlaying = false;
        std::map<std::uint64_t, VoiceId> oneShots; // by the engine's one-shot id
        std::uint64_t frame = 0;
    };

    void follow(Tracked& t, const engine::AudioSource& source, bool listenerPaused);
    void followClip(Tracked& t, const engine::AudioSource& source, bool listenerPaused);
    void followOneShots(Tracked& t, const engine::AudioSource& source);
    static bool clipPlaying(const Tracked& t, const engine::AudioSource& source,
                            bool listenerPaused);
    static VoiceSettings settingsOf(const engine::AudioSource& source, float volumeScale);
    void stop(Tracked& t);
    void followListener(engine::Engine& engine);

    Mixer& mixer_;
    float masterScale_;
    std::map<const engine::Life*, Tracked> sources_;
    std::uint64_t frame_ = 0;
    std::optional<bool> paused_;
    std::optional<float> volume_;
};

} // namespace frontend
