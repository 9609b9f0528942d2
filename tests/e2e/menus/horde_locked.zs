# Nine levels won: the horde's button stays locked, and a tap on it opens nothing and says
# which win opens it.
pref GameData "{\"LevelCompleted\":9,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"Coins\":0}"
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
press LockedLevelHint.ExplainHorde
frames 2
expect scene LevelSelection
expect GameManager.HordeRun == false
expect LockedLevelHint.hint.text == "HORDE is locked: win level 10 to open it"
press LevelSelectionHandler.LevelButtonPressed 10
until scene PlayScene within 8
frames 2
expect GameManager.HordeRun == false
expect count HordeMode == 1
expect HordeMode.wave == 0
