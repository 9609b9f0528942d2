#pragma once

#include "engine/math/Vec.h"

class CameraControl;
class EnemyScript;
class FPSPlayer;

namespace engine {
class World;
}

/// What a player's eye makes of the level: which zombies still stand, whether a point is in
/// plain view, and the angles between directions, in degrees as the camera counts them.
namespace app::sight {

inline constexpr float kChestHeight = 1.2f;

bool living(const EnemyScript& zombie);
/// The living player's camera in `world`, or null when there is none or the player has fallen;
/// `player` is set to the player found.
const CameraControl* livingPlayerView(engine::World& world, const FPSPlayer*& player);
/// The zombie's chest, where a player aims.
engine::Vec3 chestOf(const EnemyScript& zombie);
/// Nothing but the zombie itself stands between the eye and `point`, as a shot would find.
bool inSight(const EnemyScript& zombie, engine::Vec3 eye, engine::Vec3 point);
/// `a` wrapped into [-180, 180).
float wrapDegrees(float a);
/// The camera's yaw that looks along `d` (0 along +z, rising toward +x).
float headingTo(engine::Vec3 d);
/// The camera's pitch that looks along `d` (negative looks up).
float pitchTo(engine::Vec3 d);
float angleBetween(engine::Vec3 a, engine::Vec3 b);

} // namespace app::sight
