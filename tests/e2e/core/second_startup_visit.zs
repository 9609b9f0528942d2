# Loading the start-up scene a second time makes no second long-lived object, and the kept
# routing flags decide the loading screen's mode (weapon mode, not start-up mode).
frames 1
until scene MainMenu within 11
frames 1
call GameManager.ChangeScene "Startup"
frames 2
expect scene Startup
expect count GameManager == 1
expect count PersistentDataManager == 1
expect count GameAnalyticsManager == 1
expect count MonetizationManager == 1
expect count SoundManager == 1
expect count AudioManager == 1
expect GameManager.Firsttimecheck == false
expect GameManager.CheckMainMenutoGunSelection == false
expect GameManager.CheckGunSelectiontoLevel == true
until scene WeaponSelection within 4.4
