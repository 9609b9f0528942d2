# A level that loses the focus mid-play is paused at once with its pause panel open, and stays
# paused when the focus comes back until the player resumes. Going to the background does the
# same and saves the progress on the way out.

frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.RewardedVideo false
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
expect timescale 1

mark
focus lost
expect UIManager.PausePannel.active == true
expect PausePannelHandler.panel.scale == 1
expect PausePannelHandler.Resume.scale == 1
expect PausePannelHandler.Restart.scale == 1
expect GameManager.GamePaused == true
expect audiopause on
expect journal "analytics design \"GamePaused\""
expect timescale 0.0001
wait 3
focus gained
expect UIManager.PausePannel.active == true
expect timescale 0.0001
wait 5
expect timescale 0.0001
expect UIManager.PausePannel.active == true

press UIManager.OnGameResume
expect timescale 1
expect audiopause off
expect UIManager.PausePannel.active == false

# The background: progress saved, and the level held paused on return.
wait 1
set GameManager.Gdata.Coins 4321
mark
background entered
expect log "GameData saved to the store: {"
expect log "\"Coins\":4321"
expect UIManager.PausePannel.active == true
expect timescale 0.0001
wait 10
background left
expect timescale 0.0001
expect UIManager.PausePannel.active == true
expect GameManager.GamePaused == true
press UIManager.OnGameResume
expect timescale 1

# A focus loss over a result changes nothing on it.
call UIManager.OnLevelFailedPannelShow
wait 2
focus lost
focus gained
expect UIManager.PausePannel.active == false
expect UIManager.LevelFailedPannel.active == true
