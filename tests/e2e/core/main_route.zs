# Play from the main menu always leads through the weapon screen (4 s of loading), the level
# screen (4 s) and into the level (5 s). Interstitials are off here: a full-screen ad takes the
# focus and would stretch the loading times.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 11
frames 1

press MainMenuHandler.PlayButtonClick
frames 2
expect scene Loading
expect GameManager.CheckMainMenutoGunSelection == false
expect GameManager.CheckGunSelectiontoLevel == true
wait 3.8
expect scene Loading
until scene WeaponSelection within 0.4
frames 1

press WeaponSelectionHandler.Confirm
frames 2
expect scene Loading
expect GameManager.CheckGunSelectiontoLevel == false
wait 3.8
expect scene Loading
until scene LevelSelection within 0.4
frames 1

press LevelSelectionHandler.LevelButtonPressed 1
frames 2
expect scene Loading
wait 4.8
expect scene Loading
until scene PlayScene within 0.4
frames 1
expect GameManager.SelectedLevel == 1
expect GameManager.FromGamePlay == true
expect journal-order "analytics design \"First Loading\"" "analytics design \"Main Menu\"" "analytics design \"Second Loading\"" "analytics design \"Second Loading\"" "analytics design \"Level Selection\"" "analytics design \"Second Loading\"" "analytics design \"Game Play Start\""
