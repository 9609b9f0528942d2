# The controls page of the settings: every press is stored at once and shown; values out of
# range in the store are brought back into range; the level's camera and player take them.
pref LookSensitivityTouch int:5000
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.SettingBtn
wait 1
press ControlSettingsHandler.OpenControls
wait 0.5
expect ControlSettingsHandler.ControlsPanel.active == true
expect log "Setting LookSensitivityTouch = 5000 is out of range 20..300; using 300"
expect ControlSettingsHandler.touchSensitivityText.text == "300%"
expect ControlSettingsHandler.mouseSensitivityText.text == "100%"
expect ControlSettingsHandler.fieldOfViewText.text == "60°"
expect ControlSettingsHandler.aimAssistTouchText.text == "ON"
expect ControlSettingsHandler.aimAssistPadText.text == "OFF"

press ControlSettingsHandler.MouseSensitivity -1
press ControlSettingsHandler.MouseSensitivity -1
expect pref LookSensitivityMouse == 80
expect ControlSettingsHandler.mouseSensitivityText.text == "80%"
press ControlSettingsHandler.TouchSensitivity 1
expect pref LookSensitivityTouch == 300
repeat 8
  press ControlSettingsHandler.FieldOfView 1
end
expect pref FieldOfView == 90
expect ControlSettingsHandler.fieldOfViewText.text == "90°"
press ControlSettingsHandler.InvertLook
expect pref InvertLook == 1
expect ControlSettingsHandler.invertLookText.text == "ON"
press ControlSettingsHandler.Vibration
expect pref VibrateOnHit == 0
press ControlSettingsHandler.AimAssistPad
expect pref AimAssistPadMouse == 1
press ControlSettingsHandler.CloseControls
expect ControlSettingsHandler.ControlsPanel.active == false

# The level reads what was stored.
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 2
expect CameraControl.normalFov == 90
expect CameraControl.invertLook == true
expect CameraControl.sensitivity == 2
expect CameraControl.touchSensitivity == 7.5
expect CameraControl.aimAssistPad == true
expect FPSPlayer.vibrateOnHit == false
mark
call FPSPlayer.ApplyDamage 10
expect FPSPlayer.hitPoints == 90
expect nojournal "vibrate"
expect nolog "Exception"
