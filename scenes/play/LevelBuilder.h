#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/play/LevelTable.h"

namespace engine {
class Camera;
class Light;
class Text;
} // namespace engine

namespace scenes::levels {

/// What every level's content refers to outside itself.
struct LevelContext {
    engine::GameObject* player = nullptr; // the zombies' quarry
    engine::Text* killCount = nullptr;    // the HUD's kill count
    engine::Light* sun = nullptr;         // the scene's light, set to the level's mood
    engine::Camera* view = nullptr;       // the player's camera, whose sky colour the mood sets
};

struct BuiltLevel {
    engine::GameObject* content = nullptr; // hidden until the level is played
    engine::GameObject* spawn = nullptr;   // where the player starts, facing the level
};

/// One level's content: ground, boundary, props, waypoints (tagged "Waypoints"), zombies named
/// "zombie 1" to "zombie N", the player's spawn point, its mood and its navigation bake. Built
/// hidden; `number` is the level's 1-based number.
BuiltLevel buildLevel(engine::World& world, const LevelPlan& plan, int number,
                      const LevelContext& context);

} // namespace scenes::levels
