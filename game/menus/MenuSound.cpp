/*
 * Forwards the menus' sound requests to the shared SoundManager and keeps no state of its own, so
 * each question is answered by the player itself.
 */
#include "game/menus/MenuSound.h"

#include "game/sound/SoundManager.h"

void MenuSound::click() {
    SoundManager::Instance()->PlayEffect(AudioClipsSource::Instance->PlayButtonClick);
}

// The caller names a member such as &AudioClipsSource::MainMenuClip, and the clip is read from the
// registry only at this point.
void MenuSound::playMusic(ClipField clip) {
    SoundManager::Instance()->PlayBackgroundMusic((*AudioClipsSource::Instance).*clip);
}

bool MenuSound::musicEnabled() {
    return SoundManager::Instance()->MusicEnabled();
}

bool MenuSound::effectsEnabled() {
    return SoundManager::Instance()->EffectsEnabled();
}

void MenuSound::setMusicEnabled(bool on) {
    SoundManager::Instance()->MusicEnabled(on);
}

void MenuSound::setEffectsEnabled(bool on) {
    SoundManager::Instance()->EffectsEnabled(on);
}
