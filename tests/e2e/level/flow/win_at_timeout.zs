# A last kill shortly before the time runs out wins the level: the clock stops at the kill, no
# offer opens, one panel opens, the coins are paid once, and the level freezes only when the
# panel's buttons are up. Cases: the last kill 0.5 s and 1.1 s before the time-out.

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
set GameManager.Gdata.Coins 0
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
set GamePlayHandler.GameLevel[0].LevelTime 2
press UIManager.Skip
wait 1.5
set EnemyHandler.enemykiled 7
call CharacterDamage.EnemyDie 1
expect TimerScript.LevelCompleteOrFailed == true
wait 2
expect UIManager.WatchVideoPannel.active == false
expect UIManager.LevelFailedPannel.active == false
expect UIManager.LevelCompletePannel.active == true
expect GameManager.Gdata.Coins == 400
until FinishPannelHandler.Restart.scale >= 1 within 1
expect timescale 0
wait 3
expect UIManager.WatchVideoPannel.active == false
expect UIManager.LevelFailedPannel.active == false
expect GameManager.Gdata.Coins == 400

press UIManager.OnRestartLevel
frames 2
set GamePlayHandler.GameLevel[0].LevelTime 2
press UIManager.Skip
wait 0.9
set EnemyHandler.enemykiled 7
call CharacterDamage.EnemyDie 1
wait 3
expect UIManager.WatchVideoPannel.active == false
expect UIManager.LevelFailedPannel.active == false
expect GameManager.Gdata.Coins == 800
until FinishPannelHandler.Restart.scale >= 1 within 1
press UIManager.OnNextLevel
frames 2
expect GameManager.SelectedLevel == 2
