/*
 * Tests the Animation component and the track sampling beneath it. Two clips move the same part at
 * heights that tell them apart: one climbs from -1 to 0, the other holds 0.5. The tests set a
 * clip's state or start it by name, let frames of 1/60 s pass, and read the outcome from the
 * part's local pose, the state's time and a count of fired events. The last test samples a track
 * directly, without a world or a component.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the clip events that reach it. The name registered in reflect() has to equal the event's
// name in the clip, or steps would stay 0.
class Footsteps : public Component {
public:
    static constexpr const char* kTypeName = "Footsteps";
    static void reflect(TypeBuilder<Footsteps>& t) {
        t.extends<Component>().op("Step", &Footsteps::Step);
    }
    int steps = 0;
    void Step() { ++steps; }
};

/// The weapon rises from y = -1 to y = 0 over one second and tilts from 0 to 60 degrees.
AnimationClipPtr sprint() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "RifleSprinting";
    clip->length = 1;
    clip->tracks.push_back({"gun",
                            {{0, Quat::euler(0, 0, 0), {0, -1, 0}, true},
                             {1, Quat::euler(60, 0, 0), {0, 0, 0}, true}}});
    // A quarter of the way in, so a run backwards from the end at speed -1.5 passes it after 0.75
    // / 1.5 = 0.5 s.
    clip->events.push_back({0.25f, "Step"});
    return clip;
}

// A single key gives the same pose at any time: a height of 0.5, which the sprint clip never
// reaches.
AnimationClipPtr neutral() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Neutral";
    clip->length = 2;
    clip->loop = true;
    clip->tracks.push_back({"gun", {{0, Quat{}, {0, 0.5f, 0}, true}}});
    return clip;
}

// The component sits on the parent, and the clips' tracks find the child by its name "gun".
class AnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        holder_ = &world().create("weapon");
        gun_ = &world().create("gun", holder_);
        anim_ = holder_->AddComponent<Animation>();
        // Off, so that no clip runs until a test starts one.
        anim_->playAutomatically = false;
        anim_->AddClip(sprint());
        anim_->AddClip(neutral());
        steps_ = holder_->AddComponent<Footsteps>();
    }
    float height() const { return gun_->transform().localPosition().y; }

    GameObject* holder_ = nullptr;
    GameObject* gun_ = nullptr;
    Animation* anim_ = nullptr;
    Footsteps* steps_ = nullptr;
};

// One frame takes the time from 1 to 0.975 and the height to -0.025. After 0.25 s more the time is
// 0.6 and the height -0.4; the next 0.5 s would go past 0, so the clip stops there on its first
// key.
TEST_F(AnimationTest, AClipPlayedBackwardsFromItsEndRisesIntoViewAndStops) {
    AnimationState& s = anim_->state("RifleSprinting");
    s.speed = -1.5f;
    // A backwards run has to be parked at the end first; CrossFade starts from the time it finds.
    s.time = s.length();
    // The fade is far shorter than a frame, so the first frame already shows the whole pose.
    anim_->CrossFade("RifleSprinting", 0.00025f);
    frames(1);
    EXPECT_TRUE(anim_->isPlaying("RifleSprinting"));
    EXPECT_NEAR(height(), -0.025f, 0.01f) << "starts at the end pose and moves back";
    EXPECT_NEAR(s.time, 1 - 1.5f / 60, 1e-4f);
    advance(0.25);
    EXPECT_LT(height(), -0.3f);
    advance(0.5);
    EXPECT_FALSE(anim_->isPlaying("RifleSprinting"));
    EXPECT_FALSE(anim_->isPlaying());
    EXPECT_NEAR(height(), -1.0f, 1e-4f) << "rests on the start pose";
    EXPECT_EQ(steps_->steps, 1) << "its event passed once, backwards";
    EXPECT_EQ(s.time, 0.0f);
}

TEST_F(AnimationTest, SampleShowsAClipParkedAtItsEndWithoutPlayingIt) {
    AnimationState& s = anim_->state("RifleSprinting");
    // Sample() poses from the states as they stand, so the state is enabled and given its weight
    // by hand; no frame runs and no Play is needed.
    s.enabled = true;
    s.weight = 1;
    s.time = s.length();
    anim_->Sample();
    EXPECT_NEAR(height(), 0.0f, 1e-4f);
    EXPECT_NEAR(gun_->transform().localRotation().eulerAngles().x, 60.0f, 0.01f);
}

// Thirty frames make 0.5 s, and a second Play of the same clip leaves that time alone. Playing
// another clip stops the first and puts its time back to 0.
TEST_F(AnimationTest, PlayKeepsARunningClipsTimeAndStopsTheOthers) {
    anim_->Play("Neutral");
    frames(30);
    anim_->Play("Neutral");
    EXPECT_NEAR(anim_->state("Neutral").time, 0.5f, 1e-3f) << "not rewound";
    anim_->Play("RifleSprinting");
    EXPECT_FALSE(anim_->isPlaying("Neutral"));
    EXPECT_EQ(anim_->state("Neutral").time, 0.0f);
    frames(30);
    EXPECT_NEAR(height(), -0.5f, 0.01f);
    anim_->Rewind("RifleSprinting");
    frames(1);
    // One frame after the rewind the height is about -0.983; the tolerance is smaller than that
    // step, so a clip stuck at its start would fail.
    EXPECT_NEAR(height(), -1.0f + 1.0f / 60, 0.01f);
    anim_->Stop();
    EXPECT_FALSE(anim_->isPlaying());
}

// The blend runs from 0.5 to -1 over 0.5 s. Half of it gives (0.5 - 1) / 2 = -0.25, and one frame
// shifts that by 1.5 / 30 = 0.05, which is the tolerance. At speed 0 the new clip never reaches
// its end, so it still plays after the fade.
TEST_F(AnimationTest, CrossFadeBlendsIntoTheNewClipOverItsLength) {
    anim_->Play("Neutral");
    frames(2);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    AnimationState& s = anim_->state("RifleSprinting");
    s.speed = 0; // hold its first pose so only the blend moves
    anim_->CrossFade("RifleSprinting", 0.5f);
    advance(0.25);
    EXPECT_NEAR(height(), -0.25f, 0.05f) << "halfway between 0.5 and -1";
    advance(0.5);
    EXPECT_NEAR(height(), -1.0f, 1e-3f);
    EXPECT_FALSE(anim_->isPlaying("Neutral")) << "faded out and stopped";
    EXPECT_TRUE(anim_->isPlaying("RifleSprinting"));
}

// A wrong name makes Play log an error and return false, makes state() throw, and makes GetClip
// come back empty; the clip count stays at 2 throughout.
TEST_F(AnimationTest, UnknownClipsAreReportedAndPlayAutomaticallyUsesTheDefault) {
    LogCapture log;
    EXPECT_FALSE(anim_->Play("Reload"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no clip 'Reload'"));
    EXPECT_THROW(anim_->state("Reload"), MissingReferenceError);
    EXPECT_EQ(anim_->GetClipCount(), 2);
    EXPECT_FALSE(anim_->GetClip("Reload"));
    EXPECT_EQ(anim_->GetClip("Neutral")->length, 2.0f);

    GameObject& camera = world().create("camera");
    world().create("gun", &camera);
    auto* auto_ = camera.AddComponent<Animation>();
    // Set through `clip` and not through AddClip, yet it is started without a Play and counted as
    // one of the clips.
    auto_->clip = neutral();
    frames(2);
    EXPECT_TRUE(auto_->isPlaying("Neutral"));
    EXPECT_EQ(auto_->GetClipCount(), 1);
}

TEST(TrackSampling, RotationsFollowTheArcAndSparsePositionsTheirOwnKeys) {
    // Keys 20 degrees apart (blended linearly) and 120 degrees apart (slerped); the position
    // keys skip the middle one.
    const AnimationTrack track{"arm",
                               {{0, Quat::euler(0, 0, 0), {0, 0, 0}, true},
                                {1, Quat::euler(20, 0, 0), {}, false},
                                {2, Quat::euler(140, 0, 0), {0, 2, 0}, true}}};
    struct Case {
        float time, angle, height;
    };
    // Times before the first key and after the last hold the end poses. At 1.25 the angle is 20 +
    // 0.25 * 120 = 50, while the height runs straight from key 0 to key 2: 1.25 / 2 * 2 = 1.25.
    // Had the middle key's empty position counted, the height at 1 would be 0.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0},          {0.25f, 5, 0.25f}, {0.7f, 14, 0.7f},
                          {1, 20, 1}, {1.25f, 50, 1.25f}, {1.9f, 128, 1.9f}, {3, 140, 2}};
    for (const Case& c : cases) {
        const TrackSample s = sampleTrack(track, c.time);
        // The whole turn, taken from w. The absolute value is needed because q and -q are the same
        // rotation, and the cap at 1 keeps rounding from giving acos a value that yields NaN.
        const float angle = 2 * std::acos(std::min(1.0f, std::abs(s.rotation.w))) * kRad2Deg;
        EXPECT_NEAR(angle, c.angle, 0.05f) << "at " << c.time;
        EXPECT_TRUE(s.hasPosition) << "at " << c.time;
        EXPECT_NEAR(s.position.y, c.height, 1e-4f) << "at " << c.time;
    }
    // No key carries a position, so the sample says so instead of offering a zero one.
    const AnimationTrack turnOnly{"arm", {{0, Quat{}, {}, false}, {1, Quat{}, {}, false}}};
    EXPECT_FALSE(sampleTrack(turnOnly, 0.5f).hasPosition);
}

} // namespace
