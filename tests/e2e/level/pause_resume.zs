# Pause and resume: the level holds at 0.0001 the moment the pause is asked for, while the panel's
# frame, then its buttons, resume first, pop in on real time; the hold lasts, through a focus loss,
# until resume; a restart from the pause reloads the level with the audio running.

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
expect timescale 1

mark
press UIManager.PauseButton
expect UIManager.PausePannel.active == true
expect audiopause on
expect journal "analytics design \"GamePaused\""
expect timescale 0.0001
wait 0.2
expect timescale 0.0001
expect PausePannelHandler.panel.scale < 1
wait 0.1
expect PausePannelHandler.panel.scale == 1
expect timescale 0.0001
expect GameManager.GamePaused == true
expect log "HELLOOO"

# Resume, main menu, restart: each in turn, 0.25 s apart on real time.
until PausePannelHandler.Resume.scale >= 1 within 0.5
expect PausePannelHandler.MainMenu.scale < 0.5
expect PausePannelHandler.Restart.scale == 0
wait 0.2
expect PausePannelHandler.MainMenu.scale < 1
until PausePannelHandler.MainMenu.scale >= 1 within 0.2
expect PausePannelHandler.Restart.scale < 0.5
until PausePannelHandler.Restart.scale >= 1 within 0.4
expect timescale 0.0001

# The hold does not wear off, and losing and regaining the focus keeps it.
wait 5
expect timescale 0.0001
focus lost
frames 2
expect timescale 0.0001
focus gained
frames 2
expect timescale 0.0001

# The back key over the open panel resumes, as RESUME does, and asks for no second pause.
mark
key escape
expect nojournal "analytics design \"GamePaused\""
expect timescale 1
expect audiopause off
expect GameManager.GamePaused == false
expect UIManager.PausePannel.active == false
expect journal "analytics design \"Game Play Start\""

# A second back press pauses again; RESUME resumes.
wait 1
key escape
expect UIManager.PausePannel.active == true
wait 0.35
expect timescale 0.0001
mark
press UIManager.OnGameResume
expect timescale 1
expect audiopause off
expect GameManager.GamePaused == false
expect UIManager.PausePannel.active == false
expect journal "analytics design \"Game Play Start\""

# The next pause pops the buttons in again from 0.
wait 1
press UIManager.PauseButton
expect PausePannelHandler.Resume.scale == 0
expect PausePannelHandler.panel.scale == 0
wait 0.35
expect timescale 0.0001
until PausePannelHandler.Restart.scale >= 1 within 1

# Restart from the pause: the level loads again, unpaused and with its sound running.
press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
expect audiopause off
expect GameManager.GamePaused == false
expect UIManager.PausePannel.active == false
expect ObjectiveHandler.OkButton.active == true
press UIManager.ObjectPannelOKBtnClick
expect timescale 1
