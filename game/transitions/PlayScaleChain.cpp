/*
 * Turns a list of scale steps into tweens, either linked through their completion callbacks or all
 * launched in one call. Both modes build tweens with startStep and run the completion at once when
 * the list is empty.
 */
#include "game/transitions/PlayScaleChain.h"

#include <memory>

namespace {

struct Chain {
    std::vector<ScaleStep> steps;
    std::function<void()> completion;
};

engine::Tween startStep(const ScaleStep& step) {
    return engine::Tweens::scale(*step.target, step.endScale, step.duration)
        .setEase(step.ease)
        .setClock(step.clock);
}

void runCompletion(const std::function<void()>& completion) {
    if (completion)
        completion();
}

// The callback's copy of the shared pointer keeps the steps and the completion alive after
// PlayScaleChain has returned. Index 0 of an empty list already equals the size, so the completion
// runs straight away.
void continueChain(const std::shared_ptr<Chain>& chain, std::size_t index) {
    if (index == chain->steps.size()) {
        runCompletion(chain->completion);
        return;
    }
    startStep(chain->steps[index]).onComplete([chain, index] { continueChain(chain, index + 1); });
}

} // namespace

void PlayScaleChain(std::vector<ScaleStep> steps, ChainMode mode,
                    std::function<void()> completion) {
    if (mode == ChainMode::Chained) {
        continueChain(std::make_shared<Chain>(Chain{std::move(steps), std::move(completion)}), 0);
        return;
    }
    // Must come before steps.back(), which is undefined on an empty vector.
    if (steps.empty()) {
        runCompletion(completion);
        return;
    }
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        startStep(steps[i]);
    // The step listed last is the one that triggers the completion.
    startStep(steps.back()).onComplete(std::move(completion));
}
