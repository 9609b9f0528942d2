#pragma once

#include "engine/audio/AudioClip.h"
#include "frontend/audio/Limiter.h"
#include "frontend/audio/MusicDucker.h"
#include "frontend/audio/VoiceSettings.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace frontend {

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

/// Our own mixer on SDL's audio device: voices play shared mono clips with volume, pitch,
/// loop, pan and distance rolloff into 44.1 kHz stereo floats, through a peak limiter. Music
/// voices go on their own bus, set under the effects and dipped while they sound.
///
/// The main thread only queues commands; the audio callback takes the whole queue in one swap
/// under a short lock, applies it and mixes. What the callback last saw (which voices play and
/// where they are) comes back the same way. Clips that finish are released on the main thread.
///
/// Without `open` nothing mixes until `mix` is called by hand (tests, offline rendering). When
/// the device cannot be opened the mixer is silent: commands are dropped and play returns
/// kNoVoice.
///
/// A clip may start before its samples are there (they are made on another thread): its voice
/// keeps time in silence, as if playing, and fades in where it has got to once they come; a
/// one-shot whose samples come too late has ended unheard.
class Mixer {
public:
    static constexpr int kSampleRate = engine::AudioClip::kSampleRate;
    static constexpr int kChannels = 2;
    static constexpr size_t kMaxVoices = 64;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the default output device; false (logged once) leaves the mixer silent.
    bool open();
    bool isOpen() const { return device_ != 0; }
    bool isSilent() const { return silent_; }
    /// Gives the output device back to the system (the app went to the background); voices
    /// keep their places and commands still take effect. `open` takes it again.
    void release();
    bool released() const { return released_; }

    /// Starts `clip` at `startSeconds`; kNoVoice for an empty clip or a silent mixer.
    VoiceId play(engine::ClipPtr clip, const VoiceSettings& settings, float startSeconds = 0);
    void update(VoiceId voice, const VoiceSettings& settings);
    void stop(VoiceId voice);
    void stopAll();
    void setListener(engine::Vec3 position, engine::Quat rotation);
    void setMasterVolume(float volume);
    /// Holds every voice where it is (except those that ignore the pause) until resumed.
    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }

    /// True from `play` until the voice ends or is stopped.
    bool isPlaying(VoiceId voice) const;
    /// Play position in seconds as the audio thread last reported it.
    float position(VoiceId voice) const;
    /// Voices refused because kMaxVoices were already playing.
    int droppedVoices() const { return dropped_.load(); }

    /// Mixes `frames` stereo frames into `out` (interleaved, overwritten). The audio callback
    /// calls this; call it yourself only when no device is open.
    void mix(float* out, int frames);

private:
    enum class Op { Play, Update, Stop, StopAll, Listener, Master, Pause };
    struct Command {
        Op op;
        uint64_t sequence = 0;
        VoiceId voice = kNoVoice;
        engine::ClipPtr clip{};
        VoiceSettings settings{};
        double start = 0; // samples
        Listener listener{};
        float value = 0;
    };
    struct Voice {
        VoiceId id;
        engine::ClipPtr clip;
        VoiceSettings settings;
        double position; // samples
        StereoGain gain;
        bool started = false; // gains ramp from the previous block once it has played
    };
    struct Reported {
        VoiceId id;
        double position;
    };
    struct Requested {
        uint64_t sequence; // of the play command
        bool stopped;
    };

    static void callback(void* self, std::uint8_t* stream, int bytes);
    void submit(Command command);
    void setPaused(bool paused);
    void apply(Command& command);
    void retire(Voice& voice);
    /// Mixes one voice; false once it has ended.
    bool render(Voice& voice, float* out, int frames);
    /// A voice whose clip has no samples yet keeps time in silence, and ends if its time is up
    /// before they come; false once it has ended.
    bool wait(Voice& voice, int frames);
    void report();
    void releaseRetired();
    void forgetEnded();

    std::uint32_t device_ = 0; // SDL_AudioDeviceID
    bool silent_ = false;
    bool released_ = false;

    // Main thread.
    VoiceId nextVoice_ = 1;
    uint64_t sequence_ = 0;
    std::unordered_map<VoiceId, Requested> requested_;
    std::atomic<int> dropped_{0};
    int droppedLogged_ = 0;

    // Shared, under mutex_: commands in, finished clips out.
    std::mutex mutex_;
    std::vector<Command> pending_;
    std::vector<engine::ClipPtr> retiredOut_;

    // Shared, under statusMutex_: what the audio thread last reported.
    mutable std::mutex statusMutex_;
    std::vector<Reported> reported_;
    uint64_t applied_ = 0;

    // Audio thread.
    std::vector<Command> inbox_;
    std::vector<Voice> voices_;
    std::vector<engine::ClipPtr> retired_;
    Listener listener_;
    float master_ = 1;
    Limiter limiter_{kSampleRate};
    MusicDucker ducker_{kSampleRate};
    std::vector<float> music_; // the music bus's block
    bool paused_ = false;
    uint64_t appliedLocal_ = 0;
};

} // namespace frontend
