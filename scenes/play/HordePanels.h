#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/play/LevelBuilder.h"

class UIManager;

namespace scenes::level {

/// What the endless horde hangs on the level scene.
struct HordeInputs {
    UIManager& controller;
    engine::GameObject& canvas;
    engine::GameObject& arena; // the arena level's content, with its "Zombies" group
    const levels::LevelPlan& arenaPlan;
    const levels::LevelContext& context;
    engine::Text& killTotal; // the HUD's "/ N" after the kill count, which has no end here
};

/// Adds the horde mode with its wave banner in the level timer's card and its result panel
/// (kills, best, coins, restart and menu) on top of the level's panels.
void buildHordeMode(engine::World& world, const HordeInputs& inputs);

} // namespace scenes::level
