# Level 10 in the window: the route to the main menu, then the level opened with its intro
# skipped and a player who cannot die, and ten seconds of play before the window closes.
pref GameData "{\"LevelCompleted\":9,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"Coins\":0}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 15
frames 1
set GameManager.SelectedLevel 10
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 10
frames 2
press UIManager.Skip
frames 1
set FPSPlayer.invulnerable true
wait 10
quit
