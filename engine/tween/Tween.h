#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Image;
class RectTransform;

enum class TweenClock { Game, Real };
enum class LoopType { Restart, Yoyo };

/// One running tween: from its start value (taken when it is made) to its end value.
struct TweenState {
    std::shared_ptr<Life> target;
    std::function<void(Vec3)> apply;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    Vec3 from, to;
    float duration = 0;
    float elapsed = 0;
    Ease ease = kDefaultEase;
    TweenClock clock = TweenClock::Game;
    LoopType loopType = LoopType::Restart;
    int loops = 1; // total cycles; -1 repeats forever
    int cycle = 0;
    bool finished = false;
    std::uint64_t id = 0;
};

/// Sets up a tween right after it is made; it runs from the next tween step on.
class Tween {
public:
    explicit Tween(TweenState& state) : state_(&state) {}
    Tween& setEase(Ease ease);
    Tween& setClock(TweenClock clock);
    /// Cycles in all (-1 forever); yoyo plays every other cycle backwards.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> action);
    Tween& onStepComplete(std::function<void()> action);
    std::uint64_t id() const { return state_->id; }

private:
    TweenState* state_;
};

/// Runs every tween once a frame, after LateUpdate.
class TweenSystem {
public:
    /// Uniform scale of an object's transform.
    Tween scale(GameObject& target, float end, float duration);
    Tween fillAmount(Image& target, float end, float duration);
    Tween anchoredPosition(RectTransform& target, Vec2 end, float duration);

    /// Stops the tweens of an object (its own and its components'); with `complete` they jump
    /// to their end and their completion actions run. Returns how many were stopped.
    int kill(const GameObject& target, bool complete = false);
    void update(float gameDelta, float realDelta);
    std::size_t count() const { return tweens_.size(); }
    void clear() { tweens_.clear(); }

private:
    Tween add(const std::shared_ptr<Life>& target, Vec3 from, Vec3 to, float duration,
              std::function<void(Vec3)> apply);
    void advance(TweenState& t, float delta);
    static void run(const std::function<void()>& action);

    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::uint64_t nextId_ = 1;
};

/// Game code's door to the current engine's tweens.
class Tweens {
public:
    static Tween scale(GameObject& target, float end, float duration);
    static Tween fillAmount(Image& target, float end, float duration);
    static Tween anchoredPosition(RectTransform& target, Vec2 end, float duration);
    static int kill(const GameObject& target, bool complete = false);
};

/// The running engine's tweens. Defined with the engine, in engine/runtime/.
TweenSystem& currentTweens();

} // namespace engine
