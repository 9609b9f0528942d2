/*
 * Turns calls on the main thread into numbered commands and plays them out in blocks on the audio
 * thread. Each block takes the queue, applies it in order, renders the voices into an effects or a
 * music bus, joins and limits the two, then reports positions and the last command number applied.
 * That number is how the main thread tells a voice that has not begun from one that has ended.
 * Clips travel back through a retired list, which is emptied on the next `play`.
 */
#include "frontend/audio/Mixer.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

constexpr int kDeviceFrames = 1024; // about 23 ms a callback
constexpr float kMinPitch = 0.001f;

} // namespace

// Reserved to the voice limit up front, so neither list has to grow on the audio thread.
Mixer::Mixer() {
    voices_.reserve(kMaxVoices);
    reported_.reserve(kMaxVoices);
}

// The device closes before any member goes, because the callback works on them.
Mixer::~Mixer() {
    if (device_) {
        SDL_CloseAudioDevice(device_); // returns once the callback has finished
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::release() {
    if (!device_)
        return;
    SDL_CloseAudioDevice(device_); // returns once the callback has finished
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    released_ = true;
    engine::Log::info("Audio output released");
}

bool Mixer::open() {
    if (device_)
        return true;
    released_ = false;
    // Commands queued before a failed open are dropped too, as nothing would take them.
    auto fail = [this](const std::string& why) {
        silent_ = true;
        std::lock_guard lock(mutex_);
        pending_.clear();
        engine::Log::warning("Audio output unavailable (", why, "); the game runs without sound");
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    want.callback = &Mixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants another format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        // Copied before the subsystem quits, since later SDL calls may replace the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    silent_ = false;
    // SDL opens a device paused; the callback starts running only from here.
    SDL_PauseAudioDevice(device_, 0);
    engine::Log::info("Audio: ", SDL_GetCurrentAudioDriver(), " output, ", kSampleRate,
                      " Hz stereo");
    return true;
}

void Mixer::callback(void* self, std::uint8_t* stream, int bytes) {
    // A callback of 8192 bytes is 1024 frames of two 4-byte floats.
    static_cast<Mixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                   bytes / int(sizeof(float) * kChannels));
}

// ---- main thread ----

void Mixer::submit(Command command) {
    // Numbers start at 1, so an applied number of 0 means nothing has been taken yet.
    command.sequence = ++sequence_;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(command));
    }
    // Without a device nothing takes the queue: it takes effect here, so it cannot pile up.
    if (released_) {
        // Zero frames write no samples and move no voice on, but the queue is applied and the
        // status reported.
        float none[kChannels];
        mix(none, 0);
    }
}

VoiceId Mixer::play(engine::ClipPtr clip, const VoiceSettings& settings, float startSeconds) {
    if (silent_ || !clip || clip->frames() == 0)
        return kNoVoice;
    // Housekeeping rides on `play`: finished clips and ended voices stay on the main thread's
    // books until the next one.
    releaseRetired();
    forgetEnded();
    // The count only grows, so the warning gives the difference: 5 dropped with 3 already logged
    // reports 2.
    if (int dropped = dropped_.load(); dropped > droppedLogged_) {
        engine::Log::warning("Audio: ", dropped - droppedLogged_, " sounds not played, ",
                             kMaxVoices, " were playing already");
        droppedLogged_ = dropped;
    }
    VoiceId id = nextVoice_++;
    // After the counter wraps round, 0 is skipped because it means no voice.
    if (nextVoice_ == kNoVoice)
        nextVoice_ = 1;
    Command c{Op::Play};
    c.voice = id;
    c.clip = std::move(clip);
    c.settings = settings;
    // Half a second becomes sample 22050; a negative start becomes 0.
    c.start = double(std::max(startSeconds, 0.0f)) * kSampleRate;
    submit(std::move(c));
    // `submit` has just given the play command this number; `isPlaying` and `forgetEnded` compare
    // it with the applied one.
    requested_[id] = {sequence_, false};
    return id;
}

void Mixer::update(VoiceId voice, const VoiceSettings& settings) {
    if (silent_ || !requested_.contains(voice))
        return;
    Command c{Op::Update};
    c.voice = voice;
    c.settings = settings;
    submit(std::move(c));
}

void Mixer::stop(VoiceId voice) {
    auto it = requested_.find(voice);
    if (silent_ || it == requested_.end())
        return;
    // Makes `isPlaying` false at once, before the audio thread has seen the command.
    it->second.stopped = true;
    Command c{Op::Stop};
    c.voice = voice;
    submit(std::move(c));
}

void Mixer::stopAll() {
    if (silent_)
        return;
    for (auto& [id, r] : requested_)
        r.stopped = true;
    submit(Command{Op::StopAll});
}

void Mixer::setListener(engine::Vec3 position, engine::Quat rotation) {
    if (silent_)
        return;
    // The right ear is the side the camera's view puts on the right of the screen.
    engine::Mat4 view = engine::Mat4::view(position, rotation);
    Command c{Op::Listener};
    c.listener = {position, {view.at(0, 0), view.at(0, 1), view.at(0, 2)}};
    submit(std::move(c));
}

void Mixer::setMasterVolume(float volume) {
    if (silent_)
        return;
    Command c{Op::Master};
    c.value = volume;
    submit(std::move(c));
}

void Mixer::setPaused(bool paused) {
    if (silent_)
        return;
    Command c{Op::Pause};
    c.value = paused ? 1.0f : 0.0f;
    submit(std::move(c));
}

// A voice refused for lack of room also reads as playing until its command is applied; after that
// it is missing from the report and reads as ended.
bool Mixer::isPlaying(VoiceId voice) const {
    auto it = requested_.find(voice);
    if (it == requested_.end() || it->second.stopped)
        return false;
    std::lock_guard lock(statusMutex_);
    if (it->second.sequence > applied_)
        return true; // the audio thread has not seen it yet
    return std::any_of(reported_.begin(), reported_.end(),
                       [voice](const Reported& r) { return r.id == voice; });
}

float Mixer::position(VoiceId voice) const {
    std::lock_guard lock(statusMutex_);
    for (const Reported& r : reported_)
        if (r.id == voice)
            return float(r.position / kSampleRate);
    return 0;
}

// Emptying the shared list also lets `mix` hand over its next batch.
void Mixer::releaseRetired() {
    std::vector<engine::ClipPtr> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(retiredOut_);
    }
    // `finished` lets go of the clips here, outside the lock and off the audio thread.
}

void Mixer::forgetEnded() {
    std::lock_guard lock(statusMutex_);
    std::erase_if(requested_, [&](const auto& entry) {
        // A play still in the queue is missing from the report as well, so without the number
        // check it would be forgotten before it began.
        return entry.second.sequence <= applied_ &&
               std::none_of(reported_.begin(), reported_.end(),
                            [&](const Reported& r) { return r.id == entry.first; });
    });
}

// ---- audio thread ----

void Mixer::apply(Command& c) {
    switch (c.op) {
    case Op::Play:
        if (voices_.size() >= kMaxVoices) {
            dropped_.fetch_add(1);
            // Even a refused clip goes back through the retired list, so its last reference is not
            // dropped on the audio thread.
            retired_.push_back(std::move(c.clip));
            return;
        }
        voices_.push_back({c.voice, std::move(c.clip), c.settings, c.start, {}, false});
        return;
    case Op::Update:
        // An id whose voice has already ended matches nothing, so a late update does no harm.
        for (Voice& v : voices_)
            if (v.id == c.voice)
                v.settings = c.settings;
        return;
    case Op::Stop:
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i].id == c.voice) {
                retire(voices_[i]);
                voices_.erase(voices_.begin() + long(i));
                return;
            }
        return;
    case Op::StopAll:
        for (Voice& v : voices_)
            retire(v);
        voices_.clear();
        return;
    case Op::Listener:
        listener_ = c.listener;
        return;
    case Op::Master:
        master_ = c.value;
        return;
    case Op::Pause:
        paused_ = c.value > 0;
        return;
    }
}

// Takes the clip out of the voice; the caller must then remove the voice, as `render` needs a
// clip.
void Mixer::retire(Voice& voice) {
    retired_.push_back(std::move(voice.clip));
}

bool Mixer::wait(Voice& v, int frames) {
    // The same steps as render, without the samples.
    const double length = double(v.clip->frames());
    if (v.position >= length) {
        if (!v.settings.loop)
            return false;
        v.position = std::fmod(v.position, length);
    }
    v.started = true;
    v.gain = {}; // the first block it sounds in fades in from silence
    float pitch = v.settings.pitch;
    if (pitch < kMinPitch)
        return true;
    // A loop of 1000 samples at position 900 and pitch 1 reaches 1924 after 1024 frames and wraps
    // to 924.
    v.position += double(pitch) * frames;
    if (v.position >= length) {
        if (!v.settings.loop) {
            v.position = length;
            return false;
        }
        v.position = std::fmod(v.position, length);
    }
    return true;
}

bool Mixer::render(Voice& v, float* out, int frames) {
    if (!v.clip->ready())
        return wait(v, frames);
    const std::vector<float>& samples = v.clip->samples();
    const double length = double(samples.size());
    bool loop = v.settings.loop;
    if (v.position >= length) {
        if (!loop)
            return false;
        v.position = std::fmod(v.position, length);
    }
    StereoGain target = voiceGain(v.settings, listener_, master_);
    // A voice's very first block has no earlier gain to ramp from and starts at its target.
    StereoGain from = v.started ? v.gain : target; // ramps changes over a block: no clicks
    v.started = true;
    v.gain = target;
    float pitch = v.settings.pitch;
    // The voice stays alive and in place without sounding. Negative pitches stop here too, so the
    // position never runs below sample 0.
    if (pitch < kMinPitch)
        return true;
    double pos = v.position;
    float step = 1.0f / float(frames);
    for (int f = 0; f < frames; ++f) {
        auto i0 = size_t(pos);
        float frac = float(pos - double(i0));
        float s0 = samples[i0];
        // Past the last sample a loop blends into its first one, and a one-shot into silence.
        float s1 = i0 + 1 < samples.size() ? samples[i0 + 1] : (loop ? samples[0] : 0.0f);
        // At position 10.25, between samples of 0.4 and 0.8, this gives 0.5.
        float s = s0 + (s1 - s0) * frac;
        // Runs from one step up to 1, so the block's last frame lands on the target gain.
        float t = float(f + 1) * step;
        out[2 * f] += s * (from.left + (target.left - from.left) * t);
        out[2 * f + 1] += s * (from.right + (target.right - from.right) * t);
        pos += pitch;
        if (pos >= length) {
            if (!loop) {
                v.position = length;
                return false;
            }
            // Keeps the overshoot so the loop stays in time: 100.25 in a clip of 100 samples goes
            // on from 0.25.
            pos = std::fmod(pos, length);
        }
    }
    v.position = pos;
    return true;
}

void Mixer::report() {
    std::unique_lock lock(statusMutex_, std::try_to_lock);
    if (!lock)
        return; // the main thread is reading; the next block reports instead
    reported_.clear();
    for (const Voice& v : voices_)
        reported_.push_back({v.id, v.position});
    // Changes under the same lock as the list, so a reader never sees a command counted as applied
    // without its effect on the voices.
    applied_ = appliedLocal_;
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + size_t(frames) * kChannels, 0.0f);
    music_.assign(size_t(frames) * kChannels, 0.0f);
    {
        std::lock_guard lock(mutex_);
        // `inbox_` was cleared by the last block, so the main thread gets an empty queue back.
        std::swap(inbox_, pending_);
        // If the main thread has not collected the last batch, the clips wait in `retired_` for a
        // later block.
        if (retiredOut_.empty())
            std::swap(retired_, retiredOut_);
    }
    for (Command& c : inbox_)
        apply(c);
    if (!inbox_.empty())
        appliedLocal_ = inbox_.back().sequence;
    inbox_.clear();

    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        bool held = paused_ && !v.settings.ignorePause;
        float* bus = v.settings.bus == Bus::Music ? music_.data() : out;
        // A held voice skips `render` altogether, so its position and gain stay as they were.
        if (held || render(v, bus, frames)) {
            ++i;
            continue;
        }
        retire(v);
        // The last voice fills the gap and `i` stays put, so the moved voice is still rendered in
        // this block.
        if (i + 1 != voices_.size())
            voices_[i] = std::move(voices_.back());
        voices_.pop_back();
    }
    // The order matters: the ducker must see the effects alone, and the limiter the sum of both
    // buses.
    ducker_.mixInto(out, music_.data(), frames);
    limiter_.process(out, frames);
    report();
}

} // namespace frontend
