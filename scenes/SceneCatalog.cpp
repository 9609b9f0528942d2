/*
 * Ties scene names to their builder functions and supplies what the scenes share. registerScenes
 * fills the registry, the two record getters read one Records object kept by PerRun, and
 * addClipRegistry puts the common sounds on a new object in the world it is given.
 */
#include "scenes/SceneCatalog.h"

#include "game/sound/AudioClipsSource.h"
#include "game/support/PerRun.h"
#include "scenes/content/Sounds.h"

namespace scenes {

const char* const kStartupScene = "Startup";

namespace {

// The initialisers create both records along with the struct, so neither pointer starts out null.
struct Records {
    std::shared_ptr<GameData> progress = std::make_shared<GameData>();
    std::shared_ptr<MonetizationData> advertising = std::make_shared<MonetizationData>();
};

} // namespace

void registerScenes(engine::SceneRegistry& registry) {
    registry.add(kStartupScene, buildStartupScene);
    registry.add("Loading", buildLoadingScene);
    registry.add("MainMenu", buildMainMenuScene);
    registry.add("WeaponSelection", buildWeaponSelectionScene);
    registry.add("LevelSelection", buildLevelSelectionScene);
    registry.add("PlayScene", buildPlayScene);
}

// The caller gets a share in the one record, so its changes reach the other holders.
std::shared_ptr<GameData> progressRecord() {
    return PerRun<Records>::get().progress;
}

std::shared_ptr<MonetizationData> advertisingRecord() {
    return PerRun<Records>::get().advertising;
}

engine::GameObject& addClipRegistry(engine::World& world) {
    engine::GameObject& object = world.create("AudioClipsSource");
    AudioClipsSource& clips = *object.AddComponent<AudioClipsSource>();
    clips.MainMenuClip = content::menuMusic();
    clips.LevelSelectionClip = content::levelSelectionMusic();
    clips.GamePlayClip = content::gameplayMusic();
    // Three button fields share one click, so changing that sound changes all of them.
    clips.PlayButtonClick = content::click();
    clips.CloseButtonClip = content::click();
    clips.GenericButtonClip = content::click();
    clips.LevelFailedClip = content::levelFailedSting();
    clips.LevelSuccessClip = content::levelCompleteSting();
    clips.AchievementUnlockedClip = content::coinTick();
    clips.JumpScars = content::zombieGroan(0);
    clips.typewritterEfect = content::coinTick();
    clips.grab = content::reload();
    clips.zombideath = content::zombieDeath();
    clips.zombiattack = content::zombieStrike();
    return object;
}

} // namespace scenes
