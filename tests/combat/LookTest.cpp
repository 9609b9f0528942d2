/*
 * Checks how the player's view answers input, aim assist, shot shake and stored settings. Settings
 * reach the camera through apply, an input axis is held for one frame, and the change in yaw and
 * pitch is compared with the configured sensitivity. The zombie placed ahead is switched off
 * wherever its presence would slow the turn. The last test leaves the camera out and takes
 * ShooterSettings through PlayerPrefs and back.
 */
#include "combat/CombatFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/store/PlayerPrefs.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/ShooterSettings.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace combat_test {
namespace {

/// A player looking along +z with the camera at eye height, and a zombie's body 5 m ahead
/// that can be put in or out of the sights.
class LookTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        FPSPlayer& player = makePlayer({0, 0, 0});
        World::BuildScope scope(world());
        player.gameObject().AddComponent<InputControl>();
        GameObject& eye = world().create("Main Camera", &player.gameObject());
        eye.transform().setLocalPosition({0, 1.6f, 0});
        view = eye.AddComponent<CameraControl>();
        view->playerObj = &player.gameObject();
        CharacterDamage& zombie = makeZombie();
        // The body sits at the camera's own height, so its box is centred on the line of sight.
        zombie.transform().setPosition({0, 1.6f, 5});
        zombie.gameObject().AddComponent<BoxCollider>()->size = {0.8f, 1.8f, 0.8f};
        body = &zombie.gameObject();
        frames(1);
        // Hands the moved transforms to the physics side, so that queries find the zombie's box
        // where it now stands.
        Physics::SyncTransforms();
    }
    /// The view's turn in one frame with `axis` at `value`.
    Vec2 turn(const char* axis, float value) {
        // The turn is measured as a difference from the present aim, so the result does not depend
        // on where the view pointed before.
        float yaw = view->yaw, pitch = view->pitch;
        engine().input().setAxis(axis, value);
        frames(1);
        engine().input().setAxis(axis, 0);
        Vec2 turned{view->yaw - yaw, view->pitch - pitch};
        view->yaw = yaw; // back along +z for the next case
        view->pitch = pitch;
        // A frame with the axis released carries the restored angles through before the next
        // measurement.
        frames(1);
        return turned;
    }
    CameraControl* view = nullptr;
    GameObject* body = nullptr;
};

TEST_F(LookTest, MouseAndTouchTurnAtTheirOwnSensitivityAndInvertFlipsTheVertical) {
    // The two sensitivities differ by a factor of two, so mixing them up would show: one unit of
    // axis turns the view 2.5 degrees at 100 and 5 degrees at 200.
    ShooterSettings settings;
    settings.mouseSensitivity = 100;
    settings.touchSensitivity = 200;
    body->SetActive(false); // no zombie in the sights: no aim assist
    view->apply(settings);
    struct Case {
        const char* axis;
        bool invert;
        Vec2 turned; // degrees of yaw, pitch (negative pitch looks up)
    } cases[] = {
        {"Mouse X", false, {2.5f, 0}},  {"Touch Look X", false, {5, 0}},
        {"Mouse Y", false, {0, -2.5f}}, {"Mouse Y", true, {0, 2.5f}},
        {"Touch Look Y", true, {0, 5}},
    };
    for (const Case& c : cases) {
        // Inversion changes only the sign of the vertical turn: the same mouse movement gives -2.5
        // degrees of pitch without it and 2.5 with it.
        settings.invertLook = c.invert;
        view->apply(settings);
        Vec2 t = turn(c.axis, 1);
        EXPECT_NEAR(t.x, c.turned.x, 1e-4f) << c.axis << (c.invert ? " inverted" : "");
        EXPECT_NEAR(t.y, c.turned.y, 1e-4f) << c.axis << (c.invert ? " inverted" : "");
    }
}

TEST_F(LookTest, AimAssistSlowsTheTouchLookOverAZombieAndLeavesTheMouseAlone) {
    view->apply(ShooterSettings{}); // defaults: touch assist on, pad and mouse off
    float slowed = turn("Touch Look X", 1).x;
    EXPECT_TRUE(view->overZombie);
    // Both factors are read from the view, so the check holds whatever the default sensitivity and
    // slowdown are.
    EXPECT_NEAR(slowed, view->touchSensitivity * view->aimAssistSlowdown, 1e-4f);
    EXPECT_NEAR(turn("Mouse X", 1).x, view->sensitivity, 1e-4f);

    ShooterSettings off;
    // The zombie is still in the sights here, so the full turn comes from the setting alone.
    off.aimAssistTouch = false;
    view->apply(off);
    EXPECT_NEAR(turn("Touch Look X", 1).x, view->touchSensitivity, 1e-4f);
    // The reverse case: assist is on again but nobody is in the sights. Slowing needs both
    // conditions.
    body->SetActive(false);
    view->apply(ShooterSettings{});
    EXPECT_NEAR(turn("Touch Look X", 1).x, view->touchSensitivity, 1e-4f);
    EXPECT_FALSE(view->overZombie);
}

TEST_F(LookTest, AShotsShakeDiesOutWithinItsTimeAtAnyFrameRateAndLeavesTheAimAlone) {
    body->SetActive(false);
    for (double fps : {30.0, 60.0, 144.0}) {
        view->pitch = 4;
        frames(1);
        // Taken after a frame, so that the pitch of 4 is already part of the rotation the view
        // must return to.
        const Quat held = view->transform().localRotation();
        view->shake(1);
        float largest = 0;
        // The small margin keeps rounding in the summed time from adding a step beyond the shake's
        // end.
        for (double t = 0; t < view->shakeTime - 1e-6; t += 1 / fps) {
            engine().step(1 / fps);
            Quat r = view->transform().localRotation();
            // For unit quaternions the absolute dot product is 1 when both describe the same
            // rotation, so this value grows from 0 as the view departs from its held pose. The
            // absolute value matters because q and -q are the same rotation.
            largest = std::max(
                largest, 1 - std::fabs(r.x * held.x + r.y * held.y + r.z * held.z + r.w * held.w));
        }
        EXPECT_GT(largest, 1e-6f) << fps << " fps: the view never shook";
        // One step past the shake time the rotation has to be back at the held pose, whatever the
        // frame length.
        engine().step(1 / fps);
        Quat r = view->transform().localRotation();
        EXPECT_NEAR(r.x, held.x, 1e-6f) << fps << " fps";
        EXPECT_NEAR(r.y, held.y, 1e-6f) << fps << " fps";
        EXPECT_NEAR(r.z, held.z, 1e-6f) << fps << " fps";
        EXPECT_NEAR(r.w, held.w, 1e-6f) << fps << " fps";
        // The shake moves the transform without touching the stored aim, so no recoil is left in
        // the pitch.
        EXPECT_FLOAT_EQ(view->pitch, 4);
    }
}

TEST_F(LookTest, StoredSettingsAreClampedAndReadBack) {
    // 200 is above the permitted field of view and comes back as the maximum; an inversion flag of
    // 7 reads as true because it is not zero.
    PlayerPrefs::SetInt(ShooterSettings::kFieldOfViewKey, 200);
    PlayerPrefs::SetInt(ShooterSettings::kInvertLookKey, 7);
    ShooterSettings read = ShooterSettings::load();
    EXPECT_EQ(read.fieldOfView, ShooterSettings::kMaxFieldOfView);
    EXPECT_TRUE(read.invertLook);
    EXPECT_EQ(read.mouseSensitivity, 100); // missing keys keep their defaults
    // Both values differ from what was loaded, so reading them back proves that save wrote them.
    read.touchSensitivity = 140;
    read.aimAssistTouch = false;
    read.save();
    ShooterSettings again = ShooterSettings::load();
    EXPECT_EQ(again.touchSensitivity, 140);
    EXPECT_FALSE(again.aimAssistTouch);
    EXPECT_EQ(again.fieldOfView, ShooterSettings::kMaxFieldOfView);
}

} // namespace
} // namespace combat_test
