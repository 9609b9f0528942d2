#pragma once

#include "frontend/input/InputFeed.h"

#include <SDL2/SDL.h>
#include <map>

namespace frontend {

/// Game controllers through SDL's controller mapping: the sticks, triggers, pad and face
/// buttons as the game's named controls. Pads are opened as they are plugged in.
class GamepadInput {
public:
    static constexpr const char* kMoveX = "Joystick Move X";
    static constexpr const char* kMoveY = "Joystick Move Y";
    static constexpr const char* kLookX = "Joystick Look X";
    static constexpr const char* kLookY = "Joystick Look Y";
    static constexpr const char* kRightTrigger = "Xbox R Trigger";
    static constexpr const char* kLeftTrigger = "Xbox L Trigger";
    static constexpr const char* kDpadX = "Xbox Dpad X";
    static constexpr const char* kDpadY = "Xbox Dpad Y";

    /// Starts SDL's controller subsystem; without it (logged) pads are simply not read.
    GamepadInput();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    /// True when the event was a controller's.
    bool handle(const SDL_Event& event, InputFeed& feed);

    /// A stick axis in -1..1 with up positive, from SDL's raw value.
    static float stickValue(Sint16 raw, bool vertical);
    /// A trigger in 0..1.
    static float triggerValue(Sint16 raw);
    /// The named control a controller button holds, or null.
    static const char* buttonControl(SDL_GameControllerButton button);

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID id, InputFeed& feed);
    void axis(const SDL_ControllerAxisEvent& e, InputFeed& feed);
    void button(const SDL_ControllerButtonEvent& e, InputFeed& feed);
    void dpad(InputFeed& feed);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    int dpadX_[2] = {0, 0}; // held: left, right
    int dpadY_[2] = {0, 0}; // held: down, up
};

} // namespace frontend
