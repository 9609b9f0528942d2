# Level 1 through the menus: the player strikes with the blade (V) at nothing, the knife
# sweeping across the view (taken at 26.38 s, mid-strike).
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
hold "Melee Attack" 0.05
