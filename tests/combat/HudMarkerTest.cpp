/*
 * Checks the rules that decide when screen markers, pickup beacons and the threat arc appear, and
 * where markers are placed. The first tests call static rules and placement functions with plain
 * numbers and need no world. The later ones load level 1 through the startup scene, move a real
 * zombie around the player and read the warning arc and the marker texts. Canvas coordinates start
 * at the top left with y growing downwards, while view space has y up and z ahead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PickupBeacons.h"
#include "game/support/ScreenPlacement.h"
#include "game/zombie/EnemyScript.h"
#include "game/zombie/ThreatWarning.h"
#include "game/zombie/ZombieFinder.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCanvas{1280, 720};
// The usable area is the canvas less a margin of 60 at the sides and 40 at top and bottom; its
// centre is still (640, 360).
const Rect kBounds{{60, 40}, {1220, 680}};
constexpr float kFov = 60;

// Either condition is enough, as long as a zombie is left. Both limits are inclusive: 3 left shows
// at once, 4 left does not, and 8 left shows at 30 s but not at 29.9 s.
TEST(ZombieFinderRule, ShowsWhenFewAreLeftOrAfterAQuietSpell) {
    const struct {
        int left;
        float sinceKill;
        bool shows;
    } cases[] = {
        {0, 100, false}, // nothing left to find
        {1, 0, true},      {3, 0, true},  {4, 0, false},
        {8, 29.9f, false}, {8, 30, true}, {4, 45, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZombieFinder::shows(c.left, c.sinceKill, 3, 30), c.shows)
            << c.left << " left, " << c.sinceKill << " s since a kill";
}

// An empty position stands for a point behind the eye. A position on the canvas is not enough: x
// 1250 is within 1280 but past the bounds' edge at 1220, so it gets no beacon.
TEST(PickupBeaconsRule, RoundsInReachAndInViewAreMarked) {
    const struct {
        const char* what;
        bool taken;
        float distance;
        std::optional<Vec2> onCanvas;
        bool shows;
    } cases[] = {
        {"across the street", false, 40, Vec2{640, 400}, true},
        {"at the range's end", false, 60, Vec2{640, 400}, true},
        {"past the range", false, 60.5f, Vec2{640, 400}, false},
        {"already taken", true, 10, Vec2{640, 400}, false},
        {"behind the eye", false, 10, std::nullopt, false},
        {"off the side", false, 10, Vec2{1250, 400}, false},
        {"in the unsafe margin", false, 10, Vec2{30, 400}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickupBeacons::shows(c.taken, c.distance, 60, c.onCanvas, kBounds), c.shows)
            << c.what;
}

TEST(ScreenPlacement, AZombieInViewIsMarkedWhereItIs) {
    // Straight ahead: the canvas's centre; up and right of the view's axis: up and right.
    EXPECT_NEAR(screen_placement::place({0, 0, 30}, kFov, kCanvas, kBounds).x, 640, 1e-3);
    EXPECT_NEAR(screen_placement::place({0, 0, 30}, kFov, kCanvas, kBounds).y, 360, 1e-3);
    Vec2 at = screen_placement::place({3, 2, 30}, kFov, kCanvas, kBounds);
    EXPECT_GT(at.x, 640);
    EXPECT_LT(at.y, 360);
    // At the edge of a 60 degree view, tan 30 degrees up: the canvas's top.
    Vec2 top = screen_placement::place({0, 0.5f, 1}, kFov, kCanvas, {{0, 0}, kCanvas});
    // Half the height, 360, corresponds to tan 30 degrees, so a slope of 0.5 rises 0.866 of it,
    // about 312, and lands near y 48.
    EXPECT_NEAR(top.y, 360 - 0.5f / std::tan(30 * engine::kDeg2Rad) * 360, 1e-2);
}

// Points behind are the delicate case: dividing by a negative depth would swap left and right, so
// (2, 0, -5) has to end on the right edge and (-2, 1, -5) on the left.
TEST(ScreenPlacement, OneOutOfViewClampsToTheEdgeTowardsIt) {
    const struct {
        const char* where;
        Vec3 seen;
        Vec2 expected; // a coordinate of NaN is not checked
    } cases[] = {
        {"far right", {100, 0, 10}, {1220, 360}}, {"far left", {-100, 0, 10}, {60, 360}},
        {"high above", {0, 100, 10}, {640, 40}},  {"behind, right", {2, 0, -5}, {1220, 360}},
        {"behind, left", {-2, 1, -5}, {60, 360}}, {"right and up", {100, 100, 10}, {NAN, 40}},
    };
    for (const auto& c : cases) {
        Vec2 at = screen_placement::place(c.seen, kFov, kCanvas, kBounds);
        EXPECT_TRUE(kBounds.contains(at)) << c.where;
        if (!std::isnan(c.expected.x)) {
            EXPECT_NEAR(at.x, c.expected.x, 1e-2) << c.where;
        }
        if (!std::isnan(c.expected.y)) {
            EXPECT_NEAR(at.y, c.expected.y, 1e-2) << c.where;
        }
    }
}

TEST(ScreenPlacement, MarkersMoveTheLeastWayOffWhatTheyMustNotCover) {
    const Vec2 size{100, 40};
    // The pause button's square in the top-left corner: a marker on the top edge near it slides
    // right (less far than down), past the button by half its own width.
    const Rect pause{{20, 20}, {104, 104}};
    // The marker is 100 by 40 around its centre. Sliding right takes it to 104 + 50 = 154, a move
    // of 74; going down to 104 + 20 = 124 would be a move of 84.
    Vec2 at = screen_placement::clearOf({80, 40}, size, kBounds, {pause});
    EXPECT_NEAR(at.x, 154, 1e-3);
    EXPECT_NEAR(at.y, 40, 1e-3);
    // Clear of everything: it stays.
    at = screen_placement::clearOf({640, 40}, size, kBounds, {pause});
    EXPECT_NEAR(at.x, 640, 1e-3);
    // Two obstacles side by side on the right edge: off both, still inside the bounds.
    const Rect upper{{1100, 300}, {1280, 400}}, lower{{1100, 400}, {1280, 520}};
    // The marker covers y 390 to 430 and so overlaps both. Stepping up off the lower one or down
    // off the upper one can land on the other, so the result is checked against both.
    at = screen_placement::clearOf({1220, 410}, size, kBounds, {upper, lower});
    EXPECT_TRUE(kBounds.contains(at));
    // The comparisons are strict: a marker may touch an obstacle's edge without covering it, as
    // with x 154 beside the button.
    for (const Rect& r : {upper, lower})
        EXPECT_FALSE(at.x + 50 > r.min.x && at.x - 50 < r.max.x && at.y + 20 > r.min.y &&
                     at.y - 20 < r.max.y);
}

// All three conditions must hold: closing in, within 4 m inclusive, and out of view.
TEST(ThreatWarningRule, WarnsOfAZombieClosingInUnseen) {
    const struct {
        const char* what;
        bool closingIn;
        float distance;
        bool inView;
        bool warns;
    } cases[] = {
        {"behind, chasing", true, 3, false, true},  {"at the range's end", true, 4, false, true},
        {"just past it", true, 4.2f, false, false}, {"in view", true, 2, true, false},
        {"wandering past", false, 2, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThreatWarning::warns(c.closingIn, c.distance, 4, c.inView), c.warns) << c.what;
}

/// Level 1 as play starts, with one of its zombies brought up to the player.
class ThreatInPlayTest : public testing_support::EngineTest {
protected:
    // The order counts. The startup scene has to run before GameManager::Instance is used, the
    // level is chosen before PlayScene loads, and the objects are looked up after the skip, once
    // play has begun.
    void SetUp() override {
        scenes::registerScenes(engine().scenes().registry);
        engine().scenes().loadNow(scenes::kStartupScene);
        frames(1);
        GameManager::Instance->SelectedLevel = 1;
        engine().scenes().loadNow("PlayScene");
        frames(2);
        UIManager::Instance->Skip();
        frames(2);
        player = world().FindObjectOfType<FPSPlayer>();
        // The zombie is placed within a few metres and may attack during the frames that follow;
        // the player must survive that.
        player->invulnerable = true;
        look = player->gameObject().GetComponentInChildren<CameraControl>();
        warning = world().FindObjectOfType<ThreatWarning>();
        zombie = world().FindObjectOfType<EnemyScript>();
    }
    /// Puts the zombie `apart` metres along `direction` from the player, the view looking
    /// along +z, and lets a few frames pass.
    void standZombie(engine::Vec3 direction, float apart) {
        look->lookAlong({0, 0, 1});
        zombie->transform().setPosition(player->transform().position() + direction * apart);
        // Gives the arc time to fade in or out before its alpha is read.
        frames(12);
    }
    FPSPlayer* player = nullptr;
    CameraControl* look = nullptr;
    ThreatWarning* warning = nullptr;
    EnemyScript* zombie = nullptr;
};

TEST_F(ThreatInPlayTest, AZombieCloseBehindLightsTheArcTowardIt) {
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(zombie, nullptr);
    standZombie({0, 0, -1}, 3);
    EXPECT_TRUE(warning->warning);
    EXPECT_GT(warning->arc->color.a, 0.9f);
    // Directly behind can be reported as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(warning->arc->rotation), 180, 10);
    standZombie({1, 0, 0}, 3); // on the right, out of the view's side
    EXPECT_TRUE(warning->warning);
    EXPECT_NEAR(warning->arc->rotation, 90, 10);
}

TEST_F(ThreatInPlayTest, OneInViewOrFarOffIsNotWarnedOf) {
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(zombie, nullptr);
    standZombie({0, 0, 1}, 3);
    EXPECT_FALSE(warning->warning);
    standZombie({0, 0, -1}, 7);
    EXPECT_FALSE(warning->warning);
    EXPECT_LT(warning->arc->color.a, 0.5f); // fading out
}

TEST_F(ThreatInPlayTest, TheMarkersGoToTheNearestZombiesNearestFirst) {
    auto* finder = world().FindObjectOfType<ZombieFinder>();
    ASSERT_NE(finder, nullptr);
    // With no quiet time required, the second rule holds at once, however many zombies are left.
    finder->quietSeconds = 0; // markers at once
    frames(2);
    ASSERT_TRUE(finder->showing);
    std::vector<float> apart;
    // Distances are taken from the finder's own view and not from the player's feet, which could
    // round to a different metre.
    const engine::Vec3 eye = finder->view->transform().position();
    for (const EnemyScript* z : world().FindObjectsOfType<EnemyScript>())
        apart.push_back(engine::distance(eye, z->transform().position()));
    std::sort(apart.begin(), apart.end());
    // With no more zombies than markers each would get one, and choosing the nearest would go
    // untested.
    ASSERT_GT(apart.size(), finder->markers.size()) << "more zombies than markers";
    ASSERT_EQ(finder->shownCount, static_cast<int>(finder->markers.size()));
    // Sorted distances are matched to the markers by index, and the label is rounded to whole
    // metres: 12.6 reads "13 m".
    for (int i = 0; i < finder->shownCount; ++i)
        EXPECT_EQ(
            finder->distances[static_cast<std::size_t>(i)]->text,
            std::to_string(static_cast<int>(std::lround(apart[static_cast<std::size_t>(i)]))) +
                " m")
            << "marker " << i;
}

} // namespace
