# Next level: from level 9 the level scene loads level 10 directly; from level 10 it loads level
# 10 again.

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
set GameManager.SelectedLevel 9
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
call UIManager.OnLevelCompletePannelShow
until FinishPannelHandler.next.scale >= 1 within 2
mark
press UIManager.OnNextLevel
expect GameManager.SelectedLevel == 10
expect journal "analytics design \"Next Button For Level Pressed\""
frames 2
expect scene PlayScene
expect audiopause off
expect ObjectiveHandler._text.text == ObjectiveHandler.ObjectiveDescriptions[9]

press UIManager.Skip
frames 1
call UIManager.OnLevelCompletePannelShow
until FinishPannelHandler.next.scale >= 1 within 2
press UIManager.OnNextLevel
expect GameManager.SelectedLevel == 10
frames 2
expect scene PlayScene
expect GameManager.Gdata.LevelCompleted == 10
