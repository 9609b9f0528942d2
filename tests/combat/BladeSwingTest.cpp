/*
 * Checks the melee blow twice: alone, with a bare holder and blade, and in the level scene, where
 * the named control triggers it through the weapon in hand. A blow runs through out, strike and
 * back, and the blade is active only while it lasts. The tests step a known number of frames, so
 * the blow's length and the frame counts have to be kept in step.
 */
#include "game/player/BladeSwing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/level/UIManager.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "scenes/SceneCatalog.h"
#include "scenes/content/Sounds.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Phase = BladeSwing::Phase;

class BladeSwingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        World::BuildScope scope(world());
        GameObject& holder = world().create("Blade");
        // The blade is a child of the object that carries the behaviour, so hiding it does not
        // switch off the behaviour that must show it again.
        knife = &world().create("blade", &holder);
        swing = holder.AddComponent<BladeSwing>();
        swing->blade = knife;
        swing->sound = holder.AddComponent<AudioSource>();
        swing->swingSound = content::bladeSwing();
    }
    GameObject* knife = nullptr;
    BladeSwing* swing = nullptr;
};

TEST_F(BladeSwingTest, ABlowGoesOutStrikesAndComesBackThenTheBladeHides) {
    frames(1);
    EXPECT_FALSE(knife->activeSelf()); // hidden between blows
    ASSERT_TRUE(swing->swing());
    EXPECT_EQ(swing->sound->oneShots().size(), 1u);
    EXPECT_TRUE(knife->activeSelf());
    const float out = swing->outTime, strike = swing->strikeTime, back = swing->backTime;
    // Each phase owns its first instant and gives its last one to the next, so every border is
    // tried exactly and a millisecond before. Times before the start and from the end on count as
    // idle.
    const struct {
        float at;
        Phase phase;
    } cases[] = {{-0.01f, Phase::Idle},
                 {0, Phase::Out},
                 {out - 0.001f, Phase::Out},
                 {out, Phase::Strike},
                 {out + strike - 0.001f, Phase::Strike},
                 {out + strike, Phase::Back},
                 {out + strike + back - 0.001f, Phase::Back},
                 {out + strike + back, Phase::Idle}};
    for (const auto& c : cases)
        EXPECT_EQ(swing->phaseAt(c.at), c.phase) << c.at << " s in";

    // Through the frames: up from below into view, across it, and away again.
    const float restY = swing->restAt.y;
    frames(3); // 0.05 s: on the way out
    EXPECT_EQ(swing->phase, int(Phase::Out));
    EXPECT_GT(knife->transform().localPosition().y, restY);
    frames(6); // 0.15 s: mid-sweep, moving left
    EXPECT_EQ(swing->phase, int(Phase::Strike));
    EXPECT_LT(knife->transform().localPosition().x, swing->readyAt.x);
    frames(12); // 0.35 s: done
    EXPECT_EQ(swing->phase, int(Phase::Idle));
    EXPECT_FALSE(knife->activeSelf());
}

// The refused press must leave no trace: the start time stays as it was and no second sound is
// played. The 30 frames outlast a blow, which the test above finds finished after 21.
TEST_F(BladeSwingTest, APressDuringABlowDoesNotRestartIt) {
    frames(1);
    ASSERT_TRUE(swing->swing());
    const float started = swing->startedAt;
    frames(4);
    EXPECT_FALSE(swing->swing());
    EXPECT_EQ(swing->startedAt, started);
    EXPECT_EQ(swing->sound->oneShots().size(), 1u);
    frames(30);
    EXPECT_TRUE(swing->swing()); // once it is over, the next one goes
}

/// The level scene's player: the named control swings the blade of the weapon in hand.
class BladeInPlayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The scenes must be registered before they can be loaded by name.
        scenes::registerScenes(engine().scenes().registry);
        engine().scenes().loadNow(scenes::kStartupScene);
        frames(1);
        engine().scenes().loadNow("PlayScene");
        frames(2);
        UIManager::Instance->Skip();
        frames(90); // the weapon drawn has risen to its rest
    }
};

TEST_F(BladeInPlayTest, TheMeleeControlSwingsTheBladeAndDipsTheWeapon) {
    BladeSwing& blade = *world().FindObjectOfType<BladeSwing>();
    WeaponBehavior& rifle = *world().FindObjectOfType<PlayerWeapons>()->current();
    // Ties the weapon in hand to the blade found in the world, so the checks below watch the blade
    // that the control should swing.
    ASSERT_EQ(rifle.blade.get(), &blade);
    const float restY = rifle.transform().localPosition().y;
    engine().input().setButton("Melee Attack", true);
    // The control is held for one frame and released, so the rest of the blow has to run without
    // it.
    frames(1);
    engine().input().setButton("Melee Attack", false);
    EXPECT_TRUE(blade.swinging());
    EXPECT_TRUE(blade.blade->activeInHierarchy());
    // Nine frames after the press, about 0.15 s, the weapon must hang more than 5 cm below its
    // rest.
    frames(8);
    EXPECT_LT(rifle.transform().localPosition().y, restY - 0.05f);
    frames(30);
    EXPECT_FALSE(blade.swinging());
    EXPECT_FALSE(blade.blade->activeSelf());
}

} // namespace
