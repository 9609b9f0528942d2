/*
 * Prepares the level timer and leaves the level for another scene. LevelStart copies the selected
 * level's limit into the timer and then activates the timer's object; a bad setting is logged and
 * the level still starts. Menu and Restart first put the shared time scale and pause flag back to
 * normal, then load their scene. Awake publishes the component through SharedInstance.
 */
#include "game/level/GamePlayHandler.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/level/LevelFeedback.h"
#include "game/level/TimerScript.h"
#include "game/monetization/AdPlacements.h"
#include "game/support/Required.h"

#include <cmath>

engine::Ref<GamePlayHandler> GamePlayHandler::SharedInstance;

void GamePlayHandler::reflect(engine::TypeBuilder<GamePlayHandler>& t) {
    t.extends<engine::Component>()
        .field("GameLevel", &GamePlayHandler::GameLevel)
        .field("Player1", &GamePlayHandler::Player1)
        .field("Player2", &GamePlayHandler::Player2)
        .field("Player3", &GamePlayHandler::Player3)
        .field("vUi", &GamePlayHandler::vUi)
        .field("vUIshooter", &GamePlayHandler::vUIshooter)
        .field("PlayerCamera", &GamePlayHandler::PlayerCamera)
        .field("GameController", &GamePlayHandler::GameController)
        .field("TimerObject", &GamePlayHandler::TimerObject)
        .field("GamePlayer", &GamePlayHandler::GamePlayer)
        .op("LevelStart", &GamePlayHandler::LevelStart)
        .op("Menu", &GamePlayHandler::Menu)
        .op("Restart", &GamePlayHandler::Restart)
        .op("Resume", &GamePlayHandler::Resume);
}

void GamePlayHandler::Awake() {
    SharedInstance = this;
}

void GamePlayHandler::LevelStart() {
    // The limit goes in before the object is activated, so the timer begins with this level's
    // value.
    applyLevelTime();
    TimerObject->SetActive(true);
    engine::Log::info("DO Your level Setting Here");
}

void GamePlayHandler::applyLevelTime() {
    int index = GameManager::Instance->selectedLevelIndex();
    // The index counts from 0 and the messages from 1: with three settings, index 2 is the last
    // valid one and index 3 is reported as level 4. Returning here does not stop LevelStart, which
    // still activates the timer.
    if (index < 0 || index >= static_cast<int>(GameLevel.size())) {
        engine::Log::error("GamePlayHandler: no level setting for level ", index + 1,
                           "; the timer keeps its own start value");
        return;
    }
    // A limit of 90 is accepted; 0, -5 and 90.5 are refused, and so is NaN, which does not even
    // equal its own floor.
    float seconds = GameLevel[static_cast<std::size_t>(index)].LevelTime;
    // A fraction would never land on 0: neither the offer nor the failure would come.
    if (seconds <= 0 || seconds != std::floor(seconds)) {
        engine::Log::error("GamePlayHandler: level ", index + 1, " has the time limit ", seconds,
                           ", not a positive whole number of seconds; the timer keeps its own");
        return;
    }
    required<TimerScript>(*TimerObject).timeLeft = seconds;
}

void GamePlayHandler::Menu() {
    level_feedback::click();
    // FinishPannelHandler leaves the time scale at 0, so it goes back to 1 before the load;
    // otherwise the next scene could start frozen.
    GameManager::SetTimeScale(1);
    GameManager::Instance->GamePaused = false;
    engine::SceneManager::LoadScene("MainMenu");
    AdPlacements::Instance->HomeBtnAd();
}

void GamePlayHandler::Restart() {
    level_feedback::click();
    GameManager::SetTimeScale(1);
    GameManager::Instance->GamePaused = false;
    engine::SceneManager::LoadScene("PlayScene");
}

void GamePlayHandler::Resume() {
    // The in-level panel's resume button has nothing to do: the controller resumes the level.
}
