# Start of play by the intro's skip button, and a pending level complete that the skip cancels.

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
expect timescale 0
expect UIManager.intro10.active == true

# The kill total reached just before the skip: the level complete waits 1 s of game time, and
# the skip stops it.
call UIManager.DelayLevelComplete
mark
press UIManager.Skip
expect timescale 1
expect UIManager.hud.active == true
expect UIManager.cf.active == true
expect UIManager.intro1.active == false
expect UIManager.intro10.active == false
expect count ObjectiveHandler == 0
expect count InputControl == 1
expect UIManager.TimerObject.active == true
wait 1.5
expect UIManager.LevelCompletePannel.active == false
expect nolog "LEVEL COMPLETE"
expect TimerScript.text.text == "01:03"

# Without a skip the same call shows the panel a second later.
call UIManager.DelayLevelComplete
wait 0.9
expect UIManager.LevelCompletePannel.active == false
wait 0.15
expect UIManager.LevelCompletePannel.active == true
