#pragma once

#include "engine/core/EngineSystem.h"

#include <vector>

namespace engine {

class Animation;
class Animator;

/// Advances every enabled Animator and Animation after Update, on game time.
class AnimationSystem : public EngineSystem {
public:
    void postUpdate(float dt) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(Animation& animation);
    void remove(Animation& animation);

private:
    template <class T>
    static void advanceAll(std::vector<T*>& list, float dt);
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
};

} // namespace engine
