/*
 * Builds the state graph in order: states first, then the transitions between them, whose names
 * are turned into indices as they are added. Bad entries are logged and left out. States are only
 * appended, so stored indices stay valid, and ends_ grows together with transitions_ so that one
 * index serves both.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void AnimatorController::addState(AnimatorState state) {
    // Names must be unique because stateIndex() returns the first match.
    if (state.name.empty() || state.name == kAnyState || stateIndex(state.name) >= 0) {
        Log::error("AnimatorController: state name '", state.name,
                   "' is empty, reserved or already used; state left out");
        return;
    }
    if (defaultState.empty())
        defaultState = state.name;
    states_.push_back(std::move(state));
}

void AnimatorController::addTransition(AnimatorTransition transition) {
    const bool fromKnown = transition.from == kAnyState || stateIndex(transition.from) >= 0;
    if (!fromKnown || stateIndex(transition.to) < 0) {
        Log::error("AnimatorController: transition '", transition.from, "' -> '", transition.to,
                   "' names a state that was not added; transition left out");
        return;
    }
    // With neither condition, an animator would find the transition ready on every step.
    if (transition.trigger.empty() && transition.exitTime < 0) {
        Log::error("AnimatorController: transition '", transition.from, "' -> '", transition.to,
                   "' has neither a trigger nor an exit time; transition left out");
        return;
    }
    // kAnyStateIndex equals stateIndex()'s -1 for an unknown name, so unknown sources have to be
    // turned away before this.
    const int from = transition.from == kAnyState ? kAnyStateIndex : stateIndex(transition.from);
    ends_.push_back({from, stateIndex(transition.to)});
    transitions_.push_back(std::move(transition));
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool AnimatorController::hasTrigger(std::string_view trigger) const {
    return std::any_of(transitions_.begin(), transitions_.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

} // namespace engine
