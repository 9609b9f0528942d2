#include "app/CombatScriptCommands.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptError.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/FPSPlayer.h"
#include "game/kit/CameraControl.h"

#include <limits>

namespace scenes::levels {

namespace {

constexpr const char* kAimCommand = "aim-nearest-enemy";
constexpr float kChestHeight = 1.2f;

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
    engine::Vec3 chest = nearest->transform().position() + engine::Vec3::up() * kChestHeight;
    view->lookAlong(chest - eye);
}

} // namespace

void registerCombatCommands(engine::ScriptDriver& driver) {
    driver.addCommand(
        kAimCommand, [](engine::ScriptDriver& d, std::span<const engine::ScriptToken> args) {
            if (!args.empty())
                throw engine::ScriptError(std::string(kAimCommand) + " takes no arguments");
            aimNearestEnemy(d.engine().world());
        });
}

} // namespace scenes::levels
