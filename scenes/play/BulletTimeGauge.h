#pragma once

#include "engine/core/GameObject.h"

namespace scenes::levels {

struct PlayerRig;

/// The bullet-time meter, added to `root` (the full-canvas HUD) and wired to the player.
void buildBulletTimeGauge(engine::GameObject& root, const PlayerRig& rig);

} // namespace scenes::levels
