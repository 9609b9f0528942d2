#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

/// A zombie's body answering a hit over its animation: every hit makes it flinch, bending back
/// from the shot for a moment; a heavy one staggers it further and for longer, head thrown
/// back. Applied after the animation each frame, so it adds to whatever the figure is doing.
class HitReaction : public engine::Component {
public:
    static constexpr const char* kTypeName = "HitReaction";
    static void reflect(engine::TypeBuilder<HitReaction>& t);

    /// A hit taking this share of the full hit points or more staggers.
    static constexpr float kHeavyShare = 0.3f;
    static constexpr float kFlinchDegrees = 12, kFlinchSeconds = 0.25f;
    static constexpr float kStaggerDegrees = 28, kStaggerSeconds = 0.6f;
    static constexpr float kHeadShare = 0.8f; // the head goes back this much more again

    engine::Ref<engine::GameObject> spine;
    engine::Ref<engine::GameObject> head;

    /// A hit of `share` of the full hit points, travelling along `direction` (world space).
    void hit(float share, engine::Vec3 direction);
    bool reacting() const { return left_ > 0; }

    void LateUpdate() override;

private:
    /// A part's pose from the animation and what this wrote over it, so that a frame the
    /// animation leaves alone bends the pose again rather than the bent one.
    struct Bent {
        engine::Quat base, written;
        bool valid = false;
    };
    static void bend(engine::GameObject& part, Bent& bent, engine::Quat by);

    Bent spineBent_, headBent_;
    float left_ = 0, length_ = 1, degrees_ = 0;
    float side_ = 0; // -1..1: a hit from the right twists the body left
};
