#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BonePose.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

/// What is left of a fallen zombie: a copy of its figure, taken over in the pose it died in,
/// that crumples to the ground along the fall clip (each body at its own pace, turning to fall
/// away from the shot that killed it and leaning its own way), lies there a while, then sinks
/// into the ground fading and goes.
/// It has no mind, agent or collider, and once down costs a timer a frame.
class DeadBody : public engine::Component {
public:
    static constexpr const char* kTypeName = "DeadBody";
    static void reflect(engine::TypeBuilder<DeadBody>& t);

    static constexpr float kBlendIn = 0.15f; // from the dying pose into the fall
    static constexpr float kPaceLow = 0.85f, kPaceHigh = 1.2f;
    static constexpr float kMaxTurn = 60;  // degrees it turns, over the fall, toward the shot
    static constexpr float kMaxTwist = 15; // degrees more or less, its own
    static constexpr float kMaxLean = 10;  // degrees to one side over the fall

    engine::AnimationClipPtr fall;
    float lieTime = 8;
    float sinkTime = 2.5f;
    float sinkDepth = 0.45f;

    /// Copies `figure`'s shown parts and their pose; `pool` (its blood on the ground) moves
    /// over to lie and fade with the body. It falls on its back, turning its back toward
    /// `shot` (the way the killing shot went; zero: no turn of its own).
    void takeFigure(const engine::GameObject& figure, engine::GameObject* pool, engine::Vec3 shot);

    float age() const { return age_; }
    float fallTime() const;
    bool down() const { return age_ >= fallTime(); }
    bool sinking() const { return age_ >= fallTime() + lieTime; }

    void Update() override;

private:
    void copyParts(const engine::GameObject& from, engine::GameObject& to,
                   const engine::GameObject* skip);
    float turnToward(engine::Vec3 shot) const;
    void pose();
    void sink();

    engine::BonePose pose_;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
    engine::Vec3 groundPosition_;
    engine::Quat standingRotation_;
    float age_ = 0;
    float pace_ = 1, twist_ = 0, lean_ = 0;
    bool posed_ = false; // the last pose of the fall is written
};
