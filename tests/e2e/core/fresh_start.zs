# A fresh install: the start-up loading screen prepares the ads at 2 s, shows the start-up
# banners at 3 s and opens the main menu at 10 s.
frames 1
expect log "Game is played first time. No GameData found."
expect GameManager.Gdata.CheckUnlockWeapon[0] == true
expect GameManager.Gdata.CheckUnlockWeapon[4] == false
expect GameManager.CheckMainMenutoGunSelection == true

wait 1.9
expect nojournal "LoadInterstitial"
wait 0.2
expect journal "ads vireo LoadInterstitial"
expect nojournal "analytics design \"First Loading\""
wait 1
expect journal "analytics design \"First Loading\""
expect scene Startup

mark
wait 6.8
expect scene Startup
until scene MainMenu within 0.3
expect journal "HideBigBanner"
expect GameManager.Firsttimecheck == false
expect GameManager.CheckMainMenutoGunSelection == true
expect GameManager.CheckGunSelectiontoLevel == false
expect GameManager.FromGamePlay == false
