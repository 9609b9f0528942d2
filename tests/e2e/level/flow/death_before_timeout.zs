# A player who dies shortly before the time runs out is not offered the video: the clock stops
# at the death and the level failed panel opens 2 s later.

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
set GamePlayHandler.GameLevel[0].LevelTime 2
press UIManager.Skip
wait 1.5
call FPSPlayer.ApplyDamage 1000
expect TimerScript.LevelCompleteOrFailed == true
wait 1.5
expect UIManager.WatchVideoPannel.active == false
until UIManager.LevelFailedPannel.active == true within 1
wait 3
expect UIManager.WatchVideoPannel.active == false
expect UIManager.LevelCompletePannel.active == false
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 2
