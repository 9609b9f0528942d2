# Back from either selection screen clears the routing flags and sets the weapon step, so play
# starts the route again at the weapon screen.
frames 1
set GameManager.MData.PlayButtonInterstitial false
until scene MainMenu within 11
frames 1

press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 4.4
frames 1
press WeaponSelectionHandler.BackButtonClick
frames 1
expect scene MainMenu
expect GameManager.CheckMainMenutoGunSelection == true
expect GameManager.CheckGunSelectiontoLevel == false
expect GameManager.Firsttimecheck == false
frames 1

press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 4.4
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 4.4
frames 1
press LevelSelectionHandler.BackButtonClick
frames 1
expect scene MainMenu
expect GameManager.CheckMainMenutoGunSelection == true
expect GameManager.CheckGunSelectiontoLevel == false
frames 1

press MainMenuHandler.PlayButtonClick
wait 3.8
expect scene Loading
until scene WeaponSelection within 0.4
