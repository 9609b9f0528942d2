/*
 * Bends a bare spine and head with HitReaction and measures how far they leave their rest pose.
 * Nothing animates the figure, so a rotation left in place by the reaction would stay visible in
 * later frames. Tests call hit() with a share of damage and a direction, step frames, and compare
 * the angles with the component's own constants.
 */
#include "game/zombie/HitReaction.h"

#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Quat;
using engine::Vec3;

/// Degrees between two rotations.
float degreesBetween(Quat a, Quat b) {
    float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(d, 1.0f)) * engine::kRad2Deg;
}

/// A figure with a spine and a head and nothing posing them: what the reaction adds is all
/// that moves.
class HitReactionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject& root = world().create("Zombie");
        spine = &world().create("spine", &root);
        head = &world().create("head", spine);
        // The rest pose is tilted by 15 degrees, so a reaction that replaced the pose instead of
        // adding to it would show up.
        spine->transform().setLocalRotation(rest);
        reaction = root.AddComponent<HitReaction>();
        reaction->spine = spine;
        reaction->head = head;
    }
    /// The furthest the spine leans over `seconds`.
    float peakLean(float seconds) {
        // Samples after each frame and keeps the largest angle, so a test need not know when the
        // lean peaks.
        float peak = 0;
        for (float t = 0; t < seconds; t += float(kFrame)) {
            frames(1);
            peak = std::max(peak, degreesBetween(spine->transform().localRotation(), rest));
        }
        return peak;
    }

    const Quat rest = Quat::euler(15, 0, 0);
    engine::GameObject* spine = nullptr;
    engine::GameObject* head = nullptr;
    HitReaction* reaction = nullptr;
};

TEST_F(HitReactionTest, EveryHitFlinchesAndTheBodyComesBackUpright) {
    reaction->hit(0.1f, {0, 0, 1});
    frames(3);
    EXPECT_GT(degreesBetween(head->transform().localRotation(), Quat{}), 3.0f) << "the head snaps";
    float flinch = peakLean(HitReaction::kFlinchSeconds + 0.1f);
    EXPECT_GT(flinch, HitReaction::kFlinchDegrees * 0.8f);
    EXPECT_LE(flinch, HitReaction::kFlinchDegrees + 0.5f);
    EXPECT_FALSE(reaction->reacting());
    EXPECT_LT(degreesBetween(spine->transform().localRotation(), rest), 0.5f)
        << "back at the pose, with nothing left over from the frames it bent";
}

TEST_F(HitReactionTest, AHeavyHitStaggersFurtherAndLongerAndAFlinchDoesNotCutItShort) {
    // Exactly the limit, which must already count as heavy.
    reaction->hit(HitReaction::kHeavyShare, {0, 0, 1});
    frames(3);
    reaction->hit(0.05f, {0, 0, 1}); // a light hit while staggering
    // Measured after the light hit: a flinch that replaced the stagger would keep the peak down.
    float stagger = peakLean(HitReaction::kFlinchSeconds);
    EXPECT_GT(stagger, HitReaction::kStaggerDegrees * 0.8f);
    EXPECT_TRUE(reaction->reacting()) << "still staggering when a flinch would be over";
}

TEST_F(HitReactionTest, AShotFromTheSideTwistsTheBodyAwayFromIt) {
    auto twistAfter = [&](Vec3 direction) {
        reaction->hit(0.1f, direction);
        frames(4);
        Quat q = spine->transform().localRotation();
        // Waits until the flinch is over, so the second shot starts from the rest pose and the two
        // twists can be compared.
        frames(int(HitReaction::kFlinchSeconds / kFrame) + 2);
        return q.y;
    };
    float fromLeft = twistAfter({1, 0, 0}), fromRight = twistAfter({-1, 0, 0});
    EXPECT_GT(std::abs(fromLeft - fromRight), 0.01f);
    EXPECT_LT(fromLeft * fromRight, 0.0f) << "opposite ways";
}

} // namespace
