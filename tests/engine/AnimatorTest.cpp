/*
 * Tests the Animator, which runs a controller's states and poses a part from the current state's
 * clip. The fixture builds a small zombie with a looping Idle and Walk and a single-shot Attack,
 * linked by triggers and one timed exit. Tests set triggers or play states by name and then count
 * frames of 1/60 s, since state times, event frames and arm angles all follow from that count.
 * Further tests cover poses built less often than every frame, a stopped clock, wrong names and
 * events in a looping clip.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Records when its object's animation events arrive, in frames since the test began.
class BlowCounter : public Component {
public:
    static constexpr const char* kTypeName = "BlowCounter";
    static void reflect(TypeBuilder<BlowCounter>& t) {
        // Clip events find the method by this registered string, so it has to match the name used
        // in the clips below, letter for letter.
        t.extends<Component>().op("applayDamg", &BlowCounter::applayDamg);
    }
    std::vector<std::uint64_t> frames;
    void applayDamg() { frames.push_back(Time::frameCount()); }
};

/// A clip turning the part "arm" about x from `from` to `to` degrees over `length` seconds.
AnimationClipPtr swing(const std::string& name, float length, float from, float to, bool loop,
                       std::vector<AnimationEvent> events = {}) {
    // Both keys carry a rotation and no position, so the clip turns the arm without moving it.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks.push_back(
        {"arm",
         {{0, Quat::euler(from, 0, 0), {}, false}, {length, Quat::euler(to, 0, 0), {}, false}}});
    clip->events = std::move(events);
    return clip;
}

// The arm is a grandchild of the animated object, so the track's name has to be found deeper than
// the direct children.
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        zombie_ = &world().create("zombie");
        arm_ = &world().create("arm", &world().create("body", zombie_));
        // States go in before transitions: a transition that names a state not yet added is logged
        // as an error and dropped.
        auto c = std::make_shared<AnimatorController>();
        c->addState({.name = "Idle", .clip = swing("idle", 2, 0, 0, true)});
        c->addState({.name = "Walk", .clip = swing("walk", 1, -30, 30, true)});
        c->addState({.name = "Attack",
                     .clip = swing("attack", 1, 0, 90, false, {{0.5f, "applayDamg"}}),
                     .loop = false});
        // Open from each state but Walk itself; the 0.25 s fade lasts 15 frames.
        c->addTransition({.from = AnimatorController::kAnyState,
                          .to = "Walk",
                          .trigger = "isWalking",
                          .duration = 0.25f,
                          .canTransitionToSelf = false});
        c->addTransition({.from = AnimatorController::kAnyState,
                          .to = "Attack",
                          .trigger = "isAttacking",
                          .duration = 0});
        // No trigger: the attack leaves by itself once its normalised time reaches 1, the end of
        // the clip, and fades for 6 frames.
        c->addTransition({.from = "Attack", .to = "Idle", .duration = 0.1f, .exitTime = 1});
        animator_ = zombie_->AddComponent<Animator>();
        animator_->controller = c;
        counter_ = zombie_->AddComponent<BlowCounter>();
    }
    // Euler angles may come back wrapped, so a small negative angle can read as nearly 360.
    float armAngle() const { return arm_->transform().localRotation().eulerAngles().x; }

    GameObject* zombie_ = nullptr;
    GameObject* arm_ = nullptr;
    Animator* animator_ = nullptr;
    BlowCounter* counter_ = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsTheStateWhoseClipEventLandsOnTime) {
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Idle") << "the first state added is the default";
    animator_->SetTrigger("isAttacking");
    // The trigger is taken in the next frame, which also plays the attack's first 1/60 s. That
    // makes it frame 1, and the event at 0.5 s falls in frame 30.
    const std::uint64_t triggered = Time::frameCount() + 1;
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Attack");
    EXPECT_FALSE(animator_->triggerSet("isAttacking")) << "the transition used the trigger up";
    frames(40);
    ASSERT_EQ(counter_->frames.size(), 1u);
    // 0.5 s of 1/60 s frames, counting the frame the state began in.
    EXPECT_EQ(counter_->frames[0] - triggered + 1, 30u);
    // One frame plus 40 make 41 of the clip's 60. After 40 more the count is 81, past the end at
    // 60 and the 6 frames of fade, so Idle has taken over.
    EXPECT_NEAR(animator_->normalizedTime(), 41.0f / 60, 1e-3f);
    frames(40);
    EXPECT_EQ(counter_->frames.size(), 1u) << "a clip that does not loop blows once";
    EXPECT_TRUE(animator_->isInState("Idle")) << "left at its end by exit time";
}

TEST_F(AnimatorTest, TheClipPosesTheNamedPartAndCrossFadesBlendThePoses) {
    animator_->Play("Walk");
    frames(30); // half of the walk clip: -30 -> 30 degrees
    // remainder() folds an angle such as 359 to -1, so both sides of zero are close to it. Walk
    // turns one degree a frame.
    EXPECT_NEAR(std::remainder(armAngle(), 360.0f), 0.0f, 1.5f);
    animator_->SetTrigger("isAttacking");
    frames(1);
    // The attack's first frame gives 90 / 60 = 1.5 degrees; any rest of the walk pose would show
    // here.
    EXPECT_NEAR(armAngle(), 1.5f, 0.1f) << "no fade: the attack pose at once";

    animator_->SetTrigger("isWalking");
    frames(1);
    EXPECT_TRUE(animator_->IsInTransition());
    // With the frame before, 30 frames have passed, twice the length of the fade.
    frames(29);
    EXPECT_FALSE(animator_->IsInTransition());
    EXPECT_EQ(animator_->currentState(), "Walk");
}

// 45 frames give 0.75 s of state time; if the trigger restarted Walk each time, it would stay near
// 1/60 s. The trigger is used up just when a transition takes it, so here it waits until it is
// reset.
TEST_F(AnimatorTest, AnyStateWithoutSelfTransitionDoesNotRestartItsState) {
    animator_->Play("Walk");
    for (int i = 0; i < 45; ++i) {
        animator_->SetTrigger("isWalking"); // as a patrolling zombie does every frame
        frames(1);
    }
    EXPECT_NEAR(animator_->stateTime(), 0.75f, 0.02f);
    EXPECT_TRUE(animator_->triggerSet("isWalking")) << "left set, as no transition took it";
    animator_->ResetTrigger("isWalking");
    EXPECT_FALSE(animator_->triggerSet("isWalking"));
}

// poseEvery thins out the poses, not the clock. Walk turns a degree each frame, so a newly built
// pose shows as a changed angle: 10 in 20 frames, while the state time counts all 22.
TEST_F(AnimatorTest, APoseBuiltEveryOtherFrameKeepsTheClipsTimeAndEvents) {
    animator_->poseEvery = 2;
    animator_->Play("Walk");
    frames(2);
    int changes = 0;
    float angle = armAngle();
    for (int i = 0; i < 20; ++i) {
        frames(1);
        changes += armAngle() != angle;
        angle = armAngle();
    }
    EXPECT_EQ(changes, 10) << "posed on every second frame";
    EXPECT_NEAR(animator_->stateTime(), 22.0f / 60, 1e-3f) << "the clip ran every frame";

    animator_->SetTrigger("isAttacking");
    const std::uint64_t triggered = Time::frameCount() + 1;
    // The blow still falls in frame 30 of the attack, the same as with a pose in every frame.
    frames(40);
    ASSERT_EQ(counter_->frames.size(), 1u);
    EXPECT_EQ(counter_->frames[0] - triggered + 1, 30u) << "the blow lands on time";
}

// The first frame is posed, the next three are not, so the arm lags at -29 degrees. poseNow()
// builds the pose for 4/60 s, -30 + 4 = -26 degrees, and restarts the count: seven frames pass
// without a pose and the eighth builds one.
TEST_F(AnimatorTest, APoseAskedForBetweenBuiltPosesIsTheFrameItIsAskedIn) {
    animator_->Play("Walk");
    frames(1);
    animator_->poseEvery = 8;
    frames(3);
    const float stale = armAngle();
    animator_->poseNow();
    EXPECT_NE(armAngle(), stale) << "three frames unposed";
    // The expected angle goes through a quaternion too, so that both sides are wrapped the same
    // way.
    EXPECT_NEAR(armAngle(), Quat::euler(-30 + 60 * 4.0f / 60, 0, 0).eulerAngles().x, 0.05f)
        << "the clip's time now";
    const float fresh = armAngle();
    animator_->poseNow();
    EXPECT_EQ(armAngle(), fresh) << "nothing stale, nothing built";
    frames(7);
    EXPECT_EQ(armAngle(), fresh) << "the count of unposed frames restarted at the asked pose";
    frames(1);
    EXPECT_NE(armAngle(), fresh);
}

// A zero time scale and a disabled component both hold the state's time, and neither resets it:
// six frames after enabling, it is 0.1 s further on.
TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndWhenDisabled) {
    animator_->Play("Walk");
    frames(10);
    const float time = animator_->stateTime();
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(animator_->stateTime(), time);
    // The scale is global and has to be back at 1, or the checks on the disabled component would
    // prove nothing.
    Time::setTimeScale(1);
    animator_->setEnabled(false);
    frames(30);
    EXPECT_EQ(animator_->stateTime(), time);
    animator_->setEnabled(true);
    frames(6);
    EXPECT_NEAR(animator_->stateTime(), time + 0.1f, 1e-3f);
}

TEST_F(AnimatorTest, BadNamesAreReportedOnceAndChangeNothing) {
    LogCapture log;
    animator_->Play("Walk");
    // Five uses of the same unknown trigger must leave one warning, so a call made each frame
    // cannot flood the log.
    for (int i = 0; i < 5; ++i)
        animator_->SetTrigger("isFlying");
    int warnings = 0;
    for (const LogLine& line : log.lines())
        warnings += line.text.find("has no trigger 'isFlying'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // An unknown state is an error, and the state that was playing goes on.
    animator_->Play("Dance");
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no state 'Dance'"));
    EXPECT_EQ(animator_->currentState(), "Walk");

    AnimatorController c;
    c.addState({.name = "A"});
    c.addTransition({.from = "A", .to = "B", .trigger = "go"});
    EXPECT_TRUE(log.contains(LogLevel::Error, "names a state that was not added"));
    // The transition is refused when it is added, so the controller never holds one that leads
    // nowhere.
    EXPECT_TRUE(c.transitions().empty());
}

TEST_F(AnimatorTest, LoopingEventsFireEveryLap) {
    auto c = std::make_shared<AnimatorController>();
    c->addState({.name = "Chew", .clip = swing("chew", 0.5f, 0, 10, true, {{0.0f, "applayDamg"}})});
    // Replaced before the first frame, so Chew is the default state and starts at time 0.
    animator_->controller = c;
    // Stops short of the fifth lap, which would begin at 2.0 s. An event at time 0 fires at the
    // start and again at each wrap.
    advance(1.9);
    EXPECT_EQ(counter_->frames.size(), 4u) << "at 0, 0.5, 1.0 and 1.5 s";
}

} // namespace
