/*
 * Holds the shared GameManager and settles the time scale between the game's requests and focus
 * loss. Awake publishes the first instance through Instance. Scale requests go through
 * requestTimeScale, which sets the engine's scale at once or, while focus is away, only stores it
 * for OnApplicationFocus to restore.
 */
#include "game/core/GameManager.h"

#include "engine/application/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/sound/SoundManager.h"

engine::Ref<GameManager> GameManager::Instance;

void GameManager::reflect(engine::TypeBuilder<GameManager>& t) {
    t.extends<engine::Component>()
        .field("Gdata", &GameManager::Gdata)
        .field("MData", &GameManager::MData)
        .field("SelectedLevel", &GameManager::SelectedLevel)
        .field("HordeRun", &GameManager::HordeRun)
        .field("SelectedWeapon", &GameManager::SelectedWeapon)
        .field("Firsttimecheck", &GameManager::Firsttimecheck)
        .field("FromGamePlay", &GameManager::FromGamePlay)
        .field("CheckGunSelectiontoLevel", &GameManager::CheckGunSelectiontoLevel)
        .field("CheckMainMenutoGunSelection", &GameManager::CheckMainMenutoGunSelection)
        .field("GamePaused", &GameManager::GamePaused)
        .op("ChangeScene", &GameManager::ChangeScene)
        .op("LoadingCheckOff", &GameManager::LoadingCheckOff)
        .op("isGamePaused", &GameManager::isGamePaused);
}

void GameManager::Awake() {
    engine::World& world = gameObject().world();
    if (!Instance) {
        Instance = this;
    } else {
        // A later copy from a second load of the start-up scene takes no part at all.
        gameObject().SetActive(false);
        world.Destroy(gameObject());
    }
    world.DontDestroyOnLoad(gameObject());
}

void GameManager::OnApplicationFocus(bool focus) {
    if constexpr (engine::Application::isEditor)
        return;
    if (focus) {
        // A focus event without an earlier loss must restore nothing, or a stale saved scale would
        // replace the current one.
        if (focusHold_)
            engine::Time::setTimeScale(scaleBeforeFocusLoss_);
        focusHold_ = false;
        SoundManager::Instance()->Resume();
    } else {
        // A second loss in a row must not save again, since it would record the paused 0.0001 as
        // the scale to return to.
        if (!focusHold_)
            scaleBeforeFocusLoss_ = engine::Time::timeScale();
        focusHold_ = true;
        // Set directly: focusHold_ is already true, so requestTimeScale would store this value
        // over the saved one.
        engine::Time::setTimeScale(kPausedTimeScale);
        SoundManager::Instance()->Pause();
    }
}

void GameManager::ChangeScene(const std::string& SceneName) {
    engine::SceneManager::LoadScene(SceneName);
}

void GameManager::LoadingCheckOff() {
    CheckGunSelectiontoLevel = false;
    Firsttimecheck = false;
    CheckMainMenutoGunSelection = false;
}

// Sets the pause rather than reporting it. Pausing while focus is away saves 0.0001, so the level
// is still paused when focus returns.
void GameManager::isGamePaused(bool status) {
    requestTimeScale(status ? kPausedTimeScale : 1.0f);
    GamePaused = status;
}

void GameManager::requestTimeScale(float scale) {
    if (focusHold_)
        scaleBeforeFocusLoss_ = scale;
    else
        engine::Time::setTimeScale(scale);
}

void GameManager::SetTimeScale(float scale) {
    if (Instance)
        Instance->requestTimeScale(scale);
    else
        engine::Time::setTimeScale(scale);
}
