#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PickupBeacons.h"
#include "game/player/PlayerWeapons.h"
#include "game/zombie/EnemyHandler.h"
#include "game/zombie/ThreatWarning.h"
#include "game/zombie/ZombieFinder.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/play/BulletTimeGauge.h"
#include "scenes/play/CombatHud.h"
#include "scenes/play/HordePanels.h"
#include "scenes/play/LevelBuilder.h"
#include "scenes/play/LevelPanels.h"
#include "scenes/play/LevelTable.h"
#include "scenes/play/PlayerRig.h"

namespace scenes {

namespace {

engine::Light& addSun(engine::World& world) {
    return *world.create("Sun").AddComponent<engine::Light>();
}

/// The kill counter with every level's total; its text follows the HUD's count.
void addKillCounter(engine::World& world, engine::Text& totalText) {
    auto* handler = world.create("EnemyHandler").AddComponent<EnemyHandler>();
    handler->enemies = levels::killTotals();
    handler->total = &totalText;
}

/// The black the level opens from; above every panel, catching no touches.
engine::Image& addScreenFade(engine::GameObject& canvas) {
    engine::Image& fade = ui::shape(ui::fill(canvas, "ScreenFade"), engine::Color{0, 0, 0, 1});
    fade.raycastTarget = false;
    return fade;
}

/// The HUD's marks for things in the world see through the player's eyes and keep off the
/// clock and the touch buttons as well as the combat readings; the look area is the open view
/// they point across.
template <class Marks>
void connectMarks(Marks& marks, const levels::PlayerRig& rig, const level::LevelPanels& panels) {
    marks.view = rig.lens;
    marks.keepClear.push_back(&panels.timer);
    for (engine::GameObject* control : panels.cf.transform().children())
        if (control->name != "LookArea")
            marks.keepClear.push_back(control);
}

} // namespace

void buildPlayScene(engine::World& world) {
    addClipRegistry(world);
    engine::Light& sun = addSun(world);
    levels::PlayerRig rig = levels::buildPlayer(world);

    level::LevelPanelInputs inputs;
    inputs.fpsMain = rig.player;
    inputs.fpsweapon = rig.weapons;
    inputs.visiblBody = rig.body;
    engine::GameObject& canvas = ui::canvas(world, "LevelCanvas");
    // The panels come first: the combat readings go under their HUD root, and the levels'
    // zombies report to those readings.
    level::LevelPanels panels = level::buildLevelPanels(world, canvas, inputs);
    levels::CombatHud hud = levels::buildCombatHud(panels.hud);
    levels::connectHud(rig, hud);
    levels::buildBulletTimeGauge(panels.hud, rig);
    connectMarks(*hud.zombieFinder, rig, panels);
    connectMarks(*hud.pickupBeacons, rig, panels);
    hud.threatWarning->view = rig.lens;
    rig.loadout->weaponIcon = &panels.weaponIcon;
    addKillCounter(world, *hud.killTotal);
    world.create("NPC Manager").AddComponent<NPCRegistry>();

    const levels::LevelContext context{rig.player, hud.killCount, &sun, rig.lens};
    int number = 0;
    for (const levels::LevelPlan& plan : levels::levelTable()) {
        levels::BuiltLevel level = levels::buildLevel(world, plan, ++number, context);
        rig.fps->playerSpawnPos.push_back(level.spawn);
        rig.fps->levels.push_back(level.content);
    }
    // The last level's square is the largest: the endless horde plays there.
    level::buildHordeMode(world, {panels.controller, canvas, *rig.fps->levels.back(),
                                  levels::levelTable().back(), context, *hud.killTotal});
    rig.fps->screenFade = &addScreenFade(canvas);
}

} // namespace scenes
