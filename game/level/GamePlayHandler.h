#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/level/LevelSetting.h"

#include <vector>

/// The level-start hook, which applies the selected level's time limit and starts the level
/// timer, and two scene-loading buttons.
class GamePlayHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "GamePlayHandler";
    static void reflect(engine::TypeBuilder<GamePlayHandler>& t);

    static engine::Ref<GamePlayHandler> SharedInstance;

    std::vector<LevelSetting> GameLevel;
    engine::Ref<engine::GameObject> Player1;
    engine::Ref<engine::GameObject> Player2;
    engine::Ref<engine::GameObject> Player3;
    engine::Ref<engine::GameObject> vUi;
    engine::Ref<engine::GameObject> vUIshooter;
    engine::Ref<engine::GameObject> PlayerCamera;
    engine::Ref<engine::GameObject> GameController;
    /// Carries the level timer; inactive until the level starts.
    engine::Ref<engine::GameObject> TimerObject;
    engine::Ref<engine::GameObject> GamePlayer;

    void Awake() override;

    void LevelStart();
    void Menu();
    void Restart();
    void Resume();

private:
    void applyLevelTime();
};
