#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/AudioClipsSource.h"

/// The menus' few uses of the shared sound player, each naming a clip of the registry.
class MenuSound {
public:
    using ClipField = engine::ClipPtr AudioClipsSource::*;

    /// The click effect of a menu button.
    static void click();
    static void playMusic(ClipField clip);
    static bool musicEnabled();
    static bool effectsEnabled();
    static void setMusicEnabled(bool on);
    static void setEffectsEnabled(bool on);
};
