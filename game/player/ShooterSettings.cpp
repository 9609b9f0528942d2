/*
 * Loads the player's control and view settings from PlayerPrefs into a plain struct, limits them
 * and writes them back. Reading goes through readInt, which checks the range, and flags are stored
 * as the integers 0 and 1. Nothing is cached here, so a changed struct reaches the store when
 * save() is called.
 */
#include "game/player/ShooterSettings.h"

#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>

using engine::PlayerPrefs;

namespace {

// A stored sensitivity of 500 comes back as 300. The store itself is not corrected, so the warning
// returns on each load until a valid value is saved.
int readInt(const char* key, int fallback, int low, int high) {
    int value = PlayerPrefs::GetInt(key, fallback);
    if (value < low || value > high) {
        engine::Log::warning("Setting ", key, " = ", value, " is out of range ", low, "..", high,
                             "; using ", std::clamp(value, low, high));
        value = std::clamp(value, low, high);
    }
    return value;
}

bool readFlag(const char* key, bool fallback) {
    return readInt(key, fallback ? 1 : 0, 0, 1) == 1;
}

} // namespace

// The defaults passed as fallbacks are the member initialisers of the fresh struct, so a default
// is changed in the header alone.
ShooterSettings ShooterSettings::load() {
    ShooterSettings s;
    s.mouseSensitivity =
        readInt(kMouseSensitivityKey, s.mouseSensitivity, kMinSensitivity, kMaxSensitivity);
    s.touchSensitivity =
        readInt(kTouchSensitivityKey, s.touchSensitivity, kMinSensitivity, kMaxSensitivity);
    s.invertLook = readFlag(kInvertLookKey, s.invertLook);
    s.fieldOfView = readInt(kFieldOfViewKey, s.fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    s.vibration = readFlag(kVibrationKey, s.vibration);
    s.aimAssistTouch = readFlag(kAimAssistTouchKey, s.aimAssistTouch);
    s.aimAssistPad = readFlag(kAimAssistPadKey, s.aimAssistPad);
    return s;
}

void ShooterSettings::clamp() {
    mouseSensitivity = std::clamp(mouseSensitivity, kMinSensitivity, kMaxSensitivity);
    touchSensitivity = std::clamp(touchSensitivity, kMinSensitivity, kMaxSensitivity);
    fieldOfView = std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

// Writes the values as they stand, so call clamp() first after changing them freely.
void ShooterSettings::save() const {
    PlayerPrefs::SetInt(kMouseSensitivityKey, mouseSensitivity);
    PlayerPrefs::SetInt(kTouchSensitivityKey, touchSensitivity);
    PlayerPrefs::SetInt(kInvertLookKey, invertLook ? 1 : 0);
    PlayerPrefs::SetInt(kFieldOfViewKey, fieldOfView);
    PlayerPrefs::SetInt(kVibrationKey, vibration ? 1 : 0);
    PlayerPrefs::SetInt(kAimAssistTouchKey, aimAssistTouch ? 1 : 0);
    PlayerPrefs::SetInt(kAimAssistPadKey, aimAssistPad ? 1 : 0);
}
