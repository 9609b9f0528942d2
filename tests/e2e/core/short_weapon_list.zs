# A stored record with too few weapon entries and the starting weapon locked: the live list has
# exactly five entries afterwards, weapon 0 unlocked, and the weapon screen can index all five.
pref GameData "{\"CheckUnlockWeapon\":[false,true],\"Coins\":80}"
frames 1
expect log "2 unlocked-weapon entries instead of 5"
expect log "starting weapon locked"
expect GameManager.Gdata.CheckUnlockWeapon[0] == true
expect GameManager.Gdata.CheckUnlockWeapon[1] == true
expect GameManager.Gdata.CheckUnlockWeapon[4] == false
expect GameManager.Gdata.Coins == 80
set GameManager.MData.PlayButtonInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 4.4
frames 2
expect nolog "IndexOutOfRangeException"
