#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/ShooterSettings.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

/// The controls page of the settings: look sensitivity for mouse and touch, inverted look,
/// field of view, vibration on hit and aim assist. Every change is written to the store at once
/// and shown on the page; the level's camera and player take the stored values when they start.
class ControlSettingsHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "ControlSettingsHandler";
    static void reflect(engine::TypeBuilder<ControlSettingsHandler>& t);

    engine::Ref<engine::GameObject> ControlsPanel;
    engine::Ref<engine::Text> mouseSensitivityText;
    engine::Ref<engine::Text> touchSensitivityText;
    engine::Ref<engine::Text> invertLookText;
    engine::Ref<engine::Text> fieldOfViewText;
    engine::Ref<engine::Text> vibrationText;
    engine::Ref<engine::Text> aimAssistTouchText;
    engine::Ref<engine::Text> aimAssistPadText;
    /// What the page shows and last stored.
    ShooterSettings settings;

    void Start() override;
    void OpenControls();
    void CloseControls();
    /// Steps of one notch up (1) or down (-1).
    void MouseSensitivity(int step);
    void TouchSensitivity(int step);
    void FieldOfView(int step);
    void InvertLook();
    void Vibration();
    void AimAssistTouch();
    void AimAssistPad();

private:
    void store();
    void show();
};
