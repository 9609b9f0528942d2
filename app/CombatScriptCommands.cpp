/*
 * Registers script commands whose handlers check their arguments, then work on whichever world is
 * current when the command runs. Each looks up the player first and throws ScriptError when the
 * part of it that it needs is missing, so a scenario stops there. Zombies are searched for afresh
 * on each call and filtered through one shared test of being alive; nothing is kept between
 * commands. Aiming and lining up change the scene, while the spacing check only reads and logs.
 */
#include "app/CombatScriptCommands.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptError.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/play/ZombieKinds.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace scenes::levels {

namespace {

constexpr const char* kAimCommand = "aim-nearest-enemy";
constexpr const char* kSpacingCommand = "enemy-spacing";
constexpr const char* kLineupCommand = "zombie-lineup";
// Metres between the figures up close; further off they stand wider, so none hides another.
constexpr float kLineupSpacing = 1.6f;
constexpr float kLineupNear = 5;
constexpr float kChestHeight = 1.2f;

// The flag alone is not enough: a zombie without a damage component, or with no hit points left,
// counts as dead even while EnemyAlive is still set.
bool living(const EnemyScript& zombie) {
    const CharacterDamage* damage = zombie.gameObject().GetComponent<CharacterDamage>();
    return zombie.EnemyAlive && damage && damage->hitPoints > 0;
}

void aimNearestEnemy(engine::World& world) {
    FPSPlayer* player = world.FindObjectOfType<FPSPlayer>();
    CameraControl* view =
        player ? player->gameObject().GetComponentInChildren<CameraControl>() : nullptr;
    if (!view)
        throw engine::ScriptError(std::string(kAimCommand) + ": no player with a camera");
    const engine::Vec3 eye = view->transform().position();
    const EnemyScript* nearest = nullptr;
    // Starting at the largest float lets the first living zombie win; the strict comparison below
    // then keeps the earlier of two at equal distance.
    float best = std::numeric_limits<float>::max();
    for (const EnemyScript* zombie : world.FindObjectsOfType<EnemyScript>()) {
        float d = engine::distance(eye, zombie->transform().position());
        if (living(*zombie) && d < best) {
            best = d;
            nearest = zombie;
        }
    }
    if (!nearest) {
        // Scripts cannot loop: they aim and fire more often than there are zombies.
        engine::Log::info(kAimCommand, ": no living zombie; the view stays");
        return;
    }
    // The direction starts at the camera, not at the player's feet, so the height difference
    // between eye and chest tilts the view correctly at close range.
    engine::Vec3 chest = nearest->transform().position() + engine::Vec3::up() * kChestHeight;
    view->lookAlong(chest - eye);
}

/// One living zombie of each kind, found by the blow each kind lands, in the order given.
std::vector<EnemyScript*> oneOfEachKind(engine::World& world) {
    // The outer loop runs over the kinds, so the result comes out as runner, walker, brute
    // whatever order the world returns. A kind with no living zombie leaves no gap, only a shorter
    // list, which lineUp detects by its size.
    std::vector<EnemyScript*> out;
    for (ZombieKind kind : {ZombieKind::Runner, ZombieKind::Walker, ZombieKind::Brute})
        for (EnemyScript* zombie : world.FindObjectsOfType<EnemyScript>())
            if (living(*zombie) && zombie->blowDamage == traitsOf(kind).blowDamage) {
                out.push_back(zombie);
                break;
            }
    return out;
}

/// Stands a runner, a walker and a brute side by side `distance` metres in front of the view,
/// facing it and held still: for looking at the kinds, and for pictures of them.
void lineUp(engine::World& world, float distance) {
    FPSPlayer* player = world.FindObjectOfType<FPSPlayer>();
    CameraControl* view =
        player ? player->gameObject().GetComponentInChildren<CameraControl>() : nullptr;
    if (!view)
        throw engine::ScriptError(std::string(kLineupCommand) + ": no player with a camera");
    std::vector<EnemyScript*> zombies = oneOfEachKind(world);
    // Tested before anything is moved or disabled, so a failed command leaves the level as it was.
    if (zombies.size() < 3)
        throw engine::ScriptError(std::string(kLineupCommand) +
                                  ": this level holds not every kind of zombie");
    // Dropping the height and normalizing again makes `distance` count along the ground, even when
    // the player looks up or down.
    engine::Vec3 ahead = view->transform().forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    // The forward direction turned a quarter in the ground plane: ahead (0, 0, 1) gives side (1,
    // 0, 0), of the same unit length.
    const engine::Vec3 side{ahead.z, 0, -ahead.x};
    const engine::Vec3 feet = player->transform().position();
    // At 3 m the spacing stays 1.6 m; at 10 m the factor is 10 / 5 = 2, giving 3.2 m.
    const float spacing = kLineupSpacing * std::max(1.0f, distance / kLineupNear);
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        EnemyScript& zombie = *zombies[i];
        // The zombie's script and its navigation agent are separate components, so both are
        // switched off before it is placed.
        zombie.setEnabled(false);
        if (auto* agent = zombie.gameObject().GetComponent<engine::NavMeshAgent>())
            agent->setEnabled(false);
        // Indices 0, 1, 2 become -1, 0, 1, which centres the walker; at 5 m the figures stand at
        // -1.6, 0 and 1.6 m.
        const float across = (static_cast<float>(i) - 1) * spacing;
        zombie.transform().setPosition(feet + ahead * distance + side * across);
        zombie.transform().setRotation(engine::Quat::lookRotation(ahead * -1, engine::Vec3::up()));
    }
    view->lookAlong(ahead);
}

// Height is left out, so zombies on different steps still count as close: (0, 0, 0) and (3, 7, 4)
// are 5 m apart.
float flatDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.z - b.z}.length();
}

/// Fails when a living zombie's centre lies inside the player's capsule, or two living
/// zombies stand closer than one zombie's radius; logs the closest distances either way.
void checkSpacing(engine::World& world) {
    FPSPlayer* player = world.FindObjectOfType<FPSPlayer>();
    const auto* capsule =
        player ? player->gameObject().GetComponent<engine::CharacterController>() : nullptr;
    if (!capsule)
        throw engine::ScriptError(std::string(kSpacingCommand) + ": no player with a capsule");
    std::vector<const EnemyScript*> zombies;
    for (const EnemyScript* zombie : world.FindObjectsOfType<EnemyScript>())
        if (living(*zombie))
            zombies.push_back(zombie);
    const engine::Vec3 centre = player->transform().position();
    // With no living zombie both distances stay at the largest float and the radius at 0, so the
    // checks pass; a single zombie likewise leaves `apart` untouched.
    float toPlayer = std::numeric_limits<float>::max(), apart = toPlayer, zombieRadius = 0;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        const engine::Vec3 at = zombies[i]->transform().position();
        toPlayer = std::min(toPlayer, flatDistance(at, centre));
        // The largest agent radius found is the limit for every pair, whichever two zombies are
        // closest.
        if (const auto* agent = zombies[i]->gameObject().GetComponent<engine::NavMeshAgent>())
            zombieRadius = std::max(zombieRadius, agent->radius);
        // Starting after i measures each pair once and never a zombie against itself.
        for (std::size_t j = i + 1; j < zombies.size(); ++j)
            apart = std::min(apart, flatDistance(at, zombies[j]->transform().position()));
    }
    // Logged before the checks, so the figures are there even when one of them throws.
    engine::Log::info(kSpacingCommand, ": nearest to the player ", toPlayer, " m, closest pair ",
                      apart, " m");
    if (toPlayer < capsule->radius)
        throw engine::ScriptError("a zombie stands " + std::to_string(toPlayer) +
                                  " m from the player, inside the capsule's " +
                                  std::to_string(capsule->radius) + " m");
    if (apart < zombieRadius)
        throw engine::ScriptError("two zombies stand " + std::to_string(apart) +
                                  " m apart, closer than a zombie's radius");
}

} // namespace

void registerCombatCommands(engine::ScriptDriver& driver) {
    driver.addCommand(
        kAimCommand, [](engine::ScriptDriver&, std::span<const engine::ScriptToken> args) {
            if (!args.empty())
                throw engine::ScriptError(std::string(kAimCommand) + " takes no arguments");
            aimNearestEnemy(engine::currentWorld());
        });
    driver.addCommand(
        kLineupCommand, [](engine::ScriptDriver&, std::span<const engine::ScriptToken> args) {
            if (args.size() != 1)
                throw engine::ScriptError(std::string(kLineupCommand) + " takes a distance");
            float distance = 0;
            try {
                distance = std::stof(args[0].text);
            } catch (const std::exception&) {
                // Text that is no number, or one too large for a float, becomes a value the range
                // check refuses, so both cases share its message.
                distance = -1;
            }
            // Written as a negation so that NaN, which std::stof accepts as text, is refused along
            // with zero and negatives.
            if (!(distance > 0))
                throw engine::ScriptError(std::string(kLineupCommand) + ": '" + args[0].text +
                                          "' is no distance in metres");
            lineUp(engine::currentWorld(), distance);
        });
    driver.addCommand(
        kSpacingCommand, [](engine::ScriptDriver&, std::span<const engine::ScriptToken> args) {
            if (!args.empty())
                throw engine::ScriptError(std::string(kSpacingCommand) + " takes no arguments");
            checkSpacing(engine::currentWorld());
        });
}

} // namespace scenes::levels
