/*
 * Runs the settings panel over a paused level. Opening it and pressing either sound switch end in
 * the same refresh, which reads the state back from MenuSound, so this class keeps no copy of its
 * own. Closing hides the panels and then hands freshly loaded ShooterSettings to the cameras and
 * players of the current world.
 */
#include "game/menus/PauseSettings.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/menus/MenuSound.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/ShooterSettings.h"

namespace {

// Two buttons stand for one switch: after this call exactly one of the pair is active.
void showPair(engine::Button& on, engine::Button& off, bool enabled) {
    on.gameObject().SetActive(enabled);
    off.gameObject().SetActive(!enabled);
}

} // namespace

void PauseSettings::reflect(engine::TypeBuilder<PauseSettings>& t) {
    t.extends<engine::Component>()
        .field("SettingPanel", &PauseSettings::SettingPanel)
        .field("ControlsPanel", &PauseSettings::ControlsPanel)
        .field("MusicButton", &PauseSettings::MusicButton)
        .field("MusicButtonDisable", &PauseSettings::MusicButtonDisable)
        .field("EffectsButton", &PauseSettings::EffectsButton)
        .field("EffectButtonDisable", &PauseSettings::EffectButtonDisable)
        .op("OpenSettings", &PauseSettings::OpenSettings)
        .op("CloseSettings", &PauseSettings::CloseSettings)
        .op("MusicEnable", &PauseSettings::MusicEnable)
        .op("EffectsEnable", &PauseSettings::EffectsEnable);
}

void PauseSettings::OpenSettings() {
    MenuSound::click();
    // Set before the panel is shown, so it opens with buttons that match MenuSound.
    showSound();
    SettingPanel->SetActive(true);
}

void PauseSettings::CloseSettings() {
    MenuSound::click();
    // ControlsPanel may be left unset in the scene; SettingPanel is used unchecked and must be
    // set.
    if (ControlsPanel)
        ControlsPanel->SetActive(false);
    SettingPanel->SetActive(false);
    applyToPlayer();
}

void PauseSettings::MusicEnable() {
    MenuSound::setMusicEnabled(!MenuSound::musicEnabled());
    // Read again after the write, so the log and the buttons show what MenuSound holds, not what
    // was asked for.
    engine::Log::info("Music Status", MenuSound::musicEnabled() ? "True" : "False");
    showSound();
}

void PauseSettings::EffectsEnable() {
    MenuSound::setEffectsEnabled(!MenuSound::effectsEnabled());
    engine::Log::info("Effects Status", MenuSound::effectsEnabled() ? "True" : "False");
    showSound();
}

void PauseSettings::showSound() {
    showPair(*MusicButton, *MusicButtonDisable, MenuSound::musicEnabled());
    showPair(*EffectsButton, *EffectButtonDisable, MenuSound::effectsEnabled());
}

void PauseSettings::applyToPlayer() {
    // One load serves every object below, so cameras and players get the same values.
    ShooterSettings settings = ShooterSettings::load();
    engine::World& world = engine::currentWorld();
    for (CameraControl* camera : world.FindObjectsOfType<CameraControl>())
        camera->apply(settings);
    for (FPSPlayer* player : world.FindObjectsOfType<FPSPlayer>())
        player->vibrateOnHit = settings.vibration;
}
