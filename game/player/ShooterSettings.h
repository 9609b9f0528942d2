#pragma once

/// The player's look and feel of the fight, kept in the store: look sensitivity for the mouse and
/// for touch drags (percent of the normal rate), vertical look inverted, the field of view, a
/// buzz when the player is hit, and aim assist (a slower look over a zombie) for touch and for
/// the pad and mouse. Every value is clamped to its range when read and written.
struct ShooterSettings {
    static constexpr const char* kMouseSensitivityKey = "LookSensitivityMouse";
    static constexpr const char* kTouchSensitivityKey = "LookSensitivityTouch";
    static constexpr const char* kInvertLookKey = "InvertLook";
    static constexpr const char* kFieldOfViewKey = "FieldOfView";
    static constexpr const char* kVibrationKey = "VibrateOnHit";
    static constexpr const char* kAimAssistTouchKey = "AimAssistTouch";
    static constexpr const char* kAimAssistPadKey = "AimAssistPadMouse";

    static constexpr int kMinSensitivity = 20, kMaxSensitivity = 300, kSensitivityStep = 10;
    static constexpr int kMinFieldOfView = 60, kMaxFieldOfView = 90, kFieldOfViewStep = 5;

    int mouseSensitivity = 100;
    int touchSensitivity = 100;
    bool invertLook = false;
    int fieldOfView = 60;
    bool vibration = true;
    bool aimAssistTouch = true;
    bool aimAssistPad = false;

    /// The stored settings; missing keys keep their defaults, values out of range are clamped
    /// with a warning.
    static ShooterSettings load();
    /// Writes every setting to the store.
    void save() const;
    /// Brings every value into its range.
    void clamp();
};
