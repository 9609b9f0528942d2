#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

/// Runs an AnimatorController on its object: trigger parameters, states that play clips on
/// the object's named children, cross-faded transitions and clip events. Advances after Update
/// on game time, so it stands still while the time scale is 0.
class Animator : public Component {
public:
    static constexpr const char* kTypeName = "Animator";
    static void reflect(TypeBuilder<Animator>& t) {
        t.extends<Component>()
            .field("speed", &Animator::speed)
            .field("poseEvery", &Animator::poseEvery)
            .op("SetTrigger", &Animator::SetTrigger)
            .op("ResetTrigger", &Animator::ResetTrigger)
            .op("Play", &Animator::Play);
    }

    AnimatorControllerPtr controller;
    float speed = 1;
    /// The pose is built every this many frames (a cheaper look for a figure far off); clips,
    /// transitions and events still run every frame.
    int poseEvery = 1;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool triggerSet(const std::string& name) const;
    /// Jumps to a state at once, from its start.
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float duration);

    /// The state playing (the one faded to, during a transition); empty before the first update.
    std::string currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    bool IsInTransition() const { return previous_.state >= 0; }
    /// Seconds into the current state's clip (wrapped for a looping state).
    float stateTime() const;
    /// Times through the current state's clip.
    float normalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

    /// One step of `dt` game seconds: transitions, clip times, pose, events.
    void advance(float dt);
    /// Builds the pose now when frames were left unposed since the last one, for whatever is
    /// about to read the figure's parts.
    void poseNow();

private:
    struct Layer {
        int state = -1;
        ClipPlayhead head;
    };
    bool ensureStarted();
    void enter(int state, float fade);
    void takeTransition();
    float stateSpeed(const Layer& layer) const;
    void applyPose();

    Layer current_;
    Layer previous_;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    int framesSincePose_ = 0;
    bool poseStale_ = false;
    std::vector<std::string> triggers_;
    std::vector<std::string> warnedTriggers_;
    AnimatorControllerPtr started_; // the controller the state indices refer to
    BonePose pose_;
};

} // namespace engine
