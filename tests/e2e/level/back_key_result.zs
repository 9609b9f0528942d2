# The back key during a result panel: the level complete panel freezes the level 1.25 s after it
# opened; a back press then changes nothing (no pause grows under the result), and the result
# panel's buttons keep working.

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
set GameManager.SelectedLevel 2
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1

call UIManager.OnLevelCompletePannelShow
wait 1.2
expect timescale 1
wait 0.2
expect timescale 0

mark
key escape
expect UIManager.PausePannel.active == false
expect nojournal "analytics design \"GamePaused\""
wait 2
expect timescale 0
expect GameManager.GamePaused == false

press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
expect audiopause off
expect UIManager.PausePannel.active == false
expect UIManager.LevelCompletePannel.active == false
