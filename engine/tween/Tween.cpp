/*
 * Moves values of game objects over time by calling a stored setter with an interpolated Vec3. The
 * factory functions capture the start value and hand add() a setter; the returned Tween edits the
 * same TweenState that the system owns. update() steps the tweens through advance() and then
 * erases the finished ones, so kill() merely marks them. A Tween handle points at that state and
 * must not be used once its tween is erased.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Tween& Tween::setEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::setClock(TweenClock clock) {
    state_->clock = clock;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    // Zero becomes one cycle; a negative count never meets the end test in advance() and so
    // repeats forever.
    state_->loops = loops == 0 ? 1 : loops;
    state_->loopType = type;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    state_->onComplete = std::move(action);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> action) {
    state_->onStepComplete = std::move(action);
    return *this;
}

Tween TweenSystem::add(const std::shared_ptr<Life>& target, Vec3 from, Vec3 to, float duration,
                       std::function<void(Vec3)> apply) {
    auto t = std::make_unique<TweenState>();
    t->target = target;
    t->apply = std::move(apply);
    t->from = from;
    t->to = to;
    t->duration = std::max(duration, 0.0f);
    t->id = nextId_++;
    tweens_.push_back(std::move(t));
    return Tween(*tweens_.back());
}

Tween TweenSystem::scale(GameObject& target, float end, float duration) {
    // The captured pointer does not keep the object alive, so update() checks the target's Life
    // before it steps the tween.
    Transform* tr = &target.transform();
    return add(target.life(), tr->localScale(), {end, end, end}, duration,
               [tr](Vec3 v) { tr->setLocalScale(v); });
}

Tween TweenSystem::fillAmount(Image& target, float end, float duration) {
    Image* image = &target;
    return add(target.life(), {target.fillAmount, 0, 0}, {end, 0, 0}, duration,
               [image](Vec3 v) { image->fillAmount = v.x; });
}

Tween TweenSystem::anchoredPosition(RectTransform& target, Vec2 end, float duration) {
    RectTransform* rect = &target;
    Vec2 p = target.anchoredPosition;
    return add(target.life(), {p.x, p.y, 0}, {end.x, end.y, 0}, duration, [rect](Vec3 v) {
        rect->anchoredPosition = {v.x, v.y};
    });
}

void TweenSystem::run(const std::function<void()>& action) {
    if (!action)
        return;
    // A std::exception from one callback is logged here, so the remaining tweens still get their
    // step.
    try {
        action();
    } catch (const std::exception& e) {
        Log::error(e.what(), " (in a tween callback)");
    }
}

void TweenSystem::advance(TweenState& t, float delta) {
    t.elapsed += delta;
    // One long frame can complete several cycles: with duration 1 and elapsed 2.3, an endless
    // tween steps twice and carries 0.3 on.
    while (!t.finished && t.elapsed >= t.duration) {
        // Odd yoyo cycles run from `to` back to `from`, so they end on `from`.
        bool backwards = t.loopType == LoopType::Yoyo && t.cycle % 2 == 1;
        t.apply(backwards ? t.from : t.to);
        ++t.cycle;
        run(t.onStepComplete);
        if (t.loops >= 0 && t.cycle >= t.loops) {
            t.finished = true;
            run(t.onComplete);
            return;
        }
        // The step action may have destroyed the target, whose setter must then not run again.
        if (!t.target->alive)
            return;
        t.elapsed -= t.duration;
        if (t.duration <= 0)
            t.elapsed = 0;
        if (t.duration <= 0 && t.loops < 0)
            return; // an endless zero-length tween steps once a frame
    }
    if (t.finished)
        return;
    bool backwards = t.loopType == LoopType::Yoyo && t.cycle % 2 == 1;
    float k = evaluate(t.ease, t.duration > 0 ? t.elapsed / t.duration : 1.0f);
    // A backward cycle mirrors the eased progress: 0.3 becomes 0.7.
    if (backwards)
        k = 1 - k;
    t.apply(lerp(t.from, t.to, k));
}

void TweenSystem::update(float gameDelta, float realDelta) {
    // Tweens added by callbacks wait for the next update. The reference below survives such growth
    // because the vector holds pointers.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& t = *tweens_[i];
        if (t.finished || !t.target->alive) {
            t.finished = true;
            continue;
        }
        advance(t, t.clock == TweenClock::Game ? gameDelta : realDelta);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

int TweenSystem::kill(const GameObject& target, bool complete) {
    // Components have a Life of their own, and fillAmount() and anchoredPosition() tie their
    // tweens to it, not to the object's.
    std::vector<const Life*> lives{target.life().get()};
    for (const auto& c : target.components())
        lives.push_back(c->life().get());
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& t = *tweens_[i];
        if (t.finished || std::find(lives.begin(), lives.end(), t.target.get()) == lives.end())
            continue;
        ++killed;
        // Marked before the actions run, so a nested kill() does not count or complete it twice.
        t.finished = true;
        if (complete) {
            t.apply(t.to);
            run(t.onComplete);
        }
    }
    return killed;
}

Tween Tweens::scale(GameObject& target, float end, float duration) {
    return currentTweens().scale(target, end, duration);
}

Tween Tweens::fillAmount(Image& target, float end, float duration) {
    return currentTweens().fillAmount(target, end, duration);
}

Tween Tweens::anchoredPosition(RectTransform& target, Vec2 end, float duration) {
    return currentTweens().anchoredPosition(target, end, duration);
}

int Tweens::kill(const GameObject& target, bool complete) {
    return currentTweens().kill(target, complete);
}

} // namespace engine
