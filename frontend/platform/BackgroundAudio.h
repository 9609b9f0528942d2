#pragma once

namespace frontend {

class Mixer;

/// The sound device across the app's trips to the background: a phone app that keeps the
/// device open holds the audio focus and drains the battery, so it is released on the way out
/// and taken again on the way back (the game pauses its sound through the focus as before).
class BackgroundAudio {
public:
    explicit BackgroundAudio(Mixer& mixer) : mixer_(mixer) {}

    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    /// Opens the device when it is wanted and not open yet (the window opens it after the
    /// first frame shows); false when it stays closed.
    bool openIfWanted();

private:
    Mixer& mixer_;
    bool background_ = false;
};

} // namespace frontend
