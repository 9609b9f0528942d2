#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/LevelEvents.h"
#include "game/monetization/VideoReward.h"

#include <memory>

/// The level controller: it starts play, pauses and resumes, shows the result panels, records a
/// won level, offers the rewarded video when the level's time first runs out, and leaves the
/// level by restart, next level or main menu. The combat side reaches it through LevelEvents.
///
/// An attempt has one result: the first win, death or final time-out decides it and stops the
/// level's clock; later ones change nothing. A result closes the pause and the time-out offer,
/// and once it is decided neither opens again, so exactly one panel is ever on top.
class UIManager : public engine::Component, public LevelEvents, public VideoReward {
public:
    static constexpr const char* kTypeName = "UIManager";
    static void reflect(engine::TypeBuilder<UIManager>& t);

    static constexpr float kLevelCompleteDelay = 1.0f;
    static constexpr float kRewardSeconds = 60.0f;
    static constexpr int kScorePerAdd = 10;
    static constexpr const char* kLevelReachedKey = "LevelReached";

    engine::Ref<engine::GameObject> ObjectivePannel;
    engine::Ref<engine::GameObject> LevelCompletePannel;
    engine::Ref<engine::GameObject> LevelFailedPannel;
    engine::Ref<engine::GameObject> PausePannel;
    /// The settings opened over the pause; optional. While open, the pause keys wait for them.
    engine::Ref<engine::GameObject> PauseSettingsPannel;
    engine::Ref<engine::GameObject> AchivementPannel;
    engine::Ref<engine::GameObject> InventoryPannel;
    /// Its body's first and second children are the offer's inner elements.
    engine::Ref<engine::GameObject> WatchVideoPannel;
    std::shared_ptr<GameData> Gdata;
    engine::Ref<engine::GameObject> TimerObject;

    static engine::Ref<UIManager> Instance;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::GameObject> hud;
    engine::Ref<engine::GameObject> cf;
    engine::Ref<engine::GameObject> intro1, intro2, intro3, intro4, intro5;
    engine::Ref<engine::GameObject> intro6, intro7, intro8, intro9, intro10;
    engine::Ref<engine::GameObject> fpsMain;
    /// Where the victory figure stands; after ShowVictory, the figure itself.
    engine::Ref<engine::GameObject> fpsPlayer;
    std::shared_ptr<engine::Prefab> victoryReplacement;
    engine::Ref<engine::GameObject> fpsweapon;
    engine::Ref<engine::GameObject> visiblBody;
    engine::Ref<engine::Text> CoinText;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// A level in play that loses the focus (another window, a call, the home button) is
    /// paused at once with its pause panel open, as the pause button would; it stays paused
    /// when the focus comes back, until the player resumes.
    void OnApplicationFocus(bool focus) override;

    void PauseButton();
    void OnGamePausePannelShow();
    void OnGameResume();
    void Skip();
    void OnObjectivePannelShow();
    void ObjectPannelOKBtnClick();
    void DelayLevelComplete() override;
    void OnLevelCompletePannelShow() override;
    void OnLevelFailedPannelShow() override;
    void OnPlayerDied() override;
    void onWaitchVideoPanelShow();
    void OnWatchVideoSuccessfullyReward();
    /// A rewarded video reported by the ad networks.
    void OnWatchVideoReward() override;
    void OnRestartLevel();
    void OnNextLevel();
    void OnMainMenuButtonClick();
    /// From the level complete panel to the weapon screen.
    void OnArmouryButtonClick();
    void AddScore();
    void ShowVictory();

    /// Starts closing the time-out offer; false when it is not open or already closing.
    bool beginOfferClose();

private:
    enum class Outcome { Open, Won, Failed };

    /// Takes `outcome` as the attempt's result unless another came first; true when it holds.
    bool settle(Outcome outcome);
    /// Play is under way: started, undecided, and no offer open. Only then does the pause open.
    bool playing() const;
    /// Leaves the level for `scene` on the menus' side of the route, sound and pause let go.
    void leaveForMenus(const char* scene);
    /// The pause panel is open, opening or not, with no other card drawn above it.
    bool pauseOnTop() const;
    void closePause();
    void closeOffer();
    void setLevelClockStopped(bool stopped);

    engine::Routine Intro();
    engine::Routine LevelComplete();
    engine::Routine levelCompleteAfterDelay();
    void winlevel(int level);
    /// Marks the won level with its stars and time in the progress record.
    void recordWin(int level);
    /// Follows the player's health through the attempt, for the win's stars.
    void watchHealth();
    void replaceWithVictoryFigure();
    void enablePlayerInput();
    void startLevelTimer();

    Outcome outcome_ = Outcome::Open;
    bool winPending_ = false;
    bool resultShown_ = false;
    bool offerClosing_ = false;
    float startHealth_ = 0, lowestHealth_ = 0;
};
