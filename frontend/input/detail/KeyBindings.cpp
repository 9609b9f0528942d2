/*
 * Holds the fixed table from keys to named controls, and works out a key's engine name from SDL's
 * own name for it. The two are independent: a key needs no entry in the table to have a name.
 */
#include "frontend/input/detail/KeyBindings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace frontend {

namespace {

// Several keys may hold one control, as W and the up arrow both do for "Forward". Entries go by
// scancode, the key's place on the keyboard, so they stay put on other layouts.
constexpr std::array kBindings{
    KeyBinding{SDL_SCANCODE_W, "Forward"},
    KeyBinding{SDL_SCANCODE_A, "Left"},
    KeyBinding{SDL_SCANCODE_S, "Back"},
    KeyBinding{SDL_SCANCODE_D, "Right"},
    KeyBinding{SDL_SCANCODE_UP, "Forward"},
    KeyBinding{SDL_SCANCODE_LEFT, "Left"},
    KeyBinding{SDL_SCANCODE_DOWN, "Back"},
    KeyBinding{SDL_SCANCODE_RIGHT, "Right"},
    KeyBinding{SDL_SCANCODE_R, "Reload"},
    KeyBinding{SDL_SCANCODE_SPACE, "Jump"},
    KeyBinding{SDL_SCANCODE_C, "Crouch"},
    KeyBinding{SDL_SCANCODE_LSHIFT, "Sprint"},
    KeyBinding{SDL_SCANCODE_E, "Use"},
    KeyBinding{SDL_SCANCODE_G, "Throw Grenade"},
    KeyBinding{SDL_SCANCODE_F, "Toggle Flashlight"},
    KeyBinding{SDL_SCANCODE_Q, "Select Previous Weapon"},
    KeyBinding{SDL_SCANCODE_TAB, "Select Next Weapon"},
    KeyBinding{SDL_SCANCODE_V, "Melee Attack"},
    KeyBinding{SDL_SCANCODE_B, "Bullet Time"},
    KeyBinding{SDL_SCANCODE_P, "Pause"},
    KeyBinding{SDL_SCANCODE_H, "Help"},
    KeyBinding{SDL_SCANCODE_1, "Select Weapon 1"},
    KeyBinding{SDL_SCANCODE_2, "Select Weapon 2"},
    KeyBinding{SDL_SCANCODE_3, "Select Weapon 3"},
    KeyBinding{SDL_SCANCODE_4, "Select Weapon 4"},
    KeyBinding{SDL_SCANCODE_5, "Select Weapon 5"},
    KeyBinding{SDL_SCANCODE_6, "Select Weapon 6"},
    KeyBinding{SDL_SCANCODE_7, "Select Weapon 7"},
    KeyBinding{SDL_SCANCODE_8, "Select Weapon 8"},
    KeyBinding{SDL_SCANCODE_9, "Select Weapon 9"},
    KeyBinding{SDL_SCANCODE_0, "Select Weapon 0"},
};

} // namespace

std::span<const KeyBinding> keyBindings() {
    // The table has static storage, so the span stays valid for the whole run.
    return kBindings;
}

std::string engineKeyName(SDL_Scancode key) {
    if (key == SDL_SCANCODE_AC_BACK)
        return "escape";
    std::string name = SDL_GetScancodeName(key);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

} // namespace frontend
