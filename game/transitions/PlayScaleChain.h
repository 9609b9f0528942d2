#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

/// One step of a panel's scale sequence: the target's uniform scale to `endScale`.
struct ScaleStep {
    engine::Ref<engine::GameObject> target;
    float endScale = 1;
    float duration = 0.25f;
    engine::Ease ease = engine::Ease::OutBounce;
    engine::TweenClock clock = engine::TweenClock::Real;
};

/// Chained: each step starts when the one before it ends. Together: all steps start at once.
enum class ChainMode { Chained, Together };

/// Starts a scale sequence and returns at once. In chained mode `completion` runs when the last
/// step ends; in together mode when the step listed last ends, the others not awaited. A missing
/// target stops the sequence at its step with an error; the steps before it keep running.
void PlayScaleChain(std::vector<ScaleStep> steps, ChainMode mode,
                    std::function<void()> completion = {});
