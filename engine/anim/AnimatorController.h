#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every field has an initializer, so states and transitions read well as designated lists.
struct AnimatorState {
    std::string name = {};
    AnimationClipPtr clip = {};
    float speed = 1;
    bool loop = true;
};

/// A move from one state (or from any state) to another, taken when its trigger is set (the
/// trigger is then used up) or, without a trigger, when the state has played `exitTime` of its
/// clip (1 = once through). The states blend over `duration` seconds.
struct AnimatorTransition {
    std::string from = {};
    std::string to = {};
    std::string trigger = {};
    float duration = 0.25f;
    float exitTime = -1;
    /// An any-state transition may restart the state it leads to.
    bool canTransitionToSelf = true;
};

/// The state graph an Animator runs; shared by every animator of one kind of figure.
class AnimatorController {
public:
    static constexpr const char* kAnyState = "Any State";
    static constexpr int kAnyStateIndex = -1;

    /// A transition's ends as state indices (from may be kAnyStateIndex), in transitions()'s
    /// order: every animator looks them up every frame.
    struct Ends {
        int from;
        int to;
    };

    /// The first state added is the default unless defaultState names another.
    void addState(AnimatorState state);
    /// Both ends must be states already added (from may be kAnyState); otherwise an error is
    /// logged and the transition left out.
    void addTransition(AnimatorTransition transition);

    std::string defaultState;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<Ends>& transitionEnds() const { return ends_; }
    /// Index of the named state, or -1.
    int stateIndex(std::string_view name) const;
    /// Whether some transition uses this trigger.
    bool hasTrigger(std::string_view trigger) const;

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<Ends> ends_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine
