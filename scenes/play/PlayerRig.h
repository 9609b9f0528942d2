#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scenes/play/CombatHud.h"

class CameraControl;
class FPSPlayer;
class InputControl;
class PlayerWeapons;
class SniperScope;

namespace scenes::levels {

struct PlayerRig {
    engine::GameObject* player = nullptr;  // layer 8, tagged "Player"
    engine::GameObject* camera = nullptr;  // at eye height, turned by the view
    engine::Camera* lens = nullptr;        // on the camera's child, which the switch dip moves
    engine::GameObject* weapons = nullptr; // the first-person weapon view
    engine::GameObject* body = nullptr;    // the player's own visible body
    FPSPlayer* fps = nullptr;
    InputControl* input = nullptr; // disabled until play starts
    CameraControl* view = nullptr;
    PlayerWeapons* loadout = nullptr;
    SniperScope* scope = nullptr; // shows the HUD's scope view
};

/// The player: capsule and walker, input, health, a visible body, the camera with its control, and
/// the weapon holder with the five weapons (models, arms, muzzle flashes, sounds) in the order the
/// weapon screen numbers them. Level placement (spawn points and contents) is left to the caller.
PlayerRig buildPlayer(engine::World& world);
/// Points the player's health, hit marker, pain flash, ammunition and scope at the HUD's
/// readings.
void connectHud(const PlayerRig& rig, const CombatHud& hud);

} // namespace scenes::levels
