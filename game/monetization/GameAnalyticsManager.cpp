/*
 * Reports the screens reached and the outcome of levels to the analytics sink, each time as one
 * design event and one progression event. Plain screens share one helper that marks a progression
 * start. Reports on a finished level first write its number as text into a shared field, then read
 * it back for the progression event. The sink is created on first use and initialized in Start.
 */
#include "game/monetization/GameAnalyticsManager.h"

#include "engine/application/Application.h"
#include "game/support/KeepFirstInstance.h"

#include <string>

engine::Ref<GameAnalyticsManager> GameAnalyticsManager::instance;

namespace {
using engine::ProgressionStatus;
} // namespace

void GameAnalyticsManager::reflect(engine::TypeBuilder<GameAnalyticsManager>& t) {
    using Self = GameAnalyticsManager;
    t.extends<engine::Component>()
        .field("LevelSelectedInString", &Self::LevelSelectedInString)
        .op("GA_FirstLoading", &Self::GA_FirstLoading)
        .op("GA_MainMenu", &Self::GA_MainMenu)
        .op("GA_SecondLoading", &Self::GA_SecondLoading)
        .op("GA_CharacterSelection", &Self::GA_CharacterSelection)
        .op("GA_LevelSelection", &Self::GA_LevelSelection)
        .op("GA_GamePlay", &Self::GA_GamePlay)
        .op("GA_LevelComplete", &Self::GA_LevelComplete)
        .op("GA_LevelFail", &Self::GA_LevelFail)
        .op("GA_GamePaused", &Self::GA_GamePaused)
        .op("GA_NextLevel", &Self::GA_NextLevel)
        .op("ConvertLevelInString", &Self::ConvertLevelInString);
}

void GameAnalyticsManager::Awake() {
    keepFirstInstance(*this, instance);
}

void GameAnalyticsManager::Start() {
    sdk().initialize();
}

// Every access goes through here, so Start and the reports share one sink whichever comes first.
// The data path is read once, at creation.
engine::AnalyticsSink& GameAnalyticsManager::sdk() {
    if (!sink_)
        sink_ = std::make_unique<engine::AnalyticsSink>(engine::Application::persistentDataPath());
    return *sink_;
}

void GameAnalyticsManager::ConvertLevelInString(int level) {
    LevelSelectedInString = std::to_string(level);
}

// The two texts are separate because they can differ: a pause sends GamePaused as the design event
// and Game Paused as the progression.
void GameAnalyticsManager::screen(const char* designName, const char* progressionText) {
    sdk().designEvent(designName);
    sdk().progressionEvent(ProgressionStatus::Start, progressionText);
}

void GameAnalyticsManager::GA_FirstLoading() {
    screen("First Loading", "First Loading");
}

void GameAnalyticsManager::GA_MainMenu() {
    screen("Main Menu", "Main Menu");
}

void GameAnalyticsManager::GA_SecondLoading() {
    screen("Second Loading", "Second Loading");
}

void GameAnalyticsManager::GA_CharacterSelection() {
    screen("Character Selection", "Character Selection");
}

void GameAnalyticsManager::GA_LevelSelection() {
    screen("Level Selection", "Level Selection");
}

// The level is only stored in LevelSelectedInString; both events carry fixed text.
void GameAnalyticsManager::GA_GamePlay(int level) {
    ConvertLevelInString(level);
    screen("Game Play Start", "Gameplay Start");
}

// For level 3 the design event carries the value 3.0 and the progression event the text 3. The
// conversion must come first, since the field holds an earlier level until then.
void GameAnalyticsManager::GA_LevelComplete(int level) {
    ConvertLevelInString(level);
    sdk().designEvent("Level Completed:", static_cast<float>(level));
    sdk().progressionEvent(ProgressionStatus::Complete, LevelSelectedInString);
}

void GameAnalyticsManager::GA_LevelFail(int level) {
    ConvertLevelInString(level);
    sdk().designEvent("Level Fail", static_cast<float>(level));
    sdk().progressionEvent(ProgressionStatus::Fail, LevelSelectedInString);
}

void GameAnalyticsManager::GA_GamePaused() {
    screen("GamePaused", "Game Paused");
}

// Also sent as Complete; the leading text tells it apart from GA_LevelComplete, and the level
// number follows as a second part.
void GameAnalyticsManager::GA_NextLevel(int level) {
    ConvertLevelInString(level);
    sdk().progressionEvent(ProgressionStatus::Complete, "Next Button For Level ",
                           LevelSelectedInString);
    sdk().designEvent("Next Button For Level Pressed");
}
