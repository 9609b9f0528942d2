/*
 * Runs a controller's state graph on a game object, one advance() per step. A step takes at most
 * one transition, moves the current playhead and, during a fade, the previous one, then poses the
 * parts through BonePose when a pose is due and sends the events passed. State indices refer to
 * started_, so ensureStarted() has to succeed before a step uses them. Triggers are names that
 * wait in a list until a transition uses them or they are reset.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void Animator::OnEnable() {
    currentSystem<AnimationSystem>().add(*this);
}

void Animator::OnDisable() {
    currentSystem<AnimationSystem>().remove(*this);
}

void Animator::SetTrigger(const std::string& name) {
    // Without a controller the name can't be checked, so it is stored as it is. An unknown trigger
    // is warned about once per name, however often it is set.
    if (controller && !controller->hasTrigger(name)) {
        if (std::find(warnedTriggers_.begin(), warnedTriggers_.end(), name) ==
            warnedTriggers_.end()) {
            warnedTriggers_.push_back(name);
            Log::warning("Animator on '", this->name(), "' has no trigger '", name, "'");
        }
        return;
    }
    if (!triggerSet(name))
        triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

bool Animator::triggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::ensureStarted() {
    if (!controller || controller->states().empty())
        return false;
    // Indices into another controller's states mean nothing here, so play restarts in the default
    // state, or in state 0 when that name is unknown. Triggers already set stay set.
    if (started_ != controller) {
        started_ = controller;
        previous_ = {};
        const int initial = controller->stateIndex(controller->defaultState);
        current_.state = initial >= 0 ? initial : 0;
        current_.head.reset();
    }
    return true;
}

void Animator::Play(const std::string& state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(const std::string& state, float duration) {
    if (!ensureStarted()) {
        Log::error("Animator on '", name(), "' has no controller to play '", state, "'");
        return;
    }
    const int index = started_->stateIndex(state);
    if (index < 0) {
        Log::error("Animator on '", name(), "' has no state '", state, "'");
        return;
    }
    enter(index, duration);
}

void Animator::enter(int state, float fade) {
    // The outgoing layer keeps its playhead and goes on moving during the fade. Entering another
    // state in mid-fade drops the older of the two layers. With no fade, clearing previous_ ends a
    // transition under way.
    if (fade > 0) {
        previous_ = current_;
        fadeElapsed_ = 0;
        fadeDuration_ = fade;
    } else {
        previous_ = {};
    }
    current_.state = state;
    current_.head.reset();
}

void Animator::takeTransition() {
    // Triggers set during a fade wait until it ends.
    if (IsInTransition())
        return;
    const AnimatorController& c = *started_;
    const AnimatorState& now = c.states()[current_.state];
    const float length = now.clip ? now.clip->length : 0;
    // Laps played, not position: 3 s of a 2 s clip gives 1.5, which passes an exitTime of 1. A
    // state without a clip counts as played once.
    const double played = length > 0 ? current_.head.played / length : 1.0;
    auto ready = [&](const AnimatorTransition& t) {
        if (!t.trigger.empty() && !triggerSet(t.trigger))
            return false;
        return t.exitTime < 0 || played >= t.exitTime;
    };
    // Any-state transitions are looked at first, then those leaving the current state.
    for (bool fromAny : {true, false})
        for (std::size_t i = 0; i < c.transitions().size(); ++i) {
            const AnimatorTransition& t = c.transitions()[i];
            const AnimatorController::Ends ends = c.transitionEnds()[i];
            const bool any = ends.from == AnimatorController::kAnyStateIndex;
            if (any != fromAny || (!any && ends.from != current_.state) || !ready(t))
                continue;
            const int to = ends.to;
            if (any && !t.canTransitionToSelf && to == current_.state)
                continue;
            if (!t.trigger.empty())
                ResetTrigger(t.trigger);
            enter(to, t.duration);
            return;
        }
}

float Animator::stateSpeed(const Layer& layer) const {
    return speed * started_->states()[layer.state].speed;
}

void Animator::advance(float dt) {
    if (!ensureStarted())
        return;
    // Transitions come first, so a newly entered state gets this step's dt.
    takeTransition();
    std::vector<const AnimationEvent*> passed;
    auto step = [&](Layer& layer) {
        const AnimatorState& s = started_->states()[layer.state];
        if (s.clip)
            layer.head.advance(*s.clip, s.loop, static_cast<double>(dt) * stateSpeed(layer),
                               passed);
    };
    step(current_);
    if (IsInTransition()) {
        step(previous_);
        // Fades run on dt alone, unscaled by speed. previous_ is cleared before posing, so a pose
        // built as the fade ends shows the new state alone.
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_)
            previous_ = {};
    }
    // With poseEvery 3, two frames are left stale and the third is posed.
    if (++framesSincePose_ >= poseEvery)
        applyPose();
    else
        poseStale_ = true;
    // Copied first: an event may change this animator's controller.
    std::vector<std::string> operations;
    for (const AnimationEvent* e : passed)
        operations.push_back(e->operation);
    for (const std::string& op : operations)
        gameObject().SendMessage(op);
}

void Animator::poseNow() {
    if (poseStale_ && ensureStarted())
        applyPose();
}

void Animator::applyPose() {
    framesSincePose_ = 0;
    poseStale_ = false;
    pose_.begin();
    // At 0.1 s into a 0.25 s fade, blend is 0.4: the old state weighs 0.6, the new one 0.4.
    // fadeDuration_ is above 0 here, since enter() fills previous_ for positive fades alone.
    const float blend =
        IsInTransition() ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
    if (IsInTransition())
        pose_.add(gameObject(), started_->states()[previous_.state].clip,
                  static_cast<float>(previous_.head.time), 1 - blend);
    pose_.add(gameObject(), started_->states()[current_.state].clip,
              static_cast<float>(current_.head.time), blend);
    pose_.apply();
}

std::string Animator::currentState() const {
    return started_ && current_.state >= 0 ? started_->states()[current_.state].name
                                           : std::string();
}

float Animator::stateTime() const {
    return static_cast<float>(current_.head.time);
}

float Animator::normalizedTime() const {
    if (!started_ || current_.state < 0)
        return 0;
    const AnimationClipPtr& clip = started_->states()[current_.state].clip;
    // Uses played, so a looping state goes past 1: its third lap reads between 2 and 3.
    return clip && clip->length > 0 ? static_cast<float>(current_.head.played / clip->length) : 0;
}

} // namespace engine
