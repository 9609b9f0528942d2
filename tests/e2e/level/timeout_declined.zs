# Declining the offer: its elements shrink over 0.75 s of real time, then the time scale is 1, the
# level failed panel opens and the offer is hidden.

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
wait 1.1
expect UIManager.WatchVideoPannel.active == true
expect timescale 0
until WatchVideoHandler.NoThanksBtn.scale >= 1 within 1

press WatchVideoHandler.NoThanksBtnClicked
wait 0.7
expect timescale 0
expect UIManager.LevelFailedPannel.active == false
wait 0.15
expect timescale 1
expect UIManager.LevelFailedPannel.active == true
expect UIManager.WatchVideoPannel.active == false
wait 2
expect timescale 1
expect GameOverHandler.Restart.scale == 1
