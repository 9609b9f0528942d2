#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

/// The settings reached from a level's pause panel: the sound switches, the display choices and
/// the CONTROLS page, over the pause. The level stays paused behind them; what was changed is
/// put to the player when the panel closes, so the level resumes with it.
class PauseSettings : public engine::Component {
public:
    static constexpr const char* kTypeName = "PauseSettings";
    static void reflect(engine::TypeBuilder<PauseSettings>& t);

    engine::Ref<engine::GameObject> SettingPanel;
    /// The CONTROLS page, closed with the settings.
    engine::Ref<engine::GameObject> ControlsPanel;
    engine::Ref<engine::Button> MusicButton;
    engine::Ref<engine::Button> MusicButtonDisable;
    engine::Ref<engine::Button> EffectsButton;
    engine::Ref<engine::Button> EffectButtonDisable;

    void OpenSettings();
    void CloseSettings();
    void MusicEnable();
    void EffectsEnable();

private:
    void showSound();
    static void applyToPlayer();
};
