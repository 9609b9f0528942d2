/*
 * Releases the mixer's device on the way out; coming back only clears the flag, and a later
 * openIfWanted() opens the device.
 */
#include "frontend/platform/BackgroundAudio.h"

#include "frontend/audio/Mixer.h"

namespace frontend {

void BackgroundAudio::enterBackground() {
    background_ = true;
    mixer_.release();
}

void BackgroundAudio::enterForeground() {
    background_ = false;
}

bool BackgroundAudio::openIfWanted() {
    if (background_ || mixer_.isOpen() || mixer_.isSilent())
        return false;
    return mixer_.open();
}

} // namespace frontend
