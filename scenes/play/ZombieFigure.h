#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"
#include "scenes/content/ClipData.h"
#include "scenes/play/LevelTable.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace scenes::levels {

/// How hard one level's zombies are.
struct ZombieTuning {
    float hitPoints = 100;
    float chaseRadius = 12;
    float catchRadius = 1.6f;
    float walkSpeed = 1;
    float runSpeed = 3;
};

/// A clip of the content data as the engine's animation clip.
engine::AnimationClipPtr toAnimationClip(const content::ClipData& data);

/// The zombies' state graph: idle, walk, run, attack and death, reached from any state by the
/// triggers "isIdle", "isWalking", "isRunning" and "isAttacking". Shared by every zombie.
engine::AnimatorControllerPtr zombieController();

/// The blood that a hit of the player's weapon spawns at the hit point.
std::shared_ptr<engine::Prefab> bloodSpray();

struct ZombieSetup {
    std::string name;
    int look = 0; // running number of the figure's skin, clothes and build
    engine::Vec3 position;
    float yaw = 0;
    ZombieTuning tuning;                  // a walker's; the kind scales it
    engine::GameObject* player = nullptr; // what it chases
    engine::Text* killCount = nullptr;    // the HUD's kill count
    ZombieKind kind = ZombieKind::Walker;
    int firstWaypoint = 0; // the patrol's waypoint it heads for first
};

/// A zombie under `parent`: the articulated figure of its kind on layer 13, tagged "Enemy",
/// with its behaviour, hit points, navigation agent, animator, frozen-on-demand body, a
/// capsule up to the neck and a head zone that only shots find.
engine::GameObject& buildZombie(engine::World& world, engine::GameObject& parent,
                                const ZombieSetup& setup);

} // namespace scenes::levels
