# The last kill lands while the pause's frame still grows: the result closes the pause, and
# the level complete panel opens over a running level and finishes its pop-in.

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
press UIManager.Skip
frames 1

press UIManager.PauseButton
wait 0.1
expect UIManager.PausePannel.active == true
set EnemyHandler.enemykill 7
call CharacterDamage.Die
expect UIManager.PausePannel.active == false
expect UIManager.LevelCompletePannel.active == true
expect GameManager.GamePaused == false
wait 0.5
expect GameManager.GamePaused == false
until FinishPannelHandler.next.scale >= 1 within 1.5
until FinishPannelHandler.Restart.scale >= 1 within 1
expect timescale 0
press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
