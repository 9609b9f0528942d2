#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The legacy clip player: named clips, each with its own time, speed and weight, played or
/// cross-faded by name on the object's named children. Advances after Update on game time.
class Animation : public Component {
public:
    static constexpr const char* kTypeName = "Animation";
    static void reflect(TypeBuilder<Animation>& t) {
        t.extends<Component>()
            .field("playAutomatically", &Animation::playAutomatically)
            .op("Play", &Animation::PlayNamed)
            .op("Stop", &Animation::StopAll)
            .op("Rewind", &Animation::RewindAll);
    }

    /// The clip played by Play() and, with playAutomatically, when the component starts.
    AnimationClipPtr clip;
    bool playAutomatically = true;

    /// Adds (or replaces) a clip under `name`; an empty name uses the clip's own.
    void AddClip(AnimationClipPtr clip, std::string name = {});
    AnimationClipPtr GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(slots_.size()); }

    /// The state of a named clip; an unknown name raises a MissingReferenceError.
    AnimationState& state(const std::string& name);
    AnimationState* findState(const std::string& name);

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays a clip alone, from where its time stands (a clip already playing is not rewound).
    bool Play(const std::string& name);
    /// Fades the clip in and every other one out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    /// Applies the pose of the clips as they stand, without advancing them.
    void Sample();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void advance(float dt);

private:
    void PlayNamed(const std::string& name) { Play(name); }
    void StopAll() { Stop(); }
    void RewindAll() { Rewind(); }
    AnimationState* require(const std::string& name, const char* operation);
    void ensureDefaultClip();
    void applyPose();

    struct Slot {
        std::unique_ptr<AnimationState> state;
        ClipPlayhead head;
        float fadeTarget = 0;
        float fadeRate = 0; // weight per second; 0 when not fading
        bool finished = false;
    };
    Slot* slot(const std::string& name);
    const Slot* slot(const std::string& name) const;
    void advanceSlot(Slot& slot, float dt, std::vector<const AnimationEvent*>& events);

    std::vector<Slot> slots_;
    BonePose pose_;
};

} // namespace engine
