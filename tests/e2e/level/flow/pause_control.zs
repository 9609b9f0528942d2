# The pause control (P on the keyboard, Start on a gamepad) pauses the level as the HUD's pause
# button does; before play starts it does nothing.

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
down Pause
frames 1
up Pause
frames 1
expect UIManager.PausePannel.active == false

press UIManager.Skip
frames 1
mark
down Pause
frames 1
up Pause
frames 1
expect UIManager.PausePannel.active == true
expect audiopause on
expect journal "analytics design \"GamePaused\""
until GameManager.GamePaused == true within 0.4
expect timescale 0.0001
until PausePannelHandler.Restart.scale >= 1 within 1
press UIManager.OnGameResume
expect timescale 1
expect UIManager.PausePannel.active == false
