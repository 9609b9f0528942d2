/*
 * Checks what a player standing at the origin can know of a zombie, by sight or by the direction
 * of a sound, and how quickly the view may turn. The perception tests put colliders into the
 * engine's world, run a frame and then question Perception from one fixed view. Zombies are
 * destroyed between cases, so a body left behind cannot stand in the next line of sight. The
 * TurnLimit test needs no world and works on plain numbers.
 */
#include "app/balance/Perception.h"

#include "app/balance/TurnLimit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "support/TestEngine.h"

#include <array>
#include <optional>

namespace {

using app::balance::Perception;
using app::balance::TurnLimit;
using engine::GameObject;
using engine::Vec3;

constexpr int kCharacterLayer = 13;

/// A person at the origin looking along +z, a zombie's body and a wall to hide it behind.
class PerceptionTest : public testing_support::EngineTest {
protected:
    Perception::View view() const {
        // In order: eye, forward, right, up, field of view and aspect. The 60 degrees are
        // vertical, so half the screen's width is tan 30 times 16/9, about 1.03 m for each metre
        // ahead.
        return {{0, 1.6f, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 60, 16.0f / 9.0f};
    }
    GameObject& zombieAt(Vec3 at) {
        engine::World::BuildScope scope(world());
        GameObject& z = world().create("zombie");
        z.setLayer(kCharacterLayer);
        z.transform().setPosition(at);
        auto* body = z.AddComponent<engine::CapsuleCollider>();
        body->center = {0, 1, 0};
        return z;
    }
    void wallAt(Vec3 at) {
        engine::World::BuildScope scope(world());
        GameObject& w = world().create("wall");
        w.transform().setPosition(at);
        w.AddComponent<engine::BoxCollider>()->size = {6, 4, 0.4f};
    }
    bool sees(GameObject& zombie) {
        const Vec3 feet = zombie.transform().position();
        const std::array<Vec3, 2> points{feet + Vec3{0, 1.2f, 0}, feet + Vec3{0, 1.65f, 0}};
        return Perception::sees(view(), zombie, points);
    }
};

// By that width 9 m aside at 10 m ahead (0.9) is on the screen, and 30 m aside (3.0) is off it.
TEST_F(PerceptionTest, SeesOnlyWhatTheScreenShows) {
    struct Case {
        const char* what;
        Vec3 at;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"ahead, off to the side within the wide screen", {9, 0, 10}, true},
        {"beside, past the screen's edge", {30, 0, 10}, false},
        {"behind", {0, 0, -10}, false},
        {"beyond the fog", {0, 0, 60}, false},
    };
    for (const Case& c : cases) {
        GameObject& z = zombieAt(c.at);
        frames(1);
        EXPECT_EQ(sees(z), c.seen) << c.what;
        world().Destroy(z);
        frames(1);
    }
}

// The wall spans x from -3 to 3 at z = 6. The line to the first zombie crosses it at x = 0, while
// the line to the second is already about 4.5 m aside there and passes its end.
TEST_F(PerceptionTest, AWallHidesAZombieAndItsOwnBodyDoesNot) {
    GameObject& hidden = zombieAt({0, 0, 12});
    GameObject& open = zombieAt({9, 0, 12});
    wallAt({0, 2, 6});
    frames(1);
    EXPECT_FALSE(sees(hidden));
    EXPECT_TRUE(sees(open));
    // The target point lies on the axis of the zombie's own capsule, so this holds only if that
    // body is left out of the obstacles.
    EXPECT_TRUE(Perception::clearLine(view().eye, {9, 1.2f, 12}, open));
}

TEST_F(PerceptionTest, KnowsOfAZombieBySightOrBySoundAndHearsOnlyItsSide) {
    enum class Sense { Seen, Heard, Nothing };
    constexpr float kReach = 25;
    struct Case {
        const char* what;
        Vec3 at;
        bool sounding;
        Sense sense;
        float bearing; // as heard: a sound behind seems as far ahead
    } cases[] = {
        {"ahead, silent", {0, 0, 10}, false, Sense::Seen, 0},
        {"ahead and groaning: seen first", {2, 0, 10}, true, Sense::Seen, 0},
        {"behind, groaning: it seems ahead", {0, 0, -10}, true, Sense::Heard, 0},
        {"behind on the right, groaning", {7, 0, -7}, true, Sense::Heard, 45},
        {"on the left past the screen, footsteps", {-12, 0, 0}, true, Sense::Heard, -90},
        {"behind, silent", {0, 0, -6}, false, Sense::Nothing, 0},
        {"behind, groaning out of earshot", {0, 0, -30}, true, Sense::Nothing, 0},
    };
    for (const Case& c : cases) {
        GameObject& z = zombieAt(c.at);
        frames(1);
        // A silent zombie is not asked about at all. Bearings from behind are mirrored to the
        // front: (7, -7) lies at 135 degrees and is heard at 45.
        std::optional<float> heard =
            c.sounding ? Perception::heardBearing(view(), c.at, kReach) : std::nullopt;
        // Sight is tested first, so a groaning zombie in view counts as seen.
        Sense sense = sees(z) ? Sense::Seen : heard ? Sense::Heard : Sense::Nothing;
        EXPECT_EQ(sense, c.sense) << c.what;
        if (sense == Sense::Heard) {
            EXPECT_NEAR(*heard, c.bearing, 0.5f) << c.what;
        }
        world().Destroy(z);
        frames(1);
    }
}

TEST(TurnLimit, NeverTurnsFasterThanTheThumbAndSettlesOnSmallErrors) {
    const float dt = 1.0f / 60;
    const TurnLimit thumb(200);
    struct Case {
        engine::Vec2 error;
    } cases[] = {{{170, 0}}, {{-120, 80}}, {{0, -90}}, {{30, 30}}};
    for (const Case& c : cases) {
        engine::Vec2 turn = thumb.step(c.error, dt);
        // One frame at 200 degrees a second allows about 3.33 degrees; the small extra absorbs
        // rounding.
        EXPECT_LE(turn.length(), 200 * dt + 1e-4f);
        EXPECT_GT(turn.x * c.error.x + turn.y * c.error.y, 0); // toward the error
    }
    // A half turn takes most of a second at 200 degrees a second.
    engine::Vec2 left{180, 0};
    int frames = 0;
    // The cap of 600 frames ends the loop even if the steps shrink to nothing before the error
    // falls below one degree.
    for (; left.length() > 1 && frames < 600; ++frames)
        left = left - thumb.step(left, dt);
    EXPECT_GE(frames, int(0.9f / dt));
    EXPECT_LE(frames, int(1.6f / dt));
    // A small error is closed without overshoot.
    engine::Vec2 small = thumb.step({0.5f, 0}, dt);
    EXPECT_GT(small.x, 0);
    EXPECT_LT(small.x, 0.5f);
}

} // namespace
