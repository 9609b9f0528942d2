/*
 * Forwards to shared audio: clicks go through the sound manager, while the pause acts on the
 * global listener.
 */
#include "game/level/LevelFeedback.h"

#include "engine/audio/AudioSource.h"
#include "game/sound/AudioClipsSource.h"
#include "game/sound/SoundManager.h"

namespace level_feedback {

void click() {
    SoundManager::Instance()->PlayEffect(AudioClipsSource::Instance->PlayButtonClick);
}

void audioPause(bool paused) {
    engine::AudioListener::setPause(paused);
}

} // namespace level_feedback
