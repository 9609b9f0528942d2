/*
 * Keeps the play state of sounds as positions in seconds, without touching a sample. Enabling a
 * source lists it in the shared AudioState, whose advance moves the listed sources on; disabling
 * takes it off and ends its playback. A source's own clip and its one-shot voices run side by
 * side, so Stop and Pause leave the voices sounding. The listener's statics read and write that
 * same shared state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnEnable() {
    currentAudio().add(*this);
}

void AudioSource::OnDisable() {
    currentAudio().remove(*this);
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled())
        return;
    playing_ = clip != nullptr;
    paused_ = false;
    position_ = 0;
    ++playId_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::Pause() {
    if (playing_)
        paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(ClipPtr oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled())
        return;
    oneShots_.push_back({std::move(oneShot), volumeScale, 0, currentAudio().nextVoiceId++});
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::advance(float seconds, bool listenerPaused) {
    if (listenerPaused && !ignoreListenerPause)
        return;
    if (playing_ && !paused_ && clip) {
        // A negative pitch counts as 0, so the position stands still rather than running
        // backwards.
        position_ += seconds * std::max(pitch, 0.0f);
        float length = clip->length();
        if (position_ >= length) {
            // Wrapping keeps the overshoot: in a 2 s clip, 1.9 plus 0.3 gives 2.2 and goes on from
            // 0.2. An empty clip stops even when looping, since fmod by 0 would give NaN.
            if (loop && length > 0)
                position_ = std::fmod(position_, length);
            else
                Stop();
        }
    }
    for (auto& v : oneShots_)
        v.position += seconds * std::max(pitch, 0.0f);
    std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->length(); });
}

void AudioState::advance(float seconds) {
    for (AudioSource* s : sources_)
        s->advance(seconds, paused);
}

bool AudioListener::pause() {
    return currentAudio().paused;
}
void AudioListener::setPause(bool paused) {
    currentAudio().paused = paused;
}
float AudioListener::volume() {
    return currentAudio().volume;
}
void AudioListener::setVolume(float volume) {
    currentAudio().volume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
