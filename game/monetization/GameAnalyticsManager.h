#pragma once

#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

/// Turns each reporting point of the game into a design event and a progression event of the
/// analytics service. The reports of a level are given its number by the caller.
class GameAnalyticsManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameAnalyticsManager";
    static void reflect(engine::TypeBuilder<GameAnalyticsManager>& t);

    static engine::Ref<GameAnalyticsManager> instance;

    std::string LevelSelectedInString;

    void Awake() override;
    void Start() override;

    void GA_FirstLoading();
    void GA_MainMenu();
    void GA_SecondLoading();
    void GA_CharacterSelection();
    void GA_LevelSelection();
    void GA_GamePlay(int level);
    void GA_LevelComplete(int level);
    void GA_LevelFail(int level);
    void GA_GamePaused();
    void GA_NextLevel(int level);
    void ConvertLevelInString(int level);

private:
    /// A screen reached: a design event and a progression start, both with the screen's text.
    void screen(const char* designName, const char* progressionText);
    engine::AnalyticsSink& sdk();

    std::unique_ptr<engine::AnalyticsSink> sink_;
};
