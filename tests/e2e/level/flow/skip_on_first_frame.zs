# Play started on the level's very first frame: the objective card, closed before it could
# hold the level, does not stop it later, so the level runs and the pause still works.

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
wait 1
press UIManager.PauseButton
until PausePannelHandler.Restart.scale >= 1 within 1.5
press UIManager.OnRestartLevel
frames 1
press UIManager.Skip
wait 1
expect timescale 1
press UIManager.PauseButton
until GameManager.GamePaused == true within 0.5
until PausePannelHandler.Resume.scale >= 1 within 1
