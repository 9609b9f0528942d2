#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

#include <memory>

namespace engine {
class Image;
}
class UIManager;

/// The level scene's panels, HUD roots, intro and timer, wired to the level controller.
namespace scenes::level {

/// What the panels need from the rest of the level scene, built before them.
struct LevelPanelInputs {
    /// The player object; carries the InputControl that play switches on.
    engine::Ref<engine::GameObject> fpsMain = {};
    engine::Ref<engine::GameObject> fpsweapon = {};
    engine::Ref<engine::GameObject> visiblBody = {};
    /// The victory figure's template; optional.
    std::shared_ptr<engine::Prefab> victoryReplacement = {};
};

/// What the rest of the scene may hang its own pieces on.
struct LevelPanels {
    UIManager& controller;
    /// The HUD root, hidden until play starts: the level's readings (health, kills) go under it.
    engine::GameObject& hud;
    /// The touch-control layer, shown with the HUD. Its children "MoveStick", "LookArea",
    /// "FireButton", "AimButton", "ReloadButton", "JumpButton", "WeaponButton" and
    /// "MeleeButton" are bare rectangles for the front end to draw and read; the last two carry
    /// an icon.
    engine::GameObject& cf;
    /// The weapon button's icon, for the weapon in hand.
    engine::Image& weaponIcon;
    /// The level's clock card, top left beside the pause button.
    engine::GameObject& timer;
};

/// Adds to `canvas` the HUD with its pause button, the touch-control layer, the level timer,
/// the intro with the objective panel, and the pause, watch-video, level failed and level
/// complete panels; adds the level controller and the level-start hook to the scene. The
/// objectives and time limits follow the level table's places and hordes.
LevelPanels buildLevelPanels(engine::World& world, engine::GameObject& canvas,
                             const LevelPanelInputs& inputs);

} // namespace scenes::level
