/*
 * Loads the real play scene with a chosen weapon and checks when the scope overlay takes the place
 * of the weapon's drawn model. Each test begins with play(), which fills the scope and loadout
 * pointers that the other helpers use. Aiming is done by holding the "Zoom" button, which stays
 * down until it is set to false, so tests can show what ends the scope while the aim is still
 * held.
 */
#include "game/player/SniperScope.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr int kSniper = 2;
// Long enough for the view to narrow all the way to any weapon's aim.
constexpr double kAimSettle = 1.0;

/// The level scene in play with a chosen weapon drawn.
class SniperScopeTest : public testing_support::EngineTest {
protected:
    // The startup scene is loaded and given a frame first, because play() writes through
    // GameManager::Instance without a null check.
    void SetUp() override {
        scenes::registerScenes(engine().scenes().registry);
        engine().scenes().loadNow(scenes::kStartupScene);
        frames(1);
    }
    void play(int weapon) {
        // The choice of level and weapon is stored before "PlayScene" is loaded, since the scene
        // is built from it. The weapon number is also the index into the unlock flags.
        GameManager::Instance->SelectedLevel = 1;
        GameManager::Instance->Gdata->WeaponSelected = weapon;
        engine::at(GameManager::Instance->Gdata->CheckUnlockWeapon,
                   static_cast<std::size_t>(weapon)) = true; // bought in the armoury
        engine().scenes().loadNow("PlayScene");
        frames(2);
        UIManager::Instance->Skip();
        frames(1);
        // Looked up after each load, so a test that calls play() twice works on the latest scene's
        // objects.
        scope = world().FindObjectOfType<SniperScope>();
        loadout = world().FindObjectOfType<PlayerWeapons>();
        ASSERT_TRUE(scope && scope->overlay);
        ASSERT_TRUE(world().FindObjectOfType<InputControl>()->enabled());
    }
    // Returns once the view has had a full second to settle. A test that looks at the time in
    // between sets the button itself.
    void aim(bool hold) {
        engine().input().setButton("Zoom", hold);
        advance(kAimSettle);
    }
    bool overlayShown() const { return scope->overlay->activeInHierarchy(); }
    /// Whether every model part of weapon `index` is drawn (true) or none is (false).
    void expectModelDrawn(int index, bool drawn) {
        auto renderers =
            loadout->weaponAt(index)->gameObject().GetComponentsInChildren<MeshRenderer>(true);
        // Without this check a weapon with no renderers would pass the loop below untested.
        ASSERT_FALSE(renderers.empty());
        for (MeshRenderer* r : renderers)
            EXPECT_EQ(r->enabled(), drawn) << r->gameObject().name;
    }
    SniperScope* scope = nullptr;
    PlayerWeapons* loadout = nullptr;
};

TEST_F(SniperScopeTest, AimingTheSniperScopesInOnceTheViewNarrowsAndReleaseRestores) {
    play(kSniper);
    EXPECT_FALSE(overlayShown());
    engine().input().setButton("Zoom", true);
    // Two frames are too short for the view to narrow, so this pins the scope to the finished zoom
    // and not to the button press.
    frames(2);
    EXPECT_FALSE(scope->scoped) << "the view is still wide";
    advance(kAimSettle);
    EXPECT_TRUE(scope->scoped);
    EXPECT_TRUE(overlayShown());
    expectModelDrawn(kSniper, false);
    aim(false);
    EXPECT_FALSE(overlayShown());
    expectModelDrawn(kSniper, true);
}

TEST_F(SniperScopeTest, OtherWeaponsNeverScope) {
    // Index 2 is left out because it is kSniper. Each pass releases the aim so that the next
    // starts with the button up.
    for (int weapon : {0, 1, 3, 4}) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        play(weapon);
        aim(true);
        EXPECT_FALSE(overlayShown());
        expectModelDrawn(weapon, true);
        aim(false);
    }
}

TEST_F(SniperScopeTest, SwitchingAwayHidingTheHudOrDyingEndsTheScope) {
    play(kSniper);
    aim(true);
    ASSERT_TRUE(overlayShown());
    // "Zoom" is still held from aim(true), so the change of weapon alone has to end the scope.
    engine().input().setButton("Select Weapon 1", true);
    frames(1);
    engine().input().setButton("Select Weapon 1", false);
    advance(kAimSettle);
    EXPECT_EQ(loadout->currentWeapon, 0); // key 1: the starting rifle
    EXPECT_FALSE(overlayShown());
    expectModelDrawn(kSniper, true);

    play(kSniper);
    aim(true);
    ASSERT_TRUE(overlayShown());
    // Hiding the parent makes overlayShown() false whatever the scope does, so the scoped flag and
    // the model are checked instead. With the aim still held, one frame after the parent returns
    // is enough to scope in again.
    scope->overlay->transform().parent()->SetActive(false);
    frames(1);
    EXPECT_FALSE(scope->scoped);
    expectModelDrawn(kSniper, true);
    scope->overlay->transform().parent()->SetActive(true);
    frames(1);
    ASSERT_TRUE(overlayShown());

    world().FindObjectOfType<FPSPlayer>()->ApplyDamage(1000, nullptr, false);
    frames(2);
    EXPECT_FALSE(overlayShown());
    expectModelDrawn(kSniper, true);
}

} // namespace
