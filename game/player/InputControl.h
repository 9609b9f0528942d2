#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <string_view>

/// Turns the named controls (touch sticks and buttons, keyboard, mouse, pad) into one set of
/// input values that every other player component reads once per frame.
class InputControl : public engine::Component {
public:
    static constexpr const char* kTypeName = "InputControl";
    static void reflect(engine::TypeBuilder<InputControl>& t);

    engine::Ref<engine::Component> FPSPlayerComponent; // the player (a KitPlayer)

    bool fireHold = false, firePress = false;
    bool reloadPress = false, fireModePress = false;
    bool jumpHold = false, jumpPress = false;
    bool crouchHold = false, proneHold = false, sprintHold = false;
    bool zoomHold = false, zoomPress = false;
    bool leanLeftHold = false, leanRightHold = false;
    bool useHold = false, usePress = false, usePressUp = false;
    bool toggleCameraHold = false, toggleCameraDown = false;
    bool grenadeHold = false;
    bool meleePress = false, flashlightPress = false, holsterPress = false, dropPress = false;
    bool bulletTimePress = false, deadzonePress = false, helpPress = false, pausePress = false;
    bool menuPress = false, moveHold = false, movePress = false, throwHold = false;
    bool selectNextPress = false, selectPrevPress = false, selectGrenPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false;
    bool selectWeap4Press = false, selectWeap5Press = false, selectWeap6Press = false;
    bool selectWeap7Press = false, selectWeap8Press = false, selectWeap9Press = false;
    bool selectWeap0Press = false;
    float mouseWheel = 0;
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    float moveXButton = 0, moveYButton = 0;
    float deadzone = 0.25f;
    engine::Vec2 moveInput, lookInput;
    float moveX = 0, moveY = 0;
    float lookX = 0, lookY = 0;
    /// Drags on the touch screen's look area, kept apart so touch has its own sensitivity.
    float touchLookX = 0, touchLookY = 0;
    bool xboxDpadLeftHold = false, xboxDpadRightHold = false;
    bool xboxDpadUpHold = false, xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false;
    bool xboxDpadUpPress = false, xboxDpadDownPress = false;
    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;

    /// Squares the stick's deflection and scales it to the frame time, so a turn's rate does
    /// not depend on the frame rate.
    float AccelerateInput(float input) const;

    void Start() override;
    void Update() override;

    /// The stick value with the dead zone cut out and the rest stretched back to 0..1.
    static engine::Vec2 applyDeadzone(engine::Vec2 stick, float deadzone);

    /// Direct weapon slots, "Select Weapon 0" to "Select Weapon 9".
    static constexpr int kWeaponSlots = 10;
    /// Whether the direct slot `slot` (0 to 9) was pressed this frame: selectWeap0Press ...
    bool selectWeapPress(int slot) const;

private:
    /// One pad axis: `positive` / `negative` are the held, press and last-state flags of the
    /// directions above and below zero.
    struct PadDirection {
        bool& hold;
        bool& press;
        bool& state;
    };
    static void readPadAxis(float value, PadDirection positive, PadDirection negative);
    void readMovement();
    void readButtons();
    /// The device's controls as play sees them: released while the level is held.
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    bool held_ = false;
};
