#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "scenes/play/LevelTable.h"

#include <memory>

namespace scenes::levels {

/// One prop under `parent` at a ground position and heading: its model, its collision and,
/// for the ones that react to shots, its behaviour (loose barrels are pushed, crates break,
/// explosive barrels blow up, apples drop).
engine::GameObject& placeProp(engine::World& world, engine::GameObject& parent, Prop prop,
                              engine::Vec3 position, float yaw);

/// The magazine a fallen zombie leaves: a small ammunition box the player takes by walking up.
std::shared_ptr<engine::Prefab> ammoDrop();

} // namespace scenes::levels
