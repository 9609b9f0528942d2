#include "frontend/audio/SoundSync.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraPick.h"
#include "engine/runtime/Engine.h"

#include <set>

namespace frontend {

namespace {

/// A pitch the mixer holds still and silent at: how a paused source keeps its place.
constexpr float kHeldPitch = 0;

} // namespace

SoundSync::~SoundSync() {
    stopAll();
}

void SoundSync::update(engine::Engine& engine) {
    ++frame_;
    engine::AudioState& audio = engine.audio();
    if (paused_ != audio.paused) {
        audio.paused ? mixer_.pauseAll() : mixer_.resumeAll();
        paused_ = audio.paused;
    }
    if (volume_ != audio.volume) {
        mixer_.setMasterVolume(audio.volume * masterScale_);
        volume_ = audio.volume;
    }
    followListener(engine);
    for (engine::AudioSource* source : engine.audio().sources()) {
        auto [it, fresh] = sources_.try_emplace(source->life().get());
        if (fresh)
            it->second.source = source;
        it->second.frame = frame_;
        follow(it->second, *source, audio.paused);
    }
    // Sources that were destroyed, disabled or deactivated fall silent.
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        stop(it->second);
        it = sources_.erase(it);
    }
}

void SoundSync::stopAll() {
    for (auto& [life, t] : sources_)
        stop(t);
    sources_.clear();
}

void SoundSync::followListener(engine::Engine& engine) {
    if (engine::Camera* camera = engine::drawnCamera(engine.world())) {
        const engine::Transform& t = camera->transform();
        mixer_.setListener(t.position(), t.rotation());
    }
}

void SoundSync::follow(Tracked& t, const engine::AudioSource& source, bool listenerPaused) {
    followClip(t, source, listenerPaused);
    followOneShots(t, source);
}

bool SoundSync::clipPlaying(const Tracked& t, const engine::AudioSource& source,
                            bool listenerPaused) {
    if (!source.clip)
        return false;
    if (source.isPaused())
        return true;
    if (source.oneShots().empty())
        return source.isPlaying();
    // One-shots make isPlaying true on their own, so the clip's own state is read from its
    // play position: a playing clip has moved on by the end of the frame unless something
    // holds it still.
    if (source.playId() != t.playId)
        return source.time() > 0 || listenerPaused || source.pitch <= 0;
    bool held = source.pitch <= 0 || (listenerPaused && !source.ignoreListenerPause);
    return t.clipPlaying && (source.time() > 0 || held);
}

void SoundSync::followClip(Tracked& t, const engine::AudioSource& source, bool listenerPaused) {
    bool playing = clipPlaying(t, source, listenerPaused);
    bool restarted = source.playId() != t.playId;
    t.playId = source.playId();
    t.clipPlaying = playing;
    if (!playing || restarted) {
        if (t.clipVoice != kNoVoice)
            mixer_.stop(t.clipVoice);
        t.clipVoice = kNoVoice;
    }
    if (!playing)
        return;
    VoiceSettings settings = settingsOf(source, 1);
    settings.loop = source.loop;
    if (source.isPaused())
        settings.pitch = kHeldPitch;
    if (t.clipVoice == kNoVoice) {
        // Only a fresh Play starts the clip; one that ended in the mixer first stays ended.
        if (restarted)
            t.clipVoice = mixer_.play(source.clip, settings, source.time());
        return;
    }
    mixer_.update(t.clipVoice, settings);
}

void SoundSync::followOneShots(Tracked& t, const engine::AudioSource& source) {
    std::set<std::uint64_t> live;
    for (const engine::AudioSource::Voice& v : source.oneShots()) {
        live.insert(v.id);
        VoiceSettings settings = settingsOf(source, v.volume);
        auto it = t.oneShots.find(v.id);
        if (it == t.oneShots.end())
            t.oneShots[v.id] = mixer_.play(v.clip, settings, v.position);
        else if (it->second != kNoVoice)
            mixer_.update(it->second, settings);
    }
    for (auto it = t.oneShots.begin(); it != t.oneShots.end();) {
        if (live.contains(it->first)) {
            ++it;
            continue;
        }
        // The engine drops a one-shot once its time is up; the mixer's voice ends by itself
        // then, or is cut here when the source cleared it early.
        if (it->second != kNoVoice && mixer_.isPlaying(it->second))
            mixer_.stop(it->second);
        it = t.oneShots.erase(it);
    }
}

VoiceSettings SoundSync::settingsOf(const engine::AudioSource& source, float volumeScale) {
    VoiceSettings s;
    s.volume = source.mute ? 0 : source.volume * volumeScale;
    s.pitch = source.pitch;
    s.ignorePause = source.ignoreListenerPause;
    s.bus = source.music ? Bus::Music : Bus::Effects;
    if (source.spatialBlend > 0) {
        SpatialSettings spatial;
        spatial.position = source.transform().position();
        spatial.blend = engine::clamp01(source.spatialBlend);
        spatial.minDistance = source.minDistance;
        spatial.maxDistance = source.maxDistance;
        s.spatial = spatial;
    }
    return s;
}

void SoundSync::stop(Tracked& t) {
    if (t.clipVoice != kNoVoice)
        mixer_.stop(t.clipVoice);
    t.clipVoice = kNoVoice;
    for (auto& [id, voice] : t.oneShots)
        if (voice != kNoVoice)
            mixer_.stop(voice);
    t.oneShots.clear();
}

} // namespace frontend
