#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/MonetizationData.h"

#include <memory>
#include <vector>

namespace scenes {

/// The scene the program opens first: the loading screen in start-up mode with the objects
/// that live until the process ends.
extern const char* const kStartupScene;

/// Registers every scene of the game by name.
void registerScenes(engine::SceneRegistry& registry);

// One builder per scene.
void buildStartupScene(engine::World& world);
void buildLoadingScene(engine::World& world);
void buildMainMenuScene(engine::World& world);
void buildWeaponSelectionScene(engine::World& world);
/// The armoury's prices in coins, weapon by weapon (the starting rifle's is 0).
std::vector<int> weaponPrices();
void buildLevelSelectionScene(engine::World& world);
void buildPlayScene(engine::World& world);

/// The progress and advertising records, one of each per run with their built-in values; every
/// scene that refers to them gets the same objects.
std::shared_ptr<GameData> progressRecord();
std::shared_ptr<MonetizationData> advertisingRecord();

/// The registry of shared clips; each scene carries one.
engine::GameObject& addClipRegistry(engine::World& world);

/// The loading screen: the dusk card with the title, the rounded bar and a tip line, driven by
/// its LoadingScriptHandler.
void buildLoadingScreen(engine::World& world);

} // namespace scenes
