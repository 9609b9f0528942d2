// Every weapon switch after the level's first second dips the view and brings it back.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class CameraSwitchTest : public testing_support::EngineTest {};

TEST_F(CameraSwitchTest, ASwitchDipsTheLensAndReturnsItToRest) {
    scenes::registerScenes(engine().scenes().registry);
    engine().scenes().loadNow(scenes::kStartupScene);
    frames(1);
    // Chosen between the two loads: the manager's instance is used once the startup scene has run,
    // and the level scene is loaded with the choice already made.
    GameManager::Instance->SelectedLevel = 1;
    engine().scenes().loadNow("PlayScene");
    frames(2);
    UIManager::Instance->Skip();
    advance(2.5); // past the first second, when switches are quiet, and the first draw
    auto* loadout = world().FindObjectOfType<PlayerWeapons>();
    ASSERT_TRUE(loadout);
    // Every slot is granted, because a switch to a weapon that is not owned leaves the old one in
    // hand and there would be no dip to see.
    for (int slot = 0; slot < static_cast<int>(loadout->weaponOrder.size()); ++slot)
        loadout->weaponAt(slot)->haveWeapon = true;
    Transform& lens = world().FindObjectOfType<Camera>()->transform();
    EXPECT_EQ(lens.localPosition(), Vec3::zero());

    engine().input().setButton("Select Weapon 2", true);
    frames(1);
    engine().input().setButton("Select Weapon 2", false);
    // Starts at the rest height, so a lens that only rises leaves it at 0. The lowest of 12 frames
    // is kept, which spares the test from knowing the frame in which the dip is deepest.
    float lowest = 0;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        lowest = std::min(lowest, lens.localPosition().y);
    }
    EXPECT_LT(lowest, -0.01f) << "the view dips while the weapons change";
    advance(1);
    EXPECT_NEAR(lens.localPosition().y, 0, 1e-4) << "and comes back to rest";
}

} // namespace
