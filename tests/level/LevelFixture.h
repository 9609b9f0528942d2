/*
 * Supplies a playable level without combat, on which the level tests exercise the interface, timer
 * and progress code. The scene builder makes a bare player, a kill counter and the level's panels,
 * and the fixture registers it, selects a level and loads it. Accessors then look the live objects
 * up afresh on each call, so they follow a reload, but they can be used only once a level has been
 * opened. Play can be started with a chosen time limit by way of the skip.
 */
#pragma once

#include "core/GameFixture.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/player/InputControl.h"
#include "game/zombie/EnemyHandler.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/play/LevelPanels.h"
#include "scenes/play/LevelTable.h"

namespace level_tests {

inline constexpr const char* kSlimLevel = "SlimLevel";

/// The level's panels over a bare player and kill counter: the level flow without the combat.
inline void buildSlimLevel(engine::World& world) {
    scenes::addClipRegistry(world);
    engine::GameObject& player = world.create("Player");
    // Input starts disabled, as play has not begun; tests rely on this to see the start switch it
    // on.
    player.AddComponent<InputControl>()->setEnabled(false);
    engine::GameObject& weapon = world.create("Weapons", &player);
    engine::GameObject& body = world.create("Body", &player);
    engine::GameObject& canvas = scenes::ui::canvas(world, "LevelCanvas");
    auto& counter = *world.create("EnemyHandler").AddComponent<EnemyHandler>();
    counter.enemies = scenes::levels::killTotals();
    counter.total = scenes::ui::label(canvas, "Total", "", {0, 0}, {10, 10}, {.fontSize = 10});
    // The panels get the player, weapon and body made above, so those objects must exist by now.
    scenes::level::buildLevelPanels(world, canvas,
                                    {.fpsMain = player, .fpsweapon = weapon, .visiblBody = body});
}

/// The game started, every ad off, and a slim level of `level` loaded.
class LevelTest : public core_tests::GameTest {
protected:
    // The level is selected before the load because the scene picks its objective and time limit
    // by that selection. The closing frame lets the new components run their first updates.
    void openLevel(int level) {
        startGame();
        frames(1);
        switchAdsOff();
        engine().scenes().registry.add(kSlimLevel, buildSlimLevel);
        game().SelectedLevel = level;
        engine().scenes().loadNow(kSlimLevel);
        frames(1);
    }

    // Read through the static instance each time. Keep no reference across loadNow, since the
    // reload builds a new manager.
    UIManager& controller() { return *UIManager::Instance; }
    TimerScript& timer() { return *controller().TimerObject->GetComponent<TimerScript>(); }
    GameData& data() { return *scenes::progressRecord(); }
    float timeScale() { return engine::Time::timeScale(); }
    float scale(const engine::Ref<engine::GameObject>& o) { return o->transform().localScale().x; }
    float scale(engine::GameObject& o) { return o.transform().localScale().x; }

    /// Play started through the intro's skip, with `seconds` on the clock.
    void playWith(float seconds) {
        auto& start = *GamePlayHandler::SharedInstance;
        // The limit has to be in the table before Skip, which starts the level and hands the limit
        // to the timer. Pass whole positive seconds, as others are refused. The timer takes its
        // first tick in the frame below, so playWith(3) returns with 2 seconds left.
        start.GameLevel.at(static_cast<std::size_t>(game().selectedLevelIndex())).LevelTime =
            seconds;
        controller().Skip();
        frames(1);
    }
};

} // namespace level_tests
