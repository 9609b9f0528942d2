// Kept though no scene places it: code calls it, as a dying character does for its last sound,
// through a pool of its own.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <vector>

namespace engine {
class AudioSource;
}

/// One-shot positional sounds from a small pool of temporary sound objects.
class PlayAudioAtPos : public engine::Component {
public:
    static constexpr const char* kTypeName = "PlayAudioAtPos";
    static void reflect(engine::TypeBuilder<PlayAudioAtPos>& t);

    /// Plays the clip once at `pos`; the sound object returns to the pool when it ends.
    static void PlayClipAt(const engine::ClipPtr& clip, engine::Vec3 pos, float vol, float blend,
                           float pitch, float minDist, float maxDist);

    void Update() override;

private:
    static constexpr int kPoolSize = 8;
    /// A silent voice, else a new one while the pool has room, else the oldest.
    engine::AudioSource& freeVoice();
    /// The pool's sound objects, oldest first.
    std::vector<engine::Ref<engine::AudioSource>> voices_;
};
