/*
 * Builds the step lists for opening and closing panels and hands them to PlayScaleChain, which
 * does the timing. Openings scale to 1 and closings to 0.
 */
#include "game/transitions/ScalePresets.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/transitions/PlayScaleChain.h"

namespace transitions {

namespace {

std::vector<ScaleStep> shrinkSteps(std::vector<Shrink> elements, engine::Ease ease) {
    std::vector<ScaleStep> steps;
    steps.reserve(elements.size());
    // Each target is moved out of the list, which callers pass by value, so their own elements are
    // left intact unless they move them in.
    for (Shrink& e : elements)
        steps.push_back({std::move(e.target), 0, e.duration, ease, engine::TweenClock::Real});
    return steps;
}

} // namespace

void bodyPopIn(engine::GameObject& panel, std::function<void()> then, engine::TweenClock clock) {
    panel.SetActive(true);
    // The frame must be the panel's first child; reordering the children would make another object
    // grow.
    engine::GameObject& frame = panel.transform().GetChild(0);
    PlayScaleChain({{frame, 1, kPopInSeconds, engine::Ease::OutBounce, clock}}, ChainMode::Chained,
                   std::move(then));
}

void elementPopIn(std::vector<engine::Ref<engine::GameObject>> elements,
                  std::function<void()> then) {
    engine::Log::info(kPopInLogLine);
    std::vector<ScaleStep> steps;
    steps.reserve(elements.size());
    // The steps are chained, so the durations add up: three elements take 3 * 0.25 = 0.75 s before
    // `then` runs.
    for (auto& e : elements)
        steps.push_back(
            {std::move(e), 1, kPopInSeconds, engine::Ease::OutBounce, engine::TweenClock::Real});
    PlayScaleChain(std::move(steps), ChainMode::Chained, std::move(then));
}

// List the slowest element last if `then` must wait for all: with durations 0.5 and 0.2 in that
// order, it runs at 0.2 s while the first is still shrinking.
void collapseTogether(std::vector<Shrink> elements, std::function<void()> then) {
    PlayScaleChain(shrinkSteps(std::move(elements), engine::Ease::OutBounce), ChainMode::Together,
                   std::move(then));
}

void chainedCollapse(std::vector<Shrink> elements, engine::Ease ease, std::function<void()> then) {
    PlayScaleChain(shrinkSteps(std::move(elements), ease), ChainMode::Chained, std::move(then));
}

} // namespace transitions
