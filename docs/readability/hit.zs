# Level 1 through the menus: once the view has faded in, the player fires two rounds at the
# nearest zombie; the first hit marks the crosshair with the white ring (taken at 26.3 s).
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
wait 3
aim-nearest-enemy
hold Fire 0.12
