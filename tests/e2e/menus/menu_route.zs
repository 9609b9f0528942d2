# Start-up to the main menu, Play to the weapons, back, and Play leads to the weapons again.
until scene MainMenu within 15
expect count MainMenuHandler == 1
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 15
expect WeaponSelectionHandler.CoinText.text == "0"
press WeaponSelectionHandler.BackButtonClick
until scene MainMenu within 2
expect GameManager.CheckMainMenutoGunSelection == true
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 15
# On the screen's very first frame the select button is on top.
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 15
frames 1
expect LevelSelectionHandler.LevelObjs[0].active == true
press LevelSelectionHandler.LevelButtonPressed
until scene PlayScene within 15
expect GameManager.SelectedLevel == 1
