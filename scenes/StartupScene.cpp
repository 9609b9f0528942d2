/*
 * Assembles the first scene: the long-lived managers, then the clip registry, then the loading
 * screen. GameManager and PersistentDataManager receive the same progress record, so a change made
 * through one is what the other sees.
 */
#include "game/core/DoNotDestroyOnLoad_perName.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"
#include "game/monetization/AdPlacements.h"
#include "game/monetization/GameAnalyticsManager.h"
#include "game/sound/AudioManager.h"
#include "game/sound/SoundManager.h"
#include "scenes/MonetizationSetup.h"
#include "scenes/SceneCatalog.h"
#include "scenes/content/Sounds.h"

namespace scenes {

namespace {

// The objects that live until the process ends; later copies remove themselves.
void buildLongLivedObjects(engine::World& world) {
    GameManager& game = *world.create("GameManager").AddComponent<GameManager>();
    // Both records come from the catalog, which hands the same objects to the other scenes, so
    // they must not be replaced by fresh ones here.
    game.Gdata = progressRecord();
    game.MData = advertisingRecord();
    world.create("AdPlacements").AddComponent<AdPlacements>();

    world.create("PersistentDataManager").AddComponent<PersistentDataManager>()->gameData =
        progressRecord();
    world.create("GameAnalyticsManager").AddComponent<GameAnalyticsManager>();
    addMonetization(world.create("MonetizationManager"));

    engine::GameObject& sound = world.create("SoundManager");
    sound.AddComponent<DoNotDestroyOnLoad_perName>();
    sound.AddComponent<SoundManager>()->DefaultBGClip(content::menuMusic());
    world.create("AudioManager").AddComponent<AudioManager>();
}

} // namespace

void buildStartupScene(engine::World& world) {
    // The managers go first so that they are already in the world when the loading screen is
    // built.
    buildLongLivedObjects(world);
    addClipRegistry(world);
    buildLoadingScreen(world);
}

} // namespace scenes
