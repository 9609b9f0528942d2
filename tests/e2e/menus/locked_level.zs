# A tap on a locked level opens nothing and says which win opens it.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 15
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 6
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 6
frames 1
press LockedLevelHint.Explain 4
frames 2
expect scene LevelSelection
expect LockedLevelHint.hint.text == "Level 4 is locked: win level 3 to open it"
