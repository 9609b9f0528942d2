# A pause asked for in the level's last moments holds its time at once: the time-up offer waits
# for the resume, then opens; declining it fails the level, and the failed panel's buttons work.

# Every interstitial and the rewarded video are switched off: none takes the focus, so the
# level's clock is the level flow's own.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
set GamePlayHandler.GameLevel[0].LevelTime 1
press UIManager.Skip
wait 0.9
press UIManager.PauseButton
wait 3
expect UIManager.WatchVideoPannel.active == false
expect UIManager.PausePannel.active == true
expect timescale 0.0001
press UIManager.OnGameResume
until UIManager.WatchVideoPannel.active == true within 0.3
expect UIManager.PausePannel.active == false
expect GameManager.GamePaused == false
expect timescale 0
until WatchVideoHandler.NoThanksBtn.scale >= 1 within 1
press WatchVideoHandler.NoThanksBtnClicked
until UIManager.LevelFailedPannel.active == true within 1
until GameOverHandler.Restart.scale >= 1 within 1.5
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 2
