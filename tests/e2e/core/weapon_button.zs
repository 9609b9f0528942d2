# The main menu's weapon button loads the weapon screen directly; the routing flags still say
# "weapon mode", so confirming shows the weapon screen once more before the level screen.
frames 1
set GameManager.MData.PlayButtonInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.ONWeaponbtnClick
frames 1
expect scene WeaponSelection
expect GameManager.CheckMainMenutoGunSelection == true
frames 1
press WeaponSelectionHandler.Confirm
wait 3.8
expect scene Loading
until scene WeaponSelection within 0.4
frames 1
press WeaponSelectionHandler.Confirm
wait 3.8
expect scene Loading
until scene LevelSelection within 0.4
