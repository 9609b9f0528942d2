/*
 * Checks the easing curves as plain functions, then tweens running on a simulated engine whose
 * time moves only when a test advances it. The tween tests start an animation on an object's scale
 * or an image's fill, advance past or just short of a boundary, and compare the value and the
 * callbacks seen so far. Callbacks write to locals captured by reference, so those locals have to
 * outlive the tweens that use them. The advances add up within a test, which is why many are
 * chosen to land slightly beyond a tween's end.
 */
#include "engine/tween/Tween.h"

#include "engine/ui/Image.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    float t;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesTheStandardCurves) {
    const EaseCase c = GetParam();
    auto ease = easeByName(c.name);
    // An unknown name gives an empty result, so this has to stop the test before the dereference
    // below.
    ASSERT_TRUE(ease) << c.name;
    EXPECT_NEAR(evaluate(*ease, c.t), c.expected, 1e-3) << c.name << " at " << c.t;
}

// The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InBounce
// mirrors OutBounce as 1 - 0.765625 = 0.234375. The Back and Elastic curves leave the range 0 to 1
// on purpose, so results must not be clamped.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{"Linear", 0.3f, 0.3f}, EaseCase{"InQuad", 0.5f, 0.25f},
                      EaseCase{"OutQuad", 0.5f, 0.75f}, EaseCase{"InOutQuad", 0.25f, 0.125f},
                      EaseCase{"InCubic", 0.5f, 0.125f}, EaseCase{"OutCubic", 0.5f, 0.875f},
                      EaseCase{"InQuart", 0.5f, 0.0625f}, EaseCase{"InQuint", 0.5f, 0.03125f},
                      EaseCase{"InSine", 0.5f, 0.29289f}, EaseCase{"OutSine", 0.5f, 0.70711f},
                      EaseCase{"InExpo", 0.5f, 0.03125f}, EaseCase{"InCirc", 0.5f, 0.13397f},
                      EaseCase{"InBack", 0.5f, -0.08770f}, EaseCase{"OutBack", 0.5f, 1.08770f},
                      EaseCase{"InOutBack", 0.25f, -0.09968f},
                      EaseCase{"OutBounce", 0.5f, 0.765625f}, EaseCase{"InBounce", 0.5f, 0.234375f},
                      EaseCase{"InOutBounce", 0.5f, 0.5f}, EaseCase{"OutElastic", 0.5f, 1.01563f},
                      EaseCase{"InElastic", 0.5f, -0.01563f}));

TEST(EaseEnds, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so a curve declared after InOutBounce would not be covered until
    // this bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
}

class TweenTest : public testing_support::EngineTest {
protected:
    // The default scale of 0 lets a tween to 1 show its progress directly in the value. Scale is
    // set equally on the three axes, so reading x is enough.
    GameObject& object(const char* name, float scale = 0) {
        GameObject& o = world().create(name);
        o.transform().setLocalScale(Vec3::one() * scale);
        return o;
    }
    float scale(GameObject& o) { return o.transform().localScale().x; }
};

TEST_F(TweenTest, ChainedStepsStartWhenThePreviousEnds) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    std::vector<std::string> done;
    Tweens::scale(a, 1, 0.25f).setEase(Ease::OutBounce).onComplete([&] {
        done.push_back("a");
        Tweens::scale(b, 1, 0.25f).onComplete([&] { done.push_back("b"); });
    });
    // At 0.2 s the first tween is still running and the second does not exist yet, since it is
    // created in the first one's completion callback. At 0.3 s only "a" is done; by 0.55 s the
    // second has had its own 0.25 s.
    advance(0.2);
    EXPECT_GT(scale(a), 0);
    EXPECT_EQ(scale(b), 0);
    advance(0.1);
    EXPECT_EQ(done, std::vector<std::string>{"a"});
    EXPECT_EQ(scale(a), 1);
    advance(0.25);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(scale(b), 1);
}

TEST_F(TweenTest, TogetherStepsRunSideBySideOnTheirClocks) {
    GameObject& game = object("game");
    GameObject& real = object("real");
    // With the time scale at 0 only the tween on the real clock moves. The other keeps its place
    // and finishes once the scale is 1 again, without catching up on the time that passed.
    Time::setTimeScale(0);
    Tweens::scale(game, 1, 0.25f);
    bool realDone = false;
    Tweens::scale(real, 1, 0.25f).setClock(TweenClock::Real).onComplete([&] { realDone = true; });
    advance(0.3);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(scale(game), 0) << "game time stands still at time scale 0";
    Time::setTimeScale(1);
    advance(0.3);
    EXPECT_EQ(scale(game), 1);
}

TEST_F(TweenTest, AnElementAtItsEndStillTakesTheWholeDuration) {
    GameObject& o = object("o", 1);
    bool done = false;
    // Start and target are both 1, so the value never changes, but completion still comes after
    // 0.25 s and not at once. Steps chained to it keep their timing.
    Tweens::scale(o, 1, 0.25f).onComplete([&] { done = true; });
    advance(0.2);
    EXPECT_FALSE(done);
    advance(0.1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackCallingEachStep) {
    GameObject& o = object("o", 1);
    int steps = 0;
    bool complete = false;
    // Four cycles of 0.5 s last 2 s. At 0.25 s the scale is halfway up, at 0.75 s halfway down in
    // the second cycle with one step counted, and at 2.05 s all four steps are done.
    Tweens::scale(o, 1.2f, 0.5f)
        .setEase(Ease::Linear)
        .setLoops(4, LoopType::Yoyo)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { complete = true; });
    advance(0.25);
    EXPECT_NEAR(scale(o), 1.1f, 0.01f);
    advance(0.5);
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(scale(o), 1.1f, 0.01f) << "on the way back";
    advance(1.3);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(complete);
    EXPECT_NEAR(scale(o), 1.0f, 1e-5f) << "an even count of yoyo cycles ends where it began";
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    auto* image = b.AddComponent<Image>();
    image->fillAmount = 0;
    bool aDone = false, bDone = false;
    Tweens::scale(a, 1, 1).onComplete([&] { aDone = true; });
    Tweens::fillAmount(*image, 1, 1).onComplete([&] { bDone = true; });
    advance(0.2);
    // kill returns how many tweens it ended. Without the flag the value stays where it was and
    // onComplete is not called; with true the value jumps to its end and the callback runs.
    EXPECT_EQ(Tweens::kill(a), 1);
    EXPECT_EQ(Tweens::kill(b, true), 1) << "a component's tween belongs to its object";
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(image->fillAmount, 1);
    float frozen = scale(a);
    advance(1);
    EXPECT_EQ(scale(a), frozen);
}

TEST_F(TweenTest, EndlessLoopsRunUntilTheirTargetGoes) {
    GameObject& o = object("pulse", 1);
    int steps = 0;
    Tweens::scale(o, 1.1f, 0.5f).setLoops(-1, LoopType::Yoyo).onStepComplete([&] { ++steps; });
    // 5.05 s holds ten whole cycles of 0.5 s. The extra 0.05 s keeps rounding in the summed frame
    // times from missing the tenth.
    advance(5.05);
    EXPECT_EQ(steps, 10);
    world().Destroy(o);
    // The endless tween has no end of its own, so the destroyed target is what must remove it,
    // within two frames.
    frames(2);
    EXPECT_EQ(engine().tweens().count(), 0u);
}

} // namespace
