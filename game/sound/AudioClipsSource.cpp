#include "game/sound/AudioClipsSource.h"

engine::Ref<AudioClipsSource> AudioClipsSource::Instance;

void AudioClipsSource::Awake() {
    // An empty Instance also covers a registry that went with its scene.
    if (!Instance)
        Instance = this;
}
