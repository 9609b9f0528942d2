#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class Image;
class World;
} // namespace engine

/// What the player sees and hears when a shot strikes a zombie's head: a marker of its own at
/// the crosshair, shown for a moment of real time, and a sound, each once a frame however many
/// pellets or applications of the hit land.
class HeadShotCue : public engine::Component {
public:
    static constexpr const char* kTypeName = "HeadShotCue";
    static void reflect(engine::TypeBuilder<HeadShotCue>& t);

    static constexpr float kShownSeconds = 0.4f;

    engine::Ref<engine::Image> marker;
    engine::ClipPtr sound;
    /// Head shots shown so far in this level.
    int shown = 0;

    /// The level's cue, or null when the level has none.
    static HeadShotCue* in(engine::World& world);

    void show();
    bool showing() const { return left_ > 0; }

    void Start() override;
    void Update() override;

private:
    float left_ = 0;
    std::uint64_t shownFrame_ = 0;
};
