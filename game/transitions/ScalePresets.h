#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

/// The four scale sequences that every panel opens and closes with. Panels are built with their
/// frames and elements at scale 0, so the first opening grows them.
namespace transitions {

inline constexpr float kPopInSeconds = 0.25f;
inline constexpr const char* kPopInLogLine = "HELLOOO";

/// An element that shrinks away over its own duration.
struct Shrink {
    engine::Ref<engine::GameObject> target;
    float duration;
};

/// Shows `panel`, then grows its first child (the frame) to 1 on `clock`; then `then`.
void bodyPopIn(engine::GameObject& panel, std::function<void()> then = {},
               engine::TweenClock clock = engine::TweenClock::Game);

/// Logs the pop-in line, then grows each element to 1, one after another, on real time.
void elementPopIn(std::vector<engine::Ref<engine::GameObject>> elements,
                  std::function<void()> then = {});

/// Shrinks every element at once on real time; `then` runs when the last-listed one ends.
void collapseTogether(std::vector<Shrink> elements, std::function<void()> then = {});

/// Shrinks the elements one after another on real time with `ease`; then `then`.
void chainedCollapse(std::vector<Shrink> elements, engine::Ease ease,
                     std::function<void()> then = {});

} // namespace transitions
