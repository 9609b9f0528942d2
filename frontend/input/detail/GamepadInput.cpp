/*
 * Turns SDL's controller events into values of named axes and buttons in the feed. Events come in
 * through handle(): device events open and close pads kept by instance id, and axis and button
 * events are scaled or looked up and passed on at once. The pads share one set of controls, source
 * numbers and d-pad state, since an axis or button event is not told apart by the pad that sent
 * it.
 */
#include "frontend/input/detail/GamepadInput.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace frontend {

namespace {

// The top of SDL's signed 16-bit axis range; the bottom is one further out, at -32768, so scaled
// values need a clamp.
constexpr float kAxisRange = 32767.0f;
/// Sources of the pad's buttons in the feed, apart from the keyboard's scancodes.
constexpr int kPadSourceBase = 100000;

} // namespace

GamepadInput::GamepadInput() {
    // Kept so that the destructor quits the subsystem only if this start succeeded.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_)
        engine::Log::warning("Game controllers unavailable: ", SDL_GetError());
}

GamepadInput::~GamepadInput() {
    // Pads are closed before the subsystem that owns them is shut down.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float GamepadInput::stickValue(Sint16 raw, bool vertical) {
    // Raw -32768 gives just under -1 and is clamped to -1; on a vertical axis that is the stick
    // fully up, and becomes 1.
    float v = std::clamp(float(raw) / kAxisRange, -1.0f, 1.0f);
    return vertical ? -v : v; // SDL's y grows downwards
}

float GamepadInput::triggerValue(Sint16 raw) {
    // Triggers rest at 0 and have no negative side: 16384 gives about 0.5, and anything below zero
    // gives 0.
    return std::clamp(float(raw) / kAxisRange, 0.0f, 1.0f);
}

const char* GamepadInput::buttonControl(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "Jump";
    case SDL_CONTROLLER_BUTTON_X:
        return "Reload";
    case SDL_CONTROLLER_BUTTON_B:
        return "Crouch";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "Sprint";
    case SDL_CONTROLLER_BUTTON_Y:
        return "Use";
    case SDL_CONTROLLER_BUTTON_START:
        return "Pause";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "Select Next Weapon";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "Select Previous Weapon";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "Melee Attack";
    default:
        return nullptr;
    }
}

bool GamepadInput::handle(const SDL_Event& event, InputFeed& feed) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, but for a removed one it is the instance
        // id, the key of pads_.
        open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which, feed);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        axis(event.caxis, feed);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        button(event.cbutton, feed);
        return true;
    default:
        return false;
    }
}

void GamepadInput::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Log::warning("Game controller ", deviceIndex,
                             " could not be opened: ", SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.contains(id)) {
        // Opening a pad again only adds to SDL's count of its users, so this close drops the extra
        // one and the pad in pads_ stays open.
        SDL_GameControllerClose(pad); // SDL reports pads present at start-up twice
        return;
    }
    pads_[id] = pad;
    engine::Log::info("Game controller connected: ", SDL_GameControllerName(pad));
}

void GamepadInput::close(SDL_JoystickID id, InputFeed& feed) {
    auto it = pads_.find(id);
    if (it == pads_.end())
        return;
    engine::Log::info("Game controller disconnected: ", SDL_GameControllerName(it->second));
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    // Centres the axes and lets go of the buttons, under the same source numbers button() used, so
    // that nothing the pad held stays held.
    for (const char* axis :
         {kMoveX, kMoveY, kLookX, kLookY, kRightTrigger, kLeftTrigger, kDpadX, kDpadY})
        feed.axis(axis, 0);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (const char* control = buttonControl(SDL_GameControllerButton(b)))
            feed.button(control, false, kPadSourceBase + b);
    // A direction left at 1 would cancel a later press of its opposite in dpad().
    std::fill(std::begin(dpadX_), std::end(dpadX_), 0);
    std::fill(std::begin(dpadY_), std::end(dpadY_), 0);
}

void GamepadInput::axis(const SDL_ControllerAxisEvent& e, InputFeed& feed) {
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        feed.axis(kMoveX, stickValue(e.value, false));
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        feed.axis(kMoveY, stickValue(e.value, true));
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        feed.axis(kLookX, stickValue(e.value, false));
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        feed.axis(kLookY, stickValue(e.value, true));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        feed.axis(kRightTrigger, triggerValue(e.value));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        feed.axis(kLeftTrigger, triggerValue(e.value));
        break;
    default:
        break;
    }
}

void GamepadInput::button(const SDL_ControllerButtonEvent& e, InputFeed& feed) {
    bool held = e.state == SDL_PRESSED;
    switch (e.button) {
    // The d-pad arrives as four buttons but is fed as two axes, so each change is stored and both
    // axes are worked out again.
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        dpadX_[0] = held;
        return dpad(feed);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        dpadX_[1] = held;
        return dpad(feed);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        dpadY_[0] = held;
        return dpad(feed);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        dpadY_[1] = held;
        return dpad(feed);
    case SDL_CONTROLLER_BUTTON_BACK:
        // The pad's back button is the back key, as on the phone.
        feed.key("escape", held, kPadSourceBase + e.button);
        return;
    default:
        break;
    }
    // Buttons without a named control give null and are dropped.
    if (const char* control = buttonControl(SDL_GameControllerButton(e.button)))
        feed.button(control, held, kPadSourceBase + e.button);
}

void GamepadInput::dpad(InputFeed& feed) {
    // Right alone gives 1 - 0 = 1, left alone -1, and both or neither 0.
    feed.axis(kDpadX, float(dpadX_[1] - dpadX_[0]));
    feed.axis(kDpadY, float(dpadY_[1] - dpadY_[0]));
}

} // namespace frontend
