#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/core/MonetizationData.h"

#include <memory>
#include <string>

/// The game-state singleton: the shared records, the choice for the next level, the routing
/// flags the loading screen reads, the pause flag, scene changes and focus handling. The hooks
/// and ad placements that screens call are AdPlacements'.
class GameManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameManager";
    static void reflect(engine::TypeBuilder<GameManager>& t);

    static constexpr float kPausedTimeScale = 0.0001f;

    static engine::Ref<GameManager> Instance;

    std::shared_ptr<GameData> Gdata;
    std::shared_ptr<MonetizationData> MData;
    int SelectedLevel = 0;
    /// Where the selected level sits in per-level tables (level 1 at 0).
    int selectedLevelIndex() const { return SelectedLevel - 1; }
    /// The next play is the endless horde in the arena, not the selected level's attempt.
    bool HordeRun = false;
    int SelectedWeapon = 0;
    bool Firsttimecheck = true;
    bool FromGamePlay = false;
    bool CheckGunSelectiontoLevel = false;
    bool CheckMainMenutoGunSelection = false;
    bool GamePaused = false;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;

    void ChangeScene(const std::string& SceneName);
    void LoadingCheckOff();
    void isGamePaused(bool status);
    /// True while the pause or a lost focus holds the level's clock: nothing else may move it.
    bool holdsTime() const { return GamePaused || focusHold_; }
    /// Every time scale the game sets goes through here: while the focus is lost it is kept
    /// and takes effect when the focus returns.
    static void SetTimeScale(float scale);

private:
    void requestTimeScale(float scale);
    // The time scale the game asked for while the focus was away, given back when it returns:
    // a result panel or offer that stopped the level behind an ad stays stopped.
    float scaleBeforeFocusLoss_ = 1;
    bool focusHold_ = false;
};
