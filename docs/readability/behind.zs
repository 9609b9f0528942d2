# Level 1 through the menus: the player walks up the street towards the zombies, then turns its
# back on them; one closing in from behind lights the amber arc before its first blow (taken at 27.7 s).
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 6
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 6
frames 1
press LevelSelectionHandler.LevelButtonPressed 1
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 2
axis "Joystick Move Y" 1
wait 4
axis "Joystick Move Y" 0
axis "Mouse X" 20
frames 9
axis "Mouse X" 0
until ThreatWarning.warning == true within 30
wait 0.3
expect FPSPlayer.hitPoints == 100
