/*
 * Samples the named controls once a frame and stores them as plain fields for other components to
 * read. Update first checks the player, then works out whether the level is held, and only then
 * reads movement, triggers, pad directions and buttons. The reads go through small wrappers that
 * report everything as released while the level is held, apart from the pause control, which is
 * read directly. Hold fields follow a control for as long as it is down, while press fields are
 * true only for the frame it goes down.
 */
#include "game/player/InputControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/KitPlayer.h"

#include <cmath>

using engine::Input;
using engine::Vec2;

namespace {
// Trigger axes count as held only above this value, so a trigger resting slightly off zero does
// not fire or zoom.
constexpr float kTriggerThreshold = 0.1f;
// The frame rate at which AccelerateInput leaves the squared stick value unscaled.
constexpr float kReferenceFrameRate = 60;

// The direct slot flags and their controls, by slot number.
constexpr bool InputControl::*kSlotPresses[InputControl::kWeaponSlots] = {
    &InputControl::selectWeap0Press, &InputControl::selectWeap1Press,
    &InputControl::selectWeap2Press, &InputControl::selectWeap3Press,
    &InputControl::selectWeap4Press, &InputControl::selectWeap5Press,
    &InputControl::selectWeap6Press, &InputControl::selectWeap7Press,
    &InputControl::selectWeap8Press, &InputControl::selectWeap9Press};
// Must stay in the same order as kSlotPresses, since both tables are indexed by the same slot
// number.
constexpr const char* kSlotControls[InputControl::kWeaponSlots] = {
    "Select Weapon 0", "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4",
    "Select Weapon 5", "Select Weapon 6", "Select Weapon 7", "Select Weapon 8", "Select Weapon 9"};
} // namespace

void InputControl::reflect(engine::TypeBuilder<InputControl>& t) {
    t.extends<engine::Component>()
        .field("FPSPlayerComponent", &InputControl::FPSPlayerComponent)
        .field("fireHold", &InputControl::fireHold)
        .field("firePress", &InputControl::firePress)
        .field("reloadPress", &InputControl::reloadPress)
        .field("jumpHold", &InputControl::jumpHold)
        .field("jumpPress", &InputControl::jumpPress)
        .field("crouchHold", &InputControl::crouchHold)
        .field("sprintHold", &InputControl::sprintHold)
        .field("zoomHold", &InputControl::zoomHold)
        .field("zoomPress", &InputControl::zoomPress)
        .field("bulletTimePress", &InputControl::bulletTimePress)
        .field("pausePress", &InputControl::pausePress)
        .field("dropPress", &InputControl::dropPress)
        .field("holsterPress", &InputControl::holsterPress)
        .field("selectNextPress", &InputControl::selectNextPress)
        .field("selectPrevPress", &InputControl::selectPrevPress)
        .field("mouseWheel", &InputControl::mouseWheel)
        .field("moveXButton", &InputControl::moveXButton)
        .field("moveYButton", &InputControl::moveYButton)
        .field("deadzone", &InputControl::deadzone)
        .field("moveInput", &InputControl::moveInput)
        .field("lookInput", &InputControl::lookInput)
        .field("moveX", &InputControl::moveX)
        .field("moveY", &InputControl::moveY)
        .field("lookX", &InputControl::lookX)
        .field("lookY", &InputControl::lookY)
        .field("touchLookX", &InputControl::touchLookX)
        .field("touchLookY", &InputControl::touchLookY)
        .field("xboxDpadLeftPress", &InputControl::xboxDpadLeftPress)
        .field("xboxDpadRightPress", &InputControl::xboxDpadRightPress)
        .field("xboxDpadUpPress", &InputControl::xboxDpadUpPress)
        .field("xboxDpadDownPress", &InputControl::xboxDpadDownPress);
}

// Multiplying by the absolute value squares the input but keeps its sign: -0.5 becomes -0.25. At
// 60 frames a second the time factor is 1, and at 30 it is 2, so the turn per second stays the
// same.
float InputControl::AccelerateInput(float input) const {
    return input * std::fabs(input) * engine::Time::smoothDeltaTime() * kReferenceFrameRate;
}

Vec2 InputControl::applyDeadzone(Vec2 stick, float zone) {
    float length = stick.length();
    // Also keeps a centred stick away from the division by its length, as long as the zone is
    // above zero.
    if (length < zone)
        return {};
    return stick * (1.0f / length) * ((length - zone) / (1 - zone));
}

void InputControl::Start() {
    // KitPlayer is an interface beside Component, so a cross cast is needed to store the player as
    // a component. If the object has no player the result is null, and Update then reads nothing.
    FPSPlayerComponent = dynamic_cast<engine::Component*>(gameObject().GetComponent<KitPlayer>());
}

// This and the wrappers below depend on `held_`, which Update sets before the first of them is
// called.
bool InputControl::button(std::string_view name) const {
    return !held_ && Input::GetButton(name);
}

bool InputControl::buttonDown(std::string_view name) const {
    return !held_ && Input::GetButtonDown(name);
}

bool InputControl::buttonUp(std::string_view name) const {
    return !held_ && Input::GetButtonUp(name);
}

float InputControl::axis(std::string_view name) const {
    return held_ ? 0.0f : Input::GetAxis(name);
}

float InputControl::axisRaw(std::string_view name) const {
    return held_ ? 0.0f : Input::GetAxisRaw(name);
}

void InputControl::Update() {
    const KitPlayer* player = KitPlayer::of(FPSPlayerComponent);
    if (!player || player->isRestarting()) {
        // Returning here leaves the other fields at their last values, so the fire control is
        // released by hand; otherwise a weapon could go on firing through a restart.
        fireHold = false;
        return;
    }
    // While the level is held (paused, or the app away) nothing of play reads a control.
    held_ = GameManager::Instance && GameManager::Instance->holdsTime();
    readMovement();
    // Either source is enough: the pad trigger past its threshold or the named button.
    fireHold = axisRaw("Xbox R Trigger") > kTriggerThreshold || button("Fire");
    zoomHold = axisRaw("Xbox L Trigger") > kTriggerThreshold || button("Zoom");
    readPadAxis(axis("Xbox Dpad X"), {xboxDpadRightHold, xboxDpadRightPress, xbdpRstate},
                {xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate});
    readPadAxis(axis("Xbox Dpad Y"), {xboxDpadUpHold, xboxDpadUpPress, xbdpUstate},
                {xboxDpadDownHold, xboxDpadDownPress, xbdpDstate});
    mouseWheel = axis("Mouse Scroll Wheel");
    readButtons();
}

void InputControl::readMovement() {
    leftHold = button("Left");
    rightHold = button("Right");
    forwardHold = button("Forward");
    backHold = button("Back");
    // Opposite directions held together cancel out to zero, as does holding neither.
    moveXButton = leftHold == rightHold ? 0.0f : (leftHold ? -1.0f : 1.0f);
    moveYButton = forwardHold == backHold ? 0.0f : (forwardHold ? 1.0f : -1.0f);

    moveInput = applyDeadzone({axis("Joystick Move X"), axis("Joystick Move Y")}, deadzone);
    lookInput = applyDeadzone({axis("Joystick Look X"), axis("Joystick Look Y")}, deadzone);
    // Buttons and stick are added, so the sum can reach 2 when both push the same way; FPSWalker
    // clamps it to the range -1 to 1.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
    // Only the stick is scaled by frame time; the mouse value is added as it is read.
    lookX = axisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = axisRaw("Mouse Y") + AccelerateInput(lookInput.y);
    touchLookX = axisRaw("Touch Look X");
    touchLookY = axisRaw("Touch Look Y");
}

// Turns an axis into two button-like directions. The flags are references, so writing to these
// by-value parameters changes the component's fields. Holding right for two frames gives press
// true and then false, with hold true in both.
void InputControl::readPadAxis(float value, PadDirection positive, PadDirection negative) {
    auto release = [](PadDirection d) { d.hold = d.press = d.state = false; };
    // Pressed on the first frame the direction is held.
    auto press = [](PadDirection d) {
        d.hold = true;
        d.press = !d.state;
        d.state = true;
    };
    if (value > 0) {
        // The opposite side is released even if the axis never passed through zero, so a quick
        // flip from left to right cannot leave both held.
        release(negative);
        press(positive);
    } else if (value < 0) {
        release(positive);
        press(negative);
    } else {
        release(positive);
        release(negative);
    }
}

// Press fields are overwritten every frame, so a reader that skips a frame misses that press.
void InputControl::readButtons() {
    firePress = buttonDown("Fire");
    zoomPress = buttonDown("Zoom");
    reloadPress = buttonDown("Reload");
    fireModePress = buttonDown("Fire Mode");
    jumpHold = button("Jump");
    jumpPress = buttonDown("Jump");
    crouchHold = button("Crouch");
    proneHold = button("Prone");
    sprintHold = button("Sprint");
    leanLeftHold = button("Lean Left");
    leanRightHold = button("Lean Right");
    useHold = button("Use");
    usePress = buttonDown("Use");
    usePressUp = buttonUp("Use");
    toggleCameraHold = button("Toggle Camera");
    toggleCameraDown = buttonDown("Toggle Camera");
    grenadeHold = button("Throw Grenade");
    meleePress = buttonDown("Melee Attack");
    flashlightPress = buttonDown("Toggle Flashlight");
    holsterPress = buttonDown("Holster Weapon");
    dropPress = buttonDown("Drop Weapon");
    bulletTimePress = buttonDown("Bullet Time");
    deadzonePress = buttonDown("Toggle Deadzone Aiming");
    helpPress = buttonDown("Help");
    // The pause control stays live so a held level can be resumed from it.
    pausePress = Input::GetButtonDown("Pause");
    selectNextPress = buttonDown("Select Next Weapon");
    selectPrevPress = buttonDown("Select Previous Weapon");
    selectGrenPress = buttonDown("Select Next Grenade");
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        this->*kSlotPresses[slot] = buttonDown(kSlotControls[slot]);
}

bool InputControl::selectWeapPress(int slot) const {
    // There is no range check; the slot must be from 0 to 9.
    return this->*kSlotPresses[slot];
}
