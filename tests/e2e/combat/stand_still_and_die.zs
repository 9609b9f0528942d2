# Level 1: the player walks 8 m up the street toward the zombies and then stands still without
# firing. The zombies notice, run up and strike, 10 hit points a blow (a tenth of the full health
# bar), until the player dies; the level failed panel follows 2 s later and the game freezes 1 s
# after that.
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
frames 1
expect FPSPlayer.hitPoints == 100
expect FPSPlayer.HealthBarImage.fill == 1

hold Forward 2
expect FPSPlayer.hitPoints == 100
until FPSPlayer.hitPoints < 100 within 15
expect FPSPlayer.HealthText.text == "90"
expect FPSPlayer.HealthBarImage.fill == 0.9
expect journal "vibrate 60"
mark
until FPSPlayer.hitPoints < 1 within 60
expect FPSPlayer.HealthBarImage.fill == 0
expect log "ApplyDamage"
expect UIManager.LevelFailedPannel.active == false
expect FPSPlayer.fpsweapon.active == false
wait 1.9
expect UIManager.LevelFailedPannel.active == false
until UIManager.LevelFailedPannel.active == true within 0.3
expect timescale 1
wait 1.1
expect timescale 0
expect EnemyHandler.enemykiled == 0
expect nolog "Exception"
