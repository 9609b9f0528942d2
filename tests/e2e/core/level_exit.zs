# Leaving a level by its main menu button and pressing play again leads to the weapon screen.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 4.4
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 4.4
frames 1
press LevelSelectionHandler.LevelButtonPressed 1
until scene PlayScene within 5.4
frames 1
expect GameManager.FromGamePlay == true
press RouteStop.OnMainMenuButtonClick
frames 2
expect scene MainMenu
expect GameManager.FromGamePlay == false
expect GameManager.CheckMainMenutoGunSelection == true
press MainMenuHandler.PlayButtonClick
wait 3.8
expect scene Loading
until scene WeaponSelection within 0.4
