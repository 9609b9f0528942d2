/*
 * Steps zombies through game time frame by frame and checks when their groans and footsteps come.
 * Each test builds its zombies with voiced, then lets listen run the clock and turn changes of
 * groanCount into time stamps, which expectGaps measures. Tests change the chase state, hit points
 * or distance between runs, and every run goes on from where the clock stood.
 */
#include "game/zombie/ZombieVoice.h"

#include "combat/CombatFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/content/Sounds.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr float kMin = 2, kMax = 4;

class ZombieVoiceTest : public combat_test::CombatTest {
protected:
    // With both flags false the zombie gets no EnemyScript. chasing gives it one in the Chasing
    // state; minded alone gives it one in Patrolling, ready for the test to change.
    ZombieVoice& voiced(unsigned seed, bool chasing = false, bool minded = false) {
        CharacterDamage& z = makeZombie();
        World::BuildScope scope(world());
        auto* source = z.gameObject().AddComponent<AudioSource>();
        source->spatialBlend = 1;
        if (chasing || minded) {
            // A mind that keeps the state it is given without walking anywhere.
            auto* mind = z.gameObject().AddComponent<EnemyScript>();
            mind->currentState = chasing ? EnemyStates::Chasing : EnemyStates::Patrolling;
            mind->setEnabled(false);
        }
        auto* voice = z.gameObject().AddComponent<ZombieVoice>();
        voice->voice = source;
        voice->groans = {content::zombieGroan(0), content::zombieGroan(1)};
        voice->minInterval = kMin;
        voice->maxInterval = kMax;
        voice->seed = seed;
        return *voice;
    }
    /// The game times at which each voice groaned during `seconds`.
    std::vector<std::vector<float>> listen(std::vector<ZombieVoice*> voices, double seconds) {
        std::vector<std::vector<float>> at(voices.size());
        double end = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < end) {
            // Counts are taken before each single frame and compared after it, so a stamp is exact
            // to one frame. Two groans within one frame would leave one stamp.
            std::vector<int> before;
            for (ZombieVoice* v : voices)
                before.push_back(v->groanCount);
            frames(1);
            for (std::size_t i = 0; i < voices.size(); ++i)
                if (voices[i]->groanCount != before[i])
                    at[i].push_back(Time::time());
        }
        return at;
    }
    std::vector<float> listen(ZombieVoice& voice, double seconds) {
        return listen({&voice}, seconds).front();
    }
    // Three stamps are required because with fewer than two the loop would check nothing and a
    // silent voice would pass. The upper limit gets two extra frames, since a groan can only show
    // on a frame; the lower one allows just for float rounding.
    static void expectGaps(const std::vector<float>& at, float lo, float hi) {
        ASSERT_GE(at.size(), 3u);
        for (std::size_t i = 1; i < at.size(); ++i) {
            EXPECT_GE(at[i] - at[i - 1], lo - 1e-3f) << "groan " << i;
            EXPECT_LE(at[i] - at[i - 1], hi + 2 * kFrame) << "groan " << i;
        }
    }
};

TEST_F(ZombieVoiceTest, GroansComeAtSeededIntervalsThroughTheZombiesOwnSource) {
    ZombieVoice& a = voiced(11);
    ZombieVoice& twin = voiced(11);
    ZombieVoice& other = voiced(12);
    auto heard = listen({&a, &twin, &other}, 40);
    ASSERT_FALSE(heard[0].empty());
    EXPECT_LE(heard[0].front(), kMax + 2 * kFrame);
    // At the longest interval 40 seconds hold 40 / 4 = 10 groans; one less is accepted, so at
    // least 9.
    EXPECT_GE(heard[0].size(), static_cast<std::size_t>(40 / kMax) - 1);
    expectGaps(heard[0], kMin, kMax);
    // The same seed gives the same groans; another seed its own.
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_NE(heard[2], heard[0]);
}

TEST_F(ZombieVoiceTest, AChaserGroansMoreOften) {
    ZombieVoice& chaser = voiced(5, true);
    // chaseShare scales both ends of the range: a share of 0.5 would demand gaps of 1 to 2
    // seconds.
    expectGaps(listen(chaser, 20), kMin * chaser.chaseShare, kMax * chaser.chaseShare);
}

TEST_F(ZombieVoiceTest, ADeadZombieIsSilent) {
    ZombieVoice& v = voiced(3, true);
    // The voice must be heard first, or the silence after the hit points reach 0 would prove
    // nothing.
    ASSERT_FALSE(listen(v, 5).empty());
    v.gameObject().GetComponent<CharacterDamage>()->hitPoints = 0;
    EXPECT_TRUE(listen(v, 30).empty());
}

TEST_F(ZombieVoiceTest, NoticingThePlayerGroansAtOnceAndOnlyThen) {
    ZombieVoice& v = voiced(9, false, true);
    EnemyScript& mind = *v.gameObject().GetComponent<EnemyScript>();
    EXPECT_TRUE(listen(v, kMin - 0.1).empty()); // patrolling: the first groan is a while off
    mind.currentState = EnemyStates::Chasing;
    frames(1);
    EXPECT_EQ(v.groanCount, 1);
    EXPECT_EQ(v.noticeCount, 1);
    listen(v, 3);
    EXPECT_EQ(v.noticeCount, 1); // still the same chase
    mind.currentState = EnemyStates::Patrolling;
    // The voice needs frames in which the state is not Chasing. Set there and back without one,
    // the change would pass unseen.
    frames(2);
    mind.currentState = EnemyStates::Chasing;
    frames(1);
    EXPECT_EQ(v.noticeCount, 2); // lost and found again
}

TEST_F(ZombieVoiceTest, StepsAreHeardCloseByWhileItMoves) {
    // The first two rows differ only in distance, so they place the limit of hearing between 7.5
    // and 8.5. Six steps in two seconds is one every third of a second, four is one every half
    // second.
    const struct {
        float apart;
        EnemyStates state;
        int steps; // in two seconds
    } cases[] = {
        {7.5f, EnemyStates::Chasing, 6},
        {8.5f, EnemyStates::Chasing, 0},
        {4, EnemyStates::Patrolling, 4},
        {4, EnemyStates::Catch, 0},
    };
    GameObject& player = [&]() -> GameObject& {
        World::BuildScope scope(world());
        return world().create("player");
    }();
    for (const auto& c : cases) {
        ZombieVoice& v = voiced(4, false, true);
        EnemyScript& mind = *v.gameObject().GetComponent<EnemyScript>();
        mind.objectToChase = &player;
        mind.currentState = c.state;
        {
            World::BuildScope scope(world());
            v.feet = world().create("feet", &v.gameObject()).AddComponent<AudioSource>();
        }
        v.steps = {content::footstep(0), content::footstep(1)};
        v.transform().setPosition({c.apart, 0, 0});
        listen(v, 2);
        EXPECT_EQ(v.stepCount, c.steps) << c.apart << " m, state " << int(c.state);
        // The zombie stays in the world, so it is switched off to keep it out of the next case.
        v.gameObject().SetActive(false);
    }
}

} // namespace
