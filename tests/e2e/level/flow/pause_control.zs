# The pause control (P on the keyboard, Start on a gamepad) toggles: in play it pauses the level
# as the HUD's pause button does, over the open pause it resumes as RESUME does, whether the
# panel has finished opening or not; before play starts, and over the time-up offer or a result,
# it does nothing.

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

# The second press is RESUME.
mark
down Pause
frames 1
up Pause
frames 1
expect UIManager.PausePannel.active == false
expect timescale 1
expect audiopause off
expect GameManager.GamePaused == false
expect journal "analytics design \"Game Play Start\""

# A press while the frame still grows resumes too, and the stopped pop-in pauses nothing later.
down Pause
frames 1
up Pause
wait 0.1
expect UIManager.PausePannel.active == true
expect PausePannelHandler.panel.scale < 1
down Pause
frames 1
up Pause
frames 1
expect UIManager.PausePannel.active == false
expect audiopause off
wait 0.5
expect GameManager.GamePaused == false
expect timescale 1

# Over the time-up offer and over the failed panel it neither resumes nor pauses.
set TimerScript.timeLeft 1
until UIManager.WatchVideoPannel.active == true within 1.5
until WatchVideoHandler.NoThanksBtn.scale >= 1 within 1
down Pause
frames 1
up Pause
frames 1
expect UIManager.WatchVideoPannel.active == true
expect UIManager.PausePannel.active == false
expect timescale 0
press WatchVideoHandler.NoThanksBtnClicked
until UIManager.LevelFailedPannel.active == true within 1
down Pause
frames 1
up Pause
frames 1
expect UIManager.LevelFailedPannel.active == true
expect UIManager.PausePannel.active == false
until GameOverHandler.Restart.scale >= 1 within 1.5
press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
