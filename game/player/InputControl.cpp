#include "game/player/InputControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/KitPlayer.h"

#include <cmath>

using engine::Input;
using engine::Vec2;

namespace {
constexpr float kTriggerThreshold = 0.1f;
constexpr float kReferenceFrameRate = 60;

// The direct slot flags and their controls, by slot number.
constexpr bool InputControl::*kSlotPresses[InputControl::kWeaponSlots] = {
    &InputControl::selectWeap0Press, &InputControl::selectWeap1Press,
    &InputControl::selectWeap2Press, &InputControl::selectWeap3Press,
    &InputControl::selectWeap4Press, &InputControl::selectWeap5Press,
    &InputControl::selectWeap6Press, &InputControl::selectWeap7Press,
    &InputControl::selectWeap8Press, &InputControl::selectWeap9Press};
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

float InputControl::AccelerateInput(float input) const {
    return input * std::fabs(input) * engine::Time::smoothDeltaTime() * kReferenceFrameRate;
}

Vec2 InputControl::applyDeadzone(Vec2 stick, float zone) {
    float length = stick.length();
    if (length < zone)
        return {};
    return stick * (1.0f / length) * ((length - zone) / (1 - zone));
}

void InputControl::Start() {
    FPSPlayerComponent = dynamic_cast<engine::Component*>(gameObject().GetComponent<KitPlayer>());
}

void InputControl::Update() {
    const KitPlayer* player = KitPlayer::of(FPSPlayerComponent);
    if (!player || player->isRestarting()) {
        fireHold = false;
        return;
    }
    readMovement();
    fireHold = Input::GetAxisRaw("Xbox R Trigger") > kTriggerThreshold || Input::GetButton("Fire");
    zoomHold = Input::GetAxisRaw("Xbox L Trigger") > kTriggerThreshold || Input::GetButton("Zoom");
    readPadAxis(Input::GetAxis("Xbox Dpad X"), {xboxDpadRightHold, xboxDpadRightPress, xbdpRstate},
                {xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate});
    readPadAxis(Input::GetAxis("Xbox Dpad Y"), {xboxDpadUpHold, xboxDpadUpPress, xbdpUstate},
                {xboxDpadDownHold, xboxDpadDownPress, xbdpDstate});
    mouseWheel = Input::GetAxis("Mouse Scroll Wheel");
    readButtons();
}

void InputControl::readMovement() {
    leftHold = Input::GetButton("Left");
    rightHold = Input::GetButton("Right");
    forwardHold = Input::GetButton("Forward");
    backHold = Input::GetButton("Back");
    moveXButton = leftHold == rightHold ? 0.0f : (leftHold ? -1.0f : 1.0f);
    moveYButton = forwardHold == backHold ? 0.0f : (forwardHold ? 1.0f : -1.0f);

    moveInput = applyDeadzone(
        {Input::GetAxis("Joystick Move X"), Input::GetAxis("Joystick Move Y")}, deadzone);
    lookInput = applyDeadzone(
        {Input::GetAxis("Joystick Look X"), Input::GetAxis("Joystick Look Y")}, deadzone);
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
    lookX = Input::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = Input::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);
    touchLookX = Input::GetAxisRaw("Touch Look X");
    touchLookY = Input::GetAxisRaw("Touch Look Y");
}

void InputControl::readPadAxis(float value, PadDirection positive, PadDirection negative) {
    auto release = [](PadDirection d) { d.hold = d.press = d.state = false; };
    // Pressed on the first frame the direction is held.
    auto press = [](PadDirection d) {
        d.hold = true;
        d.press = !d.state;
        d.state = true;
    };
    if (value > 0) {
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

void InputControl::readButtons() {
    firePress = Input::GetButtonDown("Fire");
    zoomPress = Input::GetButtonDown("Zoom");
    reloadPress = Input::GetButtonDown("Reload");
    fireModePress = Input::GetButtonDown("Fire Mode");
    jumpHold = Input::GetButton("Jump");
    jumpPress = Input::GetButtonDown("Jump");
    crouchHold = Input::GetButton("Crouch");
    proneHold = Input::GetButton("Prone");
    sprintHold = Input::GetButton("Sprint");
    leanLeftHold = Input::GetButton("Lean Left");
    leanRightHold = Input::GetButton("Lean Right");
    useHold = Input::GetButton("Use");
    usePress = Input::GetButtonDown("Use");
    usePressUp = Input::GetButtonUp("Use");
    toggleCameraHold = Input::GetButton("Toggle Camera");
    toggleCameraDown = Input::GetButtonDown("Toggle Camera");
    grenadeHold = Input::GetButton("Throw Grenade");
    meleePress = Input::GetButtonDown("Melee Attack");
    flashlightPress = Input::GetButtonDown("Toggle Flashlight");
    holsterPress = Input::GetButtonDown("Holster Weapon");
    dropPress = Input::GetButtonDown("Drop Weapon");
    bulletTimePress = Input::GetButtonDown("Bullet Time");
    deadzonePress = Input::GetButtonDown("Toggle Deadzone Aiming");
    helpPress = Input::GetButtonDown("Help");
    pausePress = Input::GetButtonDown("Pause");
    selectNextPress = Input::GetButtonDown("Select Next Weapon");
    selectPrevPress = Input::GetButtonDown("Select Previous Weapon");
    selectGrenPress = Input::GetButtonDown("Select Next Grenade");
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        this->*kSlotPresses[slot] = Input::GetButtonDown(kSlotControls[slot]);
}

bool InputControl::selectWeapPress(int slot) const {
    return this->*kSlotPresses[slot];
}
