#pragma once

#include "engine/core/GameObject.h"

namespace scenes::levels {

struct PlayerRig;

/// Two HUD readings of their own: the head-shot marker with its sound, and the bullet-time
/// meter, added to `root` (the full-canvas HUD) and wired to the player.
void buildCombatCues(engine::GameObject& root, const PlayerRig& rig);

} // namespace scenes::levels
