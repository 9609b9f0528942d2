# The settings reached from the pause: SETTINGS opens them over the held level, the CONTROLS page
# works there as in the main menu, the pause keys wait while they are open, and BACK returns to
# the pause with the changes already on the player; Esc then resumes.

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
expect CameraControl.invertLook == false

press UIManager.PauseButton
until PausePannelHandler.Settings.scale >= 1 within 2
expect timescale 0.0001
press PauseSettings.OpenSettings
expect UIManager.PauseSettingsPannel.active == true
expect PauseSettings.SettingPanel.active == true

# The pause keys do not reach through the settings.
key escape
expect UIManager.PausePannel.active == true
expect UIManager.PauseSettingsPannel.active == true
expect timescale 0.0001

# The page grows on real time although the level's clock is held.
press ControlSettingsHandler.OpenControls
expect ControlSettingsHandler.ControlsPanel.active == true
wait 0.5
press ControlSettingsHandler.InvertLook
press ControlSettingsHandler.MouseSensitivity -1
expect pref LookSensitivityMouse == 90
press ControlSettingsHandler.CloseControls
# The sound switch flips and shows its other face.
press PauseSettings.MusicEnable
expect PauseSettings.MusicButton.active == false
expect PauseSettings.MusicButtonDisable.active == true
press PauseSettings.MusicEnable
expect PauseSettings.MusicButton.active == true

press PauseSettings.CloseSettings
expect UIManager.PauseSettingsPannel.active == false
expect UIManager.PausePannel.active == true
expect CameraControl.invertLook == true
expect timescale 0.0001

key escape
expect UIManager.PausePannel.active == false
expect timescale 1
