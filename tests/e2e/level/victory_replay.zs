# Winning a level below the best reached changes nothing of the progress but the level's own
# marks (its first stars and time, saved at once); the coins are still paid and saved.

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
pref LevelReached int:5
set GameManager.Gdata.LevelCompleted 5
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
set EnemyHandler.enemykiled 0

mark
call UIManager.OnLevelCompletePannelShow
expect UIManager.LevelCompletePannel.active == true
expect GameManager.Gdata.LevelCompleted == 5
expect pref LevelReached == 5
expect log "GameData saved to the store: {\"LevelCompleted\":5"
expect GameManager.Gdata.LevelStars[0] == 3
mark
frames 1
expect FinishPannelHandler.CoinText.text == "0"
expect log "GameData saved to the store: {\"LevelCompleted\":5"
expect pref LevelReached == 5
