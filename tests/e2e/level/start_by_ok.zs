# Start of play by the objective's OK: the level waits behind the objective card, OK hands the
# player control at once, and the card shrinks on game time before the timer starts.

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
set GameManager.SelectedLevel 4
call GameManager.ChangeScene "PlayScene"
frames 2
expect scene PlayScene
expect GameManager.FromGamePlay == true
expect timescale 0
expect ObjectiveHandler._text.text == ObjectiveHandler.ObjectiveDescriptions[3]
expect ObjectiveHandler.OkButton.active == true
expect UIManager.hud.active == false
expect UIManager.cf.active == false
expect UIManager.TimerObject.active == false
expect count InputControl == 0

# A tap shows the whole text again; nothing else changes.
tap 640 600
expect ObjectiveHandler._text.text == ObjectiveHandler.ObjectiveDescriptions[3]
expect timescale 0

mark
press UIManager.ObjectPannelOKBtnClick
expect timescale 1
expect count InputControl == 1
expect UIManager.TimerObject.active == false
wait 0.2
expect ObjectiveHandler.OkButton.active == true
wait 0.1
expect UIManager.ObjectivePannel.active == false
expect UIManager.TimerObject.active == true
expect log "DO Your level Setting Here"
frames 1
# The timer's first frame ends the intro and brings up the HUD and the touch controls.
expect UIManager.hud.active == true
expect UIManager.cf.active == true
expect UIManager.intro2.active == false
expect TimerScript.timeLeft == 64
expect TimerScript.text.text == "01:04"
wait 1.1
expect TimerScript.text.text == "01:03"
