/*
 * Directs a level's panels and decides its result. The attempt is open until settle fixes a win or
 * a loss; while that stands, the opposite result is refused, the level clock is stopped and an
 * open pause or offer has been closed. Update samples the player's health and turns the pause keys
 * into opening or resuming the pause, while the level timer calls in when it runs out: first for
 * the watch-video offer, later for the failure. OnLevelCompletePannelShow records a win's stars
 * and progress before its panel pops in.
 */
#include "game/level/UIManager.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"
#include "game/level/FinishPannelHandler.h"
#include "game/level/GameOverHandler.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/LevelFeedback.h"
#include "game/level/LevelRecord.h"
#include "game/level/PanelHandler.h"
#include "game/level/PausePannelHandler.h"
#include "game/level/TimerScript.h"
#include "game/monetization/AdPlacements.h"
#include "game/monetization/GameAnalyticsManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "game/support/Required.h"
#include "game/transitions/PlayScaleChain.h"
#include "game/transitions/ScalePresets.h"

#include <algorithm>

engine::Ref<UIManager> UIManager::Instance;

namespace {

constexpr const char* kLevelScene = "PlayScene";
constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kLoadingScene = "Loading";
constexpr float kStepSeconds = 0.25f;
constexpr float kIntroSeconds = 4.0f;
constexpr float kVictoryDelay = 2.5f;
constexpr float kVictoryToPanel = 4.0f;

GameManager& game() {
    return *GameManager::Instance;
}

AdPlacements& placements() {
    return *AdPlacements::Instance;
}

// A step on the real clock keeps moving at time scale 0, which is where the timer puts the level
// as soon as the offer opens.
ScaleStep realStep(engine::GameObject& target, float endScale, engine::Ease ease) {
    return {target, endScale, kStepSeconds, ease, engine::TweenClock::Real};
}

} // namespace

void UIManager::reflect(engine::TypeBuilder<UIManager>& t) {
    t.extends<engine::Component>()
        .field("ObjectivePannel", &UIManager::ObjectivePannel)
        .field("LevelCompletePannel", &UIManager::LevelCompletePannel)
        .field("LevelFailedPannel", &UIManager::LevelFailedPannel)
        .field("PausePannel", &UIManager::PausePannel)
        .field("PauseSettingsPannel", &UIManager::PauseSettingsPannel)
        .field("AchivementPannel", &UIManager::AchivementPannel)
        .field("InventoryPannel", &UIManager::InventoryPannel)
        .field("WatchVideoPannel", &UIManager::WatchVideoPannel)
        .field("Gdata", &UIManager::Gdata)
        .field("TimerObject", &UIManager::TimerObject)
        .field("card", &UIManager::card)
        .field("hud", &UIManager::hud)
        .field("cf", &UIManager::cf)
        .field("intro1", &UIManager::intro1)
        .field("intro2", &UIManager::intro2)
        .field("intro3", &UIManager::intro3)
        .field("intro4", &UIManager::intro4)
        .field("intro5", &UIManager::intro5)
        .field("intro6", &UIManager::intro6)
        .field("intro7", &UIManager::intro7)
        .field("intro8", &UIManager::intro8)
        .field("intro9", &UIManager::intro9)
        .field("intro10", &UIManager::intro10)
        .field("fpsMain", &UIManager::fpsMain)
        .field("fpsPlayer", &UIManager::fpsPlayer)
        .field("fpsweapon", &UIManager::fpsweapon)
        .field("visiblBody", &UIManager::visiblBody)
        .field("CoinText", &UIManager::CoinText)
        .op("PauseButton", &UIManager::PauseButton)
        .op("OnGamePausePannelShow", &UIManager::OnGamePausePannelShow)
        .op("OnGameResume", &UIManager::OnGameResume)
        .op("Skip", &UIManager::Skip)
        .op("OnObjectivePannelShow", &UIManager::OnObjectivePannelShow)
        .op("ObjectPannelOKBtnClick", &UIManager::ObjectPannelOKBtnClick)
        .op("DelayLevelComplete", &UIManager::DelayLevelComplete)
        .op("OnLevelCompletePannelShow", &UIManager::OnLevelCompletePannelShow)
        .op("OnLevelFailedPannelShow", &UIManager::OnLevelFailedPannelShow)
        .op("onWaitchVideoPanelShow", &UIManager::onWaitchVideoPanelShow)
        .op("OnWatchVideoSuccessfullyReward", &UIManager::OnWatchVideoSuccessfullyReward)
        .op("OnRestartLevel", &UIManager::OnRestartLevel)
        .op("OnNextLevel", &UIManager::OnNextLevel)
        .op("OnMainMenuButtonClick", &UIManager::OnMainMenuButtonClick)
        .op("OnArmouryButtonClick", &UIManager::OnArmouryButtonClick)
        .op("AddScore", &UIManager::AddScore)
        .op("ShowVictory", &UIManager::ShowVictory)
        // The two timed routines are for the scene (an animation event, a script) to start.
        .op("Intro", &UIManager::Intro)
        .op("LevelComplete", &UIManager::LevelComplete);
}

void UIManager::Awake() {
    // A controller left from the previous level counts as gone.
    if (!Instance)
        Instance = this;
    LevelEvents::registerController(*this, *this);
    VideoReward::listen(*this, *this);
}

void UIManager::Start() {
    game().FromGamePlay = true;
    game().isGamePaused(false);
    placements().GamePlayStart();
}

// Feeds the health star. The first positive reading becomes both the start and the lowest value,
// and later readings can only lower the second: starting at 100, dropping to 40 and healing to 90
// leaves 40, which is under half. Once a result stands nothing more is sampled, so damage taken
// after a win does not count against it.
void UIManager::watchHealth() {
    const FPSPlayer* player = fpsPlayer ? fpsPlayer->GetComponent<FPSPlayer>() : nullptr;
    if (!player || outcome_ != Outcome::Open)
        return;
    if (startHealth_ <= 0)
        startHealth_ = lowestHealth_ = player->hitPoints;
    lowestHealth_ = std::min(lowestHealth_, player->hitPoints);
}

void UIManager::Update() {
    watchHealth();
    // The back key (Esc, a gamepad's Back) and the kit's pause control (P, a gamepad's Start)
    // toggle alike: in play the HUD's pause button, over the open pause the panel's RESUME; over
    // a result or the offer they do nothing, so the level is never left or hidden unasked.
    const InputControl* controls = fpsMain ? fpsMain->GetComponent<InputControl>() : nullptr;
    // A disabled InputControl has its flag ignored, so the pause control works only while the
    // player's input is on. The back key does not depend on it.
    bool pausePress = controls && controls->isActiveAndEnabled() && controls->pausePress;
    bool backPress = engine::Input::GetKeyDown("escape");
    // With the settings lying over the pause both keys are dropped. Resuming from here would hide
    // the pause but leave the settings open, because OnGameResume does not close them.
    if ((!backPress && !pausePress) || (PauseSettingsPannel && PauseSettingsPannel->activeSelf()))
        return;
    if (pauseOnTop())
        OnGameResume();
    else if (!playing() || (PausePannel && PausePannel->activeSelf()))
        return;
    else if (pausePress)
        PauseButton();
    else
        OnGamePausePannelShow();
}

// Tells whether a pause may open. Until the timer object is active it may not, and a settled
// result or an open offer rules it out too.
bool UIManager::playing() const {
    return outcome_ == Outcome::Open && TimerObject && TimerObject->activeSelf() &&
           !(WatchVideoPannel && WatchVideoPannel->activeSelf());
}

bool UIManager::pauseOnTop() const {
    if (!PausePannel || !PausePannel->activeSelf())
        return false;
    // The cards drawn above the pause.
    for (const auto* above : {&WatchVideoPannel, &LevelFailedPannel, &LevelCompletePannel})
        if (*above && (*above)->activeSelf())
            return false;
    return true;
}

// The first result wins. It returns true when the attempt now has the given outcome, so repeating
// the same one is accepted without closing anything again, while the opposite one gets false. If
// the player dies during the delay before the win panel, OnPlayerDied asks for Failed, is refused,
// and the win still shows.
bool UIManager::settle(Outcome outcome) {
    if (outcome_ != Outcome::Open)
        return outcome_ == outcome;
    outcome_ = outcome;
    setLevelClockStopped(true);
    closePause();
    closeOffer();
    return true;
}

// While the flag is set the timer starts no new tick, and a tick under way ends without opening
// the offer or failing the level.
void UIManager::setLevelClockStopped(bool stopped) {
    if (TimerObject)
        if (auto* timer = TimerObject->GetComponent<TimerScript>())
            timer->LevelCompleteOrFailed = stopped;
}

void UIManager::PauseButton() {
    level_feedback::click();
    OnGamePausePannelShow();
}

void UIManager::OnGamePausePannelShow() {
    // A pause over a result or the offer would freeze one panel under another.
    if (!playing())
        return;
    level_feedback::audioPause(true);
    placements().PauseBtnAd();
    placements().PauseBigBanner(true);
    // The level is held at once, whatever its time scale; the panel opens on real time.
    game().isGamePaused(true);
    engine::Ref<UIManager> self(this);
    transitions::bodyPopIn(
        *PausePannel,
        [self] { required<PausePannelHandler>(*self->PausePannel).OnPausePannelOpen(); },
        engine::TweenClock::Real);
}

void UIManager::OnApplicationFocus(bool focus) {
    // Getting the focus back does nothing here, so the player returns to the open pause and has to
    // resume it.
    if (focus || !playing() || !PausePannel || game().GamePaused)
        return;
    // No interstitial here: an ad waiting for the player's return is not a pause they asked
    // for. A pop-in already under way is finished on the spot, since it grows on game time.
    if (!PausePannel->activeSelf()) {
        // A panel that is already active had its sound and banner switched when the pause opened,
        // so these steps are needed only for a hidden one.
        level_feedback::audioPause(true);
        placements().PauseBigBanner(true);
        PausePannel->SetActive(true);
    }
    required<PausePannelHandler>(*PausePannel).ShowOpened();
    game().isGamePaused(true);
}

void UIManager::OnGameResume() {
    game().isGamePaused(false);
    placements().PauseBigBanner(false);
    level_feedback::click();
    required<PausePannelHandler>(*PausePannel).OnPausePannelClose();
    PausePannel->SetActive(false);
    level_feedback::audioPause(false);
}

// The pause's quiet close, for a result or the offer taking over: unlike OnGameResume it plays no
// click, does nothing when no pause is open, and also closes the settings lying over it.
void UIManager::closePause() {
    if (!PausePannel || !PausePannel->activeSelf())
        return;
    if (PauseSettingsPannel)
        PauseSettingsPannel->SetActive(false);
    game().isGamePaused(false);
    placements().PauseBigBanner(false);
    // Its frame's pop-in is stopped with the rest, so it cannot pause the level afterwards.
    required<PausePannelHandler>(*PausePannel).OnPausePannelClose();
    PausePannel->SetActive(false);
    // The sound comes back as on RESUME; a result or offer that holds it pauses it again.
    level_feedback::audioPause(false);
}

// Drops the offer at once when a result arrives while it is open, even halfway through its opening
// or closing animation. A hidden offer returns early, so the time scale is left alone in that
// case.
void UIManager::closeOffer() {
    if (!WatchVideoPannel || !WatchVideoPannel->activeSelf())
        return;
    engine::GameObject& body = bodyOf(WatchVideoPannel);
    for (engine::GameObject* part :
         {&body, &body.transform().GetChild(0), &body.transform().GetChild(1)}) {
        // The running tween is stopped before the scale is set, or it would go on writing its own
        // value. Zero is the size the next opening grows from.
        engine::Tweens::kill(*part);
        part->transform().setLocalScale(engine::Vec3::zero());
    }
    WatchVideoPannel->SetActive(false);
    offerClosing_ = false;
    // The offer held the level at 0; the result's panel grows on game time.
    GameManager::SetTimeScale(1);
}

// Lets one close run at a time. The first call on an open offer gets true and raises the flag;
// further calls get false until the closing animation's end or closeOffer lowers it, so a reward
// reported twice cannot start two closing chains.
bool UIManager::beginOfferClose() {
    if (!WatchVideoPannel || !WatchVideoPannel->activeSelf() || offerClosing_)
        return false;
    offerClosing_ = true;
    return true;
}

void UIManager::Skip() {
    // This also ends a win still waiting in levelCompleteAfterDelay. Without the reopening below,
    // the outcome would stay Won with no panel to follow, and playing() would refuse the pause
    // from then on.
    StopAllCoroutines();
    if (winPending_) {
        // The cancelled win was never shown: the attempt is open again.
        winPending_ = false;
        outcome_ = Outcome::Open;
        setLevelClockStopped(false);
    }
    hud->SetActive(true);
    cf->SetActive(true);
    for (auto* intro : {&intro1, &intro2, &intro3, &intro4, &intro5, &intro6, &intro7, &intro8,
                        &intro9, &intro10})
        (*intro)->SetActive(false);
    OnObjectivePannelShow();
}

// Shows no panel itself: it lifts the pause, turns the player's input on and starts the level at
// once. Skip ends here, whereas the OK button starts the level only after the objective card has
// shrunk away.
void UIManager::OnObjectivePannelShow() {
    game().isGamePaused(false);
    enablePlayerInput();
    level_feedback::click();
    startLevelTimer();
}

void UIManager::ObjectPannelOKBtnClick() {
    // The hold is lifted before the card shrinks, because the shrink runs on the game clock and
    // would stand still at time scale 0, never reaching the callback that starts the level.
    game().isGamePaused(false);
    enablePlayerInput();
    engine::Ref<UIManager> self(this);
    PlayScaleChain({{bodyOf(ObjectivePannel), 0, kStepSeconds, engine::Ease::InBack,
                     engine::TweenClock::Game}},
                   ChainMode::Chained, [self] {
                       level_feedback::click();
                       self->ObjectivePannel->SetActive(false);
                       self->startLevelTimer();
                   });
}

// Settles the win now and shows it later. The timer begins no further tick during the delay, so
// waiting for the panel costs neither stars nor record time. A repeated call while the win is
// pending or already shown starts no second wait.
void UIManager::DelayLevelComplete() {
    if (!settle(Outcome::Won) || winPending_ || resultShown_)
        return;
    winPending_ = true;
    StartCoroutine(levelCompleteAfterDelay());
}

engine::Routine UIManager::levelCompleteAfterDelay() {
    co_await engine::WaitForSeconds{kLevelCompleteDelay};
    OnLevelCompletePannelShow();
}

// May be called directly or by the delayed routine. If a direct call comes while the routine still
// waits, the panel opens now and the routine later stops at resultShown_, so the win is neither
// recorded nor announced twice.
void UIManager::OnLevelCompletePannelShow() {
    if (!settle(Outcome::Won) || resultShown_)
        return;
    winPending_ = false;
    resultShown_ = true;
    level_feedback::audioPause(true);
    LevelCompletePannel->SetActive(true);
    fpsweapon->SetActive(false);
    visiblBody->SetActive(false);
    int selected = game().SelectedLevel;
    // A selection beyond the level count still gets its panel but leaves stars, times and progress
    // untouched.
    if (selected <= GameData::kLevelCount) {
        // The record goes first because it compares LevelCompleted with this level to see whether
        // winlevel is still going to save. After winlevel that test would hold for a first win
        // too, and the data would be saved twice.
        recordWin(game().selectedLevelIndex());
        winlevel(game().selectedLevelIndex());
    }
    engine::Ref<UIManager> self(this);
    transitions::bodyPopIn(*LevelCompletePannel, [self] {
        engine::Log::info("LEVEL COMPLETE");
        required<FinishPannelHandler>(*self->LevelCompletePannel).OnFinishPannelOpen();
        placements().LevelCompleteAd();
        placements().LevelCompleteBigBanner(true);
    });
}

// Moves progress forward only. The index is 0-based and LevelCompleted is a count: winning index 2
// with a count of 2 stores 3 in both the preferences and the data, while replaying index 2 with a
// count of 3 returns at once, so an old level cannot lower the progress.
void UIManager::winlevel(int level) {
    GameData& data = required(Gdata);
    if (data.LevelCompleted > level)
        return;
    engine::PlayerPrefs::SetInt(kLevelReachedKey, level + 1);
    data.LevelCompleted = level + 1;
    PersistentDataManager::instance->SaveData();
}

void UIManager::recordWin(int level) {
    watchHealth();
    const TimerScript* timer = TimerObject ? TimerObject->GetComponent<TimerScript>() : nullptr;
    // Without a timer there is no time to judge, so no mark is kept; winlevel still advances the
    // progress.
    if (!timer)
        return;
    // The timer counts a second when it begins, not when it ends. A win about 30.4 seconds into a
    // 120-second level has 31 seconds played and 89 left, and both numbers are used as they stand.
    int stars =
        level_record::stars(timer->startSeconds, timer->timeLeft, startHealth_, lowestHealth_);
    // winlevel saves a first win; a replay that betters the mark saves here.
    bool changed = level_record::keepBest(required(Gdata), level, stars, timer->secondsPlayed);
    engine::Log::info("Level ", level + 1, " won with ", stars, " stars in ", timer->secondsPlayed,
                      " s");
    if (changed && required(Gdata).LevelCompleted > level)
        PersistentDataManager::instance->SaveData();
}

// Only fixes the loss and stops the clock. The panel comes from a later call to
// OnLevelFailedPannelShow, which settle lets through because the outcome is the same.
void UIManager::OnPlayerDied() {
    settle(Outcome::Failed);
}

// Reached when the time runs out after the offer has been used, or after a death. After a win it
// does nothing, and resultShown_ keeps a second call from replaying the panel and its ad.
void UIManager::OnLevelFailedPannelShow() {
    if (!settle(Outcome::Failed) || resultShown_)
        return;
    resultShown_ = true;
    level_feedback::audioPause(true);
    LevelFailedPannel->SetActive(true);
    engine::Ref<UIManager> self(this);
    transitions::bodyPopIn(*LevelFailedPannel, [self] {
        placements().LevelFailAd();
        placements().LevelFailBigBanner(true);
        required<GameOverHandler>(*self->LevelFailedPannel).OnGOverPannelOpen();
    });
}

// The timer calls this the first time it reaches 0. An offer already open is left alone, so its
// opening does not restart.
void UIManager::onWaitchVideoPanelShow() {
    if (outcome_ != Outcome::Open || WatchVideoPannel->activeSelf())
        return;
    closePause();
    WatchVideoPannel->SetActive(true);
    engine::GameObject& body = bodyOf(WatchVideoPannel);
    // Real time: the timer stops the clock right after this call.
    PlayScaleChain({realStep(body, 1, engine::Ease::OutBack),
                    realStep(body.transform().GetChild(0), 1, engine::Ease::OutBack),
                    realStep(body.transform().GetChild(1), 1, engine::Ease::OutBack)},
                   ChainMode::Chained);
    level_feedback::audioPause(true);
}

void UIManager::OnWatchVideoSuccessfullyReward() {
    // A reward that comes after the result, or while the offer already closes, changes nothing.
    if (outcome_ != Outcome::Open || !beginOfferClose())
        return;
    engine::GameObject& body = bodyOf(WatchVideoPannel);
    engine::Ref<UIManager> self(this);
    // Closes in the reverse order of the opening: second child, first child, then the body. The
    // three chained steps of 0.25 s take 0.75 s of real time, and the level stays held until the
    // callback.
    PlayScaleChain({realStep(body.transform().GetChild(1), 0, engine::Ease::InBounce),
                    realStep(body.transform().GetChild(0), 0, engine::Ease::InBounce),
                    realStep(body, 0, engine::Ease::InBounce)},
                   ChainMode::Chained, [self] {
                       // The level's time is set to a full minute, not extended by one.
                       TimerScript& timer = required<TimerScript>(*self->TimerObject);
                       timer.timeLeft = kRewardSeconds;
                       // The timer leaves this set when it reaches 0, so without clearing it no
                       // new tick would begin despite the new time. Its check flag stays false,
                       // which is why running out again fails the level instead of repeating the
                       // offer.
                       timer.clock = false;
                       self->WatchVideoPannel->SetActive(false);
                       self->offerClosing_ = false;
                       GameManager::SetTimeScale(1);
                       level_feedback::audioPause(false);
                   });
}

void UIManager::OnWatchVideoReward() {
    OnWatchVideoSuccessfullyReward();
}

void UIManager::OnRestartLevel() {
    game().isGamePaused(false);
    level_feedback::audioPause(false);
    level_feedback::click();
    game().ChangeScene(kLevelScene);
}

void UIManager::OnNextLevel() {
    game().isGamePaused(false);
    level_feedback::click();
    // Chosen before the scene change so that the new scene finds it, and capped at the last level:
    // pressing next there plays the same level again. The analytics call below reports the capped
    // number.
    game().SelectedLevel = std::min(game().SelectedLevel + 1, GameData::kLevelCount);
    level_feedback::audioPause(false);
    game().ChangeScene(kLevelScene);
    GameAnalyticsManager::instance->GA_NextLevel(game().SelectedLevel);
}

// The shared way out of the level. The pause and the held sound are released before the scene
// changes, so neither is carried into the menu.
void UIManager::leaveForMenus(const char* scene) {
    game().LoadingCheckOff();
    game().CheckMainMenutoGunSelection = true;
    level_feedback::click();
    placements().HideBigBanner();
    game().isGamePaused(false);
    level_feedback::audioPause(false);
    game().ChangeScene(scene);
}

void UIManager::OnMainMenuButtonClick() {
    leaveForMenus(kMainMenuScene);
    placements().HomeBtnAd();
}

void UIManager::OnArmouryButtonClick() {
    // The loading screen routes on to the weapon screen, and from there to the levels.
    leaveForMenus(kLoadingScene);
}

// Changes the total in memory only; nothing is saved here.
void UIManager::AddScore() {
    required(Gdata).TotalScores += kScorePerAdd;
}

void UIManager::ShowVictory() {
    replaceWithVictoryFigure();
    engine::Log::info("ssssssssssssss");
}

// Puts the figure at the player's position and rotation and hides the weapon and body.
void UIManager::replaceWithVictoryFigure() {
    const engine::Prefab& replacement = required(victoryReplacement, "victoryReplacement");
    engine::Transform& at = fpsPlayer->transform();
    engine::GameObject& figure = engine::Instantiate(replacement, at.position(), at.rotation());
    // Read the old transform before this line: from here fpsPlayer names the figure, and
    // watchHealth samples nothing unless the figure has an FPSPlayer of its own.
    fpsPlayer = figure;
    fpsweapon->SetActive(false);
    visiblBody->SetActive(false);
}

engine::Routine UIManager::Intro() {
    co_await engine::WaitForSeconds{kIntroSeconds};
    intro10->SetActive(false);
}

// A timed sequence: the figure appears after 2.5 s and the panel 4 s later, 6.5 s from the start.
// It only activates the panel; settling the result, recording the win and the panel's pop-in
// belong to OnLevelCompletePannelShow.
engine::Routine UIManager::LevelComplete() {
    co_await engine::WaitForSeconds{kVictoryDelay};
    replaceWithVictoryFigure();
    co_await engine::WaitForSeconds{kVictoryToPanel};
    LevelCompletePannel->SetActive(true);
}

void UIManager::enablePlayerInput() {
    required<InputControl>(*fpsMain).setEnabled(true);
}

// Hands over to GamePlayHandler, so its shared instance must exist before Skip or the OK button is
// used.
void UIManager::startLevelTimer() {
    GamePlayHandler::SharedInstance->LevelStart();
}
