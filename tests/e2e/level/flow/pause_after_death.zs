# A pause pressed just before a dead player's panel opens stays shut: the level failed panel
# opens 2 s after the death and its buttons take a finger's press.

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

call FPSPlayer.ApplyDamage 1000
wait 1.8
press UIManager.PauseButton
expect UIManager.PausePannel.active == false
key escape
expect UIManager.PausePannel.active == false
until UIManager.LevelFailedPannel.active == true within 0.4
until GameOverHandler.Restart.scale >= 1 within 1.5
press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
expect UIManager.LevelFailedPannel.active == false
