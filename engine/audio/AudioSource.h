#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Plays clips from an object. Play positions advance on real time whether or not a device
/// is listening, so what is playing is known in headless runs too.
class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";
    static void reflect(TypeBuilder<AudioSource>& t) {
        t.extends<Component>()
            .field("volume", &AudioSource::volume)
            .field("pitch", &AudioSource::pitch)
            .field("loop", &AudioSource::loop)
            .field("mute", &AudioSource::mute)
            .field("music", &AudioSource::music);
    }

    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    /// Background music: mixed under the effects, and dipped while they sound.
    bool music = false;
    float spatialBlend = 0; // 0: flat, 1: fully positional
    float minDistance = 1;
    float maxDistance = 50;

    /// A one-shot voice mixed over the source's own clip.
    struct Voice {
        ClipPtr clip;
        float volume;
        float position; // seconds
        std::uint64_t id;
    };

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(ClipPtr oneShot, float volumeScale = 1);
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const { return position_; }
    void setTime(float seconds) { position_ = seconds; }
    /// Changes every Play, so a listener can tell a restart from a continuing play.
    std::uint64_t playId() const { return playId_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

    /// Advances the play positions by real seconds; the audio system calls it once a frame.
    void advance(float seconds, bool listenerPaused);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    std::uint64_t playId_ = 0;
    std::vector<Voice> oneShots_;
};

/// The global pause of all game sound and the pass that advances every source.
class AudioListener {
public:
    static bool pause();
    static void setPause(bool paused);
    static float volume();
    static void setVolume(float volume);
};

/// The engine's sound state: the global pause, the master volume and the sources that can play
/// (active and enabled), kept as a list so no frame has to search the world for them.
struct AudioState {
    bool paused = false;
    float volume = 1;
    std::uint64_t nextVoiceId = 1;
    const std::vector<AudioSource*>& sources() const { return sources_; }
    void add(AudioSource& source) { sources_.push_back(&source); }
    void remove(AudioSource& source) { std::erase(sources_, &source); }
    void advance(float seconds);

private:
    std::vector<AudioSource*> sources_;
};

/// The running engine's sound state. Defined with the engine, in engine/runtime/.
AudioState& currentAudio();

} // namespace engine
