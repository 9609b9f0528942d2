# A result that closes an open pause gives the sound back at once, as RESUME would; the result's
# own panel pauses it again when it opens. Both the death and the last kill come while paused.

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
until GameManager.GamePaused == true within 0.4
expect audiopause on
call FPSPlayer.ApplyDamage 1000
expect UIManager.PausePannel.active == false
expect audiopause off
expect timescale 1
wait 1.5
expect UIManager.LevelFailedPannel.active == false
expect audiopause off
until UIManager.LevelFailedPannel.active == true within 1
expect audiopause on
until GameOverHandler.Restart.scale >= 1 within 1.5
press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
press UIManager.Skip
frames 1

press UIManager.PauseButton
until GameManager.GamePaused == true within 0.4
set EnemyHandler.enemykiled 7
call CharacterDamage.EnemyDie 1
expect UIManager.PausePannel.active == false
expect audiopause off
wait 0.8
expect UIManager.LevelCompletePannel.active == false
expect audiopause off
until UIManager.LevelCompletePannel.active == true within 0.5
expect audiopause on
