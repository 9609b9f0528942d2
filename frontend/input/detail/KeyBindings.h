#pragma once

#include <SDL2/SDL.h>
#include <span>
#include <string>

namespace frontend {

/// A key that holds one of the game's named controls.
struct KeyBinding {
    SDL_Scancode key;
    const char* control;
};

/// The keyboard's named controls: movement, actions and weapon slots.
std::span<const KeyBinding> keyBindings();

/// The engine's name of a key: lower case as SDL spells it ("space", "left shift", "w"), with
/// the device back key as "escape". Empty for keys SDL has no name for.
std::string engineKeyName(SDL_Scancode key);

/// Mouse buttons during play.
inline constexpr const char* kFireControl = "Fire";
inline constexpr const char* kZoomControl = "Zoom";
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
inline constexpr const char* kMouseWheel = "Mouse Scroll Wheel";
inline constexpr const char* kNextWeapon = "Select Next Weapon";
inline constexpr const char* kPreviousWeapon = "Select Previous Weapon";

} // namespace frontend
